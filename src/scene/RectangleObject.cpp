/*
 * Draws a plain or rounded rectangle filling the content box. boxOutline builds the outline and
 * limits the corner radius there rather than in the setters, so a stored radius survives resizing.
 */
#include "scene/RectangleObject.h"

#include "scene/JsonValues.h"

#include <QPainter>
#include <algorithm>

namespace ornell {

QPainterPath boxOutline(const QRectF& box, bool rounded, double radius) {
    QPainterPath path;
    // A 40×100 box with radius 30 gets r = 20; a radius of zero, or a box with a zero side, gives
    // square corners.
    const double r = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    if (rounded && r > 0)
        path.addRoundedRect(box, r, r);
    else
        path.addRect(box);
    return path;
}

RectangleObject::RectangleObject(bool rounded)
    : m_rounded(rounded) {}

void RectangleObject::setRounded(bool on) {
    m_rounded = on;
    appearanceChanged();
}

void RectangleObject::setCornerRadius(double radius) {
    m_radius = std::max(0.0, radius);
    appearanceChanged();
}

void RectangleObject::paintContent(QPainter& painter) const {
    painter.save();
    painter.setBrush(fillBrush());
    painter.setPen(outlinePen());
    painter.drawPath(boxOutline(contentBox(*this), m_rounded, m_radius));
    painter.restore();
}

void RectangleObject::writeProperties(QJsonObject& json) const {
    ShapeObject::writeProperties(json);
    json["rounded"] = m_rounded;
    json["radius"] = m_radius;
}

void RectangleObject::readProperties(const QJsonObject& json) {
    ShapeObject::readProperties(json);
    m_rounded = json["rounded"].toBool(m_rounded);
    // Missing keys keep the current values.
    setCornerRadius(boundedNumber(json, "radius", m_radius, 0, 1e6));
}

} // namespace ornell
