#include "scene/ArrowObject.h"

#include "scene/JsonValues.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace ornell {
namespace {

// A head's length along the line and its half-width across it, for an outline thickness.
double headLength(double thickness) {
    return std::max(3 * thickness, 8.0);
}

double headHalfWidth(double thickness) {
    return std::max(1.5 * thickness, 4.0);
}

// The head whose tip is `tip`, pointing along `along` (a unit vector), `length` long.
QPolygonF head(QPointF tip, QPointF along, double length, double halfWidth) {
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * length;
    return QPolygonF(QList<QPointF>{tip, base + across * halfWidth, base - across * halfWidth});
}

} // namespace

void ArrowObject::setStartCap(int cap) {
    prepareGeometryChange();
    m_startCap = cap;
    update();
}

void ArrowObject::setEndCap(int cap) {
    prepareGeometryChange();
    m_endCap = cap;
    update();
}

double ArrowObject::overhang() const {
    const double outline = ShapeObject::overhang();
    if (outline <= 0 || (m_startCap != kArrowHead && m_endCap != kArrowHead)) return outline;
    return std::max(outline, headHalfWidth(outlineThickness()));
}

void ArrowObject::paintContent(QPainter& painter) const {
    const QPen pen = outlinePen();
    const QLineF full = line();
    if (pen.style() == Qt::NoPen || full.length() <= 0) return;
    const QPointF along = (full.p2() - full.p1()) / full.length();
    const bool startHead = m_startCap == kArrowHead;
    const bool endHead = m_endCap == kArrowHead;
    // Heads share a short line fairly; the shaft stops where a head begins, so its flat end
    // never pokes through the tip.
    const double length =
        std::min(headLength(outlineThickness()), full.length() / (startHead && endHead ? 2 : 1));
    const double halfWidth = headHalfWidth(outlineThickness());
    QLineF shaft = full;
    painter.save();
    painter.setBrush(pen.brush());
    if (startHead) {
        shaft.setP1(full.p1() + along * length);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(head(full.p1(), -along, length, halfWidth));
    }
    if (endHead) {
        shaft.setP2(full.p2() - along * length);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(head(full.p2(), along, length, halfWidth));
    }
    painter.setPen(pen);
    painter.drawLine(shaft);
    painter.restore();
}

void ArrowObject::writeProperties(QJsonObject& json) const {
    LineObject::writeProperties(json);
    json["startCap"] = m_startCap;
    json["endCap"] = m_endCap;
}

void ArrowObject::readProperties(const QJsonObject& json) {
    LineObject::readProperties(json);
    setStartCap(static_cast<int>(boundedNumber(json, "startCap", m_startCap, 0, 255)));
    setEndCap(static_cast<int>(boundedNumber(json, "endCap", m_endCap, 0, 255)));
}

} // namespace ornell
