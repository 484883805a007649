/*
 * Paints one drawing object with QPainter from the path that drawObjectPath gives, choosing the
 * style by kind. A wide Bézier is filled as a band around its curve, and a picture object draws
 * its image turned about its box centre before its outline. drawObjectsOnto copies a bitmap and
 * paints every object onto the copy in list order.
 */
#include "dialogs/DrawObjectPaint.h"

#include "rasterqt/BitmapImage.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace ornell {
namespace {

// A width of zero or less means no outline at all; the mitre join keeps corners sharp.
QPen outlinePen(const DrawObject& object) {
    if (object.width <= 0) return Qt::NoPen;
    QPen pen(object.stroke, object.width, object.dash);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Turns about the box centre by the object's angle in degrees; the restore undoes the turn before
// the outline is drawn from the path.
void paintPicture(QPainter& painter, const DrawObject& object) {
    painter.save();
    const QPointF centre = object.box.center();
    painter.translate(centre);
    painter.rotate(object.angle);
    painter.translate(-centre);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An object without an image still gets its outline.
    if (!object.picture.isNull()) painter.drawImage(object.box, object.picture);
    painter.restore();
}

} // namespace

void paintDrawObject(QPainter& painter, const DrawObject& object) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = drawObjectPath(object);
    switch (object.kind) {
    case DrawObjectKind::WideBezier: {
        // The band along the curve is the fill; a thin outline edges it.
        QPainterPathStroker band;
        // The band is at least 1 wide even when the width is 0. simplified() merges the parts of
        // the stroke that overlap where the curve crosses itself, so the fill has no gaps there.
        band.setWidth(std::max(1.0, object.width));
        band.setCapStyle(Qt::RoundCap);
        painter.setPen(QPen(object.stroke, 1, object.dash));
        painter.setBrush(object.fill);
        painter.drawPath(band.createStroke(path).simplified());
        break;
    }
    case DrawObjectKind::Picture:
        paintPicture(painter, object);
        painter.setPen(outlinePen(object));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    default:
        painter.setPen(outlinePen(object));
        // Open kinds such as lines are drawn without a brush, whatever their fill colour.
        painter.setBrush(isClosedKind(object.kind) ? QBrush(object.fill) : QBrush(Qt::NoBrush));
        painter.drawPath(path);
        break;
    }
    painter.restore();
}

Bitmap32 drawObjectsOnto(const Bitmap32& picture, const std::vector<DrawObject>& objects) {
    Bitmap32 result = picture;
    if (result.Empty() || objects.empty()) return result;
    // Drawn on the bitmap's own pixels, so that every pixel no object covers stays exact.
    QImage canvas = ImageView(result);
    QPainter painter(&canvas);
    for (const DrawObject& object : objects) paintDrawObject(painter, object);
    // Ending the painter flushes all drawing into the copy's pixels before it is returned.
    painter.end();
    return result;
}

} // namespace ornell
