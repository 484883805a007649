/*
 * Shows a bitmap in a scene object: setBitmap stores it shared and unchangeable beside a
 * premultiplied QImage for drawing, and drops the cache of halved copies. drawImage places an
 * image by wrap mode in the content box, clips to the box and, for the main image, picks a halved
 * copy near the on-screen scale. A preview, when set, replaces the main image in paint but takes
 * the bitmap's place. Properties save the wrap mode as its number and the bitmap as base64 PNG.
 */
#include "scene/ImageObject.h"

#include "raster/ImageIO.h"
#include "rasterqt/BitmapImage.h"

#include <QByteArray>
#include <QPainter>
#include <cmath>

namespace ornell {

QRectF wrappedImageRect(WrapMode mode, const QSizeF& imageSize, const QRectF& box) {
    switch (mode) {
    case WrapMode::Original:
        return QRectF(box.topLeft(), imageSize);
    case WrapMode::Stretch:
        return box;
    case WrapMode::Fit:
        break;
    }
    // An empty image in fit mode gets an empty rect.
    if (imageSize.isEmpty()) return {};
    // Example: a 200×100 image in a 100×100 box at the origin scales to 100×50 and sits from y 25
    // to 75.
    const QSizeF fitted = imageSize.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

void ImageObject::setBitmap(Bitmap32 bitmap) {
    setBitmap(std::move(bitmap), QImage());
}

void ImageObject::setBitmap(Bitmap32 bitmap, QImage premultiplied) {
    m_bitmap = std::make_shared<const Bitmap32>(std::move(bitmap));
    // A null copy means none was supplied, so one is made here.
    m_image = premultiplied.isNull() ? ToPremultipliedImage(*m_bitmap) : std::move(premultiplied);
    // Halved copies of the old image are dropped; imageForScale rebuilds them when needed.
    m_halved.clear();
    update();
}

void ImageObject::setWrapMode(WrapMode mode) {
    m_wrapMode = mode;
    update();
}

void ImageObject::setDesignFrame(QColor color, int width) {
    m_frameColor = color;
    m_frameWidth = width;
    update();
}

void ImageObject::setPreview(QImage preview) {
    m_preview = std::move(preview);
    update();
}

const QImage& ImageObject::imageForScale(double scale) const {
    const QImage* image = &m_image;
    std::size_t level = 0;
    // Halves while the image would show at half size or less and its smaller side can still be
    // halved. Example: at scale 0.2 it halves to 0.4, then to 0.8, and stops, drawing the
    // quarter-size copy. Levels are appended in order, so level n is m_image halved n times.
    while (scale <= 0.5 && std::min(image->width(), image->height()) >= 2) {
        if (level == m_halved.size())
            m_halved.push_back(image->scaled(image->width() / 2, image->height() / 2,
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        image = &m_halved[level++];
        scale *= 2;
    }
    return *image;
}

void ImageObject::drawImage(QPainter& painter, const QImage& image) const {
    if (image.isNull() || m_image.isNull()) return;
    // The place comes from the bitmap's size even when a preview is drawn, so the preview
    // stretches over it.
    const QRectF target = wrappedImageRect(m_wrapMode, QSizeF(m_image.size()), contentBox(*this));
    // The box clips what does not fit, as the natural-size mode needs.
    painter.save();
    painter.setClipRect(contentBox(*this), Qt::IntersectClip);
    const QTransform& toDevice = painter.deviceTransform();
    const double scale =
        std::hypot(toDevice.m11(), toDevice.m12()) * target.width() / std::max(1, image.width());
    // Enlarged, a pixel shows as a sharp square; reduced, it blends with its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1);
    // Only the main image uses halved copies; a preview is drawn as given.
    painter.drawImage(target, &image == &m_image ? imageForScale(scale) : image);
    painter.restore();
}

void ImageObject::paintContent(QPainter& painter) const {
    drawImage(painter, m_image);
}

void ImageObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                        QWidget* widget) {
    // Without a preview the base painting runs; with one, the preview and the design frame are
    // drawn in its place.
    if (!hasPreview()) {
        SceneObject::paint(painter, option, widget);
        return;
    }
    drawImage(*painter, m_preview);
    paintDesign(*painter);
}

void ImageObject::paintDesign(QPainter& painter) const {
    if (m_frameWidth <= 0) return;
    painter.save();
    QPen pen(m_frameColor, m_frameWidth);
    // Cosmetic, so the frame width stays in device pixels at any zoom.
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(contentBox(*this));
    painter.restore();
}

void ImageObject::writeProperties(QJsonObject& json) const {
    json["wrap"] = static_cast<int>(m_wrapMode);
    // An empty bitmap writes no bitmap key.
    if (!m_bitmap->Empty()) {
        const Bytes png = EncodePNG(*m_bitmap);
        json["bitmap"] = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(png.data()),
                                                        static_cast<qsizetype>(png.size()))
                                                 .toBase64());
    }
}

void ImageObject::readProperties(const QJsonObject& json) {
    // Clamped, so an out-of-range number still names a mode; a missing wrap key reads 0, the
    // natural size.
    m_wrapMode = static_cast<WrapMode>(std::clamp(json["wrap"].toInt(), 0, 2));
    const QByteArray png = QByteArray::fromBase64(json["bitmap"].toString().toLatin1());
    if (png.isEmpty()) {
        setBitmap({});
        return;
    }
    auto bitmap = DecodePNG(std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                      static_cast<std::size_t>(png.size())));
    // A bitmap that fails to decode leaves the object empty rather than keeping the old one.
    setBitmap(bitmap ? std::move(*bitmap) : Bitmap32());
}

} // namespace ornell
