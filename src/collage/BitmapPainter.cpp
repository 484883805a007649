#include "collage/BitmapPainter.h"

#include <QPainterPathStroker>
#include <QPen>

namespace ornell {

BitmapPainter::BitmapPainter(Bitmap32& bitmap)
    : m_image(ImageView(bitmap)) {
    if (m_image.isNull()) return;
    begin(&m_image);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    translate(0.5, 0.5);
}

BitmapPainter::~BitmapPainter() {
    // The image goes before the base class, so painting must end here.
    if (isActive()) end();
}

QPainterPath StrokeArea(const QPainterPath& path, qreal width, Qt::PenJoinStyle join,
                        Qt::PenCapStyle cap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(join);
    stroker.setCapStyle(cap);
    // Qt's stroker traces each round join as a whole circle and overlaps itself at joins;
    // simplified, the area has only its true edges, which a pen can then trace.
    return stroker.createStroke(path).simplified();
}

QPainterPath StrokeFillAndEdge(QPainter& painter, const QPainterPath& path, qreal width,
                               Qt::PenJoinStyle join, Qt::PenCapStyle cap, Color32 fill,
                               Color32 edge) {
    const QPainterPath area = StrokeArea(path, width, join, cap);
    painter.setBrush(ToQColor(fill));
    painter.setPen(QPen(ToQColor(edge), 1));
    painter.drawPath(area);
    return area;
}

void FillWithEdge(QPainter& painter, const QPolygonF& polygon, Color32 colour) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    stroker.setJoinStyle(Qt::MiterJoin);
    // Qt draws pens of one pixel with a fast line drawer that leaves corners partly open;
    // the edge filled as an area is exact.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colour));
    painter.drawPath(path);
    painter.drawPath(stroker.createStroke(path));
}

QPolygonF ToPolygon(std::span<const Point> points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) polygon.append(QPointF(p.x, p.y));
    return polygon;
}

void StretchBilinear(Bitmap32& dest, const Rect& destRect, const Bitmap32& source,
                     const Rect& sourceRect) {
    if (dest.Empty() || source.Empty() || destRect.IsEmpty() || sourceRect.IsEmpty()) return;
    QImage target = ImageView(dest);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRectF(destRect.left, destRect.top, destRect.Width(), destRect.Height()),
        ConstImageView(source),
        QRectF(sourceRect.left, sourceRect.top, sourceRect.Width(), sourceRect.Height()));
}

} // namespace ornell
