/*
 * Shared softening helpers: a softness becomes a pixel radius, an image is blurred with two box
 * passes of half that radius, and a shape's alpha can be recoloured.
 */
#include "scene/SoftBlur.h"

#include "raster/BoxBlur.h"
#include "rasterqt/BitmapImage.h"

#include <QPainter>
#include <algorithm>

namespace ornell {

int blurRadius(double softness) {
    // E.g. softness 0.3 gives trunc(4.5) = 4; a negative softness gives 0.
    return std::max(0, static_cast<int>(softness * 15));
}

int blurReach(int radius) {
    // The passes run with radius/2, so the reach is the radius rounded down to even: 5 gives 4.
    return 2 * (radius / 2);
}

QImage softened(const QImage& image, int radius) {
    // Radius 0 or 1 halves to 0, so the image is only converted.
    if (image.isNull() || radius / 2 <= 0)
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Bitmap32 soft = FromQImage(image);
    BoxBlur(soft, radius / 2, 2);
    return ToPremultipliedImage(soft);
}

QImage tinted(const QImage& image, QColor color) {
    QImage shape = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&shape);
    // SourceIn keeps each pixel's alpha and replaces its colour; the colour's own alpha is
    // dropped.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(shape.rect(), QColor(color.red(), color.green(), color.blue()));
    return shape;
}

} // namespace ornell
