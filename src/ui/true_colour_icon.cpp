#include "ui/true_colour_icon.h"

#include <QImageReader>
#include <QtMath>

QImage LoadTrueColourIcon(const QString& fileName, int size, qreal screenPixelRatio) {
    // Named outright, and no guessing: with guessing left on, Qt 6.4 loads every image plugin
    // (SVG, GIF) to ask each whether it reads the file, even with the format named.
    QImageReader reader(fileName, "ico");
    reader.setAutoDetectImageFormat(false);
    const int wanted = qCeil(size * screenPixelRatio);
    int best = -1;
    int bestWidth = 0;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const int width = reader.size().width();
        // The smallest at least as large as wanted, or else the largest.
        const bool better =
            bestWidth < wanted ? width > bestWidth : width >= wanted && width < bestWidth;
        if (reader.imageFormat() != QImage::Format_Indexed8 && better) {
            best = i;
            bestWidth = width;
        }
    }
    QImage image;
    if (reader.jumpToImage(best)) {
        image = reader.read();
        image.setDevicePixelRatio(qreal(image.width()) / size);
    }
    return image;
}
