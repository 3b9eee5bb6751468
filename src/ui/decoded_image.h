#pragma once

#include <QImage>

#include "core/jpeg_decode.h"

// Wraps a decoded picture without copying its pixels; the image owns them from then on.
QImage ToQImage(lumerata::DecodedImage&& decoded);
