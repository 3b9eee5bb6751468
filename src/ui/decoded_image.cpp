#include "ui/decoded_image.h"

#include <utility>

QImage ToQImage(lumerata::DecodedImage&& decoded) {
    auto* owned = new lumerata::DecodedImage(std::move(decoded));
    const bool indexed = owned->format == lumerata::DecodedImage::Format::Indexed8;
    QImage image(
        owned->pixels.data(), owned->width, owned->height, owned->bytesPerLine,
        indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32,
        [](void* info) { delete static_cast<lumerata::DecodedImage*>(info); }, owned);
    if (indexed) {
        image.setColorTable(QList<QRgb>(owned->palette.begin(), owned->palette.end()));
    }
    return image;
}
