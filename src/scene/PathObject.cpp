/*
 * Draws a shape from path text: setPathData parses it once into m_path, placedPath maps that
 * outline's bounds onto a wrap-mode rectangle inside the content box, and paintContent draws the
 * result. Only the text and the wrap mode are saved, so reading them back parses the text again.
 */
#include "scene/PathObject.h"

#include "scene/JsonValues.h"
#include "scene/PathData.h"

#include <QPainter>
#include <algorithm>

namespace ornell {

void PathObject::setPathData(const QString& data) {
    m_data = data;
    m_path = readPathData(data);
    m_path.setFillRule(Qt::WindingFill);
    update();
}

void PathObject::setWrapMode(WrapMode mode) {
    m_wrapMode = mode;
    update();
}

// Maps bounds onto target in three steps, applied last-first to each point: move the bounds corner
// to the origin, scale, then move to the target corner. Bounds (10, 20) 50×25 onto target (0, 0)
// 100×100 gives sx 2 and sy 4, and (60, 45) lands at (100, 100).
QPainterPath PathObject::placedPath() const {
    const QRectF bounds = m_path.boundingRect();
    if (m_path.isEmpty()) return {};
    const QRectF target = wrappedImageRect(m_wrapMode, bounds.size(), contentBox(*this));
    // A flat outline (a straight stroke) keeps its size across the flat direction.
    const double sx = bounds.width() > 0 ? target.width() / bounds.width() : 1;
    const double sy = bounds.height() > 0 ? target.height() / bounds.height() : 1;
    QTransform place;
    place.translate(target.left(), target.top());
    place.scale(sx, sy);
    place.translate(-bounds.left(), -bounds.top());
    return place.map(m_path);
}

void PathObject::paintContent(QPainter& painter) const {
    painter.save();
    painter.setBrush(fillBrush());
    painter.setPen(outlinePen());
    painter.drawPath(placedPath());
    painter.restore();
}

void PathObject::writeProperties(QJsonObject& json) const {
    ShapeObject::writeProperties(json);
    json["pathData"] = m_data;
    json["pathWrap"] = static_cast<int>(m_wrapMode);
}

void PathObject::readProperties(const QJsonObject& json) {
    ShapeObject::readProperties(json);
    m_wrapMode =
        static_cast<WrapMode>(boundedNumber(json, "pathWrap", static_cast<int>(m_wrapMode), 0, 2));
    setPathData(json["pathData"].toString(m_data));
}

} // namespace ornell
