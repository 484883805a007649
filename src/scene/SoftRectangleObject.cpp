/*
 * Draws a rectangle with fading edges: its shape is painted into an offscreen image, softened with
 * the shared blur, and the result is drawn. The image is cached in a mutable member.
 * appearanceChanged discards it, and softImage rebuilds it when it is missing or when the box's
 * pixel size no longer matches.
 */
#include "scene/SoftRectangleObject.h"

#include "scene/JsonValues.h"
#include "scene/SoftBlur.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ornell {

SoftRectangleObject::SoftRectangleObject(bool rounded)
    : RectangleObject(rounded) {
    // A soft rectangle starts with only its fill.
    setOutlineEnabled(false);
}

void SoftRectangleObject::setSoftness(double softness) {
    m_softness = std::clamp(softness, 0.0, 1.0);
    appearanceChanged();
}

void SoftRectangleObject::appearanceChanged() {
    m_image = QImage();
    update();
}

const QImage& SoftRectangleObject::softImage() const {
    // The image size rounds the box up, so a 100.2 × 50 box gives a 101 × 50 image.
    const QRectF box = contentBox(*this);
    const QSize size(static_cast<int>(std::ceil(box.width())),
                     static_cast<int>(std::ceil(box.height())));
    // A resized box needs a new image even when no appearance property changed.
    if (m_image.size() == size) return m_image;
    m_image = QImage();
    // A box under one pixel wide or tall leaves a null image, which paintContent skips.
    if (size.isEmpty()) return m_image;
    QImage sharp(size, QImage::Format_ARGB32_Premultiplied);
    sharp.fill(Qt::transparent);
    const int radius = blurRadius(m_softness);
    {
        QPainter painter(&sharp);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(fillBrush());
        painter.setPen(outlinePen());
        // Inset by the blur's radius, so that the softened edge stays inside the box.
        painter.drawPath(
            boxOutline(box.adjusted(radius, radius, -radius, -radius), rounded(), cornerRadius()));
    }
    // E.g. softness 0.3 gives r = 4: the shape spans 4 … width − 4, and the blur spreads it back
    // towards the edges.
    m_image = softened(sharp, radius);
    return m_image;
}

void SoftRectangleObject::paintContent(QPainter& painter) const {
    const QImage& image = softImage();
    if (!image.isNull()) painter.drawImage(contentBox(*this).topLeft(), image);
}

void SoftRectangleObject::writeProperties(QJsonObject& json) const {
    RectangleObject::writeProperties(json);
    json["softness"] = m_softness;
}

void SoftRectangleObject::readProperties(const QJsonObject& json) {
    // Softness is set first because the base read ends in appearanceChanged, which drops the
    // cached image once every property is in place.
    m_softness = boundedNumber(json, "softness", m_softness, 0, 1);
    RectangleObject::readProperties(json);
}

} // namespace ornell
