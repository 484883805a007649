/*
 * Holds the fill and outline settings every shape shares, turns them into the brush and pen that
 * subclasses paint with, and stores them as JSON. Each setter ends in appearanceChanged, so a
 * subclass can drop a cached drawing. The setters that change the outline's width also call
 * prepareGeometryChange first, because overhang widens the painted area.
 */
#include "scene/ShapeObject.h"

#include "scene/JsonValues.h"

#include <algorithm>

namespace ornell {

Qt::PenStyle dashPenStyle(DashStyle dash) {
    switch (dash) {
    case DashStyle::Solid:
        return Qt::SolidLine;
    case DashStyle::Dash:
        return Qt::DashLine;
    case DashStyle::Dot:
        return Qt::DotLine;
    case DashStyle::DashDot:
        return Qt::DashDotLine;
    case DashStyle::DashDotDot:
        return Qt::DashDotDotLine;
    }
    // Reached only for a value outside the enumeration, such as one cast from an unchecked number.
    return Qt::SolidLine;
}

void ShapeObject::setFillColor(QColor color) {
    m_fillColor = color;
    appearanceChanged();
}

void ShapeObject::setFillEnabled(bool on) {
    m_fillEnabled = on;
    appearanceChanged();
}

void ShapeObject::setOutlineColor(QColor color) {
    m_outlineColor = color;
    appearanceChanged();
}

void ShapeObject::setOutlineEnabled(bool on) {
    // Turning the outline on or off changes overhang, so the scene must be told before the painted
    // area grows or shrinks.
    prepareGeometryChange();
    m_outlineEnabled = on;
    appearanceChanged();
}

void ShapeObject::setOutlineThickness(double thickness) {
    prepareGeometryChange();
    // A negative thickness becomes 0, which outlinePen then draws as no pen.
    m_outlineThickness = std::max(0.0, thickness);
    appearanceChanged();
}

void ShapeObject::setDash(DashStyle dash) {
    m_dash = dash;
    appearanceChanged();
}

double ShapeObject::overhang() const {
    // E.g. a 3-pixel outline overhangs by 1.5 on each side; an outline that is off overhangs by
    // nothing.
    return m_outlineEnabled ? m_outlineThickness / 2 : 0;
}

QBrush ShapeObject::fillBrush() const {
    return m_fillEnabled ? QBrush(m_fillColor) : QBrush(Qt::NoBrush);
}

QPen ShapeObject::outlinePen() const {
    // A zero width becomes no pen, because a QPen of width 0 would still draw a one-pixel cosmetic
    // line.
    if (!m_outlineEnabled || m_outlineThickness <= 0) return QPen(Qt::NoPen);
    QPen pen(QBrush(m_outlineColor), m_outlineThickness, dashPenStyle(m_dash), Qt::FlatCap,
             Qt::MiterJoin);
    return pen;
}

void ShapeObject::writeProperties(QJsonObject& json) const {
    json["fill"] = colorToJson(m_fillColor);
    json["fillOn"] = m_fillEnabled;
    json["outline"] = colorToJson(m_outlineColor);
    json["outlineOn"] = m_outlineEnabled;
    json["thickness"] = m_outlineThickness;
    // The dash is stored as its enumeration index.
    json["dash"] = static_cast<int>(m_dash);
}

// Each value falls back to the current one when its key gives nothing usable. Thickness goes
// through boundedNumber with 0 … 1000 and the dash index with 0 … 4, so a stored number cannot
// make a value outside the enumeration.
void ShapeObject::readProperties(const QJsonObject& json) {
    prepareGeometryChange();
    m_fillColor = colorFromJson(json["fill"], m_fillColor);
    m_fillEnabled = json["fillOn"].toBool(m_fillEnabled);
    m_outlineColor = colorFromJson(json["outline"], m_outlineColor);
    m_outlineEnabled = json["outlineOn"].toBool(m_outlineEnabled);
    m_outlineThickness = boundedNumber(json, "thickness", m_outlineThickness, 0, 1000);
    m_dash = static_cast<DashStyle>(boundedNumber(json, "dash", static_cast<int>(m_dash), 0,
                                                  static_cast<int>(DashStyle::DashDotDot)));
    appearanceChanged();
}

} // namespace ornell
