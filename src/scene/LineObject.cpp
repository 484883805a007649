/*
 * Draws a straight line across the object's content box along one of four routes, painted with the
 * outline pen. The route is saved in JSON as an integer and read back clamped to a valid route.
 */
#include "scene/LineObject.h"

#include "scene/JsonValues.h"

#include <QPainter>
#include <algorithm>

namespace ornell {

void LineObject::setLineType(LineType type) {
    m_lineType = type;
    // Repaints, since the line's route has changed.
    update();
}

QLineF LineObject::line() const {
    const QRectF box = contentBox(*this);
    switch (m_lineType) {
    case LineType::Diagonal:
        return QLineF(box.topLeft(), box.bottomRight());
    case LineType::RisingDiagonal:
        return QLineF(box.bottomLeft(), box.topRight());
    case LineType::Horizontal:
        return QLineF(box.left(), box.center().y(), box.right(), box.center().y());
    case LineType::Vertical:
        return QLineF(box.center().x(), box.top(), box.center().x(), box.bottom());
    }
    // Only reached for a value outside the four enumerators.
    return {};
}

void LineObject::paintContent(QPainter& painter) const {
    // Save and restore keep the outline pen from reaching later painting.
    painter.save();
    painter.setPen(outlinePen());
    painter.drawLine(line());
    painter.restore();
}

void LineObject::writeProperties(QJsonObject& json) const {
    ShapeObject::writeProperties(json);
    json["lineType"] = static_cast<int>(m_lineType);
}

void LineObject::readProperties(const QJsonObject& json) {
    ShapeObject::readProperties(json);
    // The number is clamped to 0…3 and the cast truncates it, so 2.7 reads as Horizontal and 9 as
    // Vertical; a missing or non-numeric key keeps the current type.
    m_lineType = static_cast<LineType>(boundedNumber(json, "lineType", static_cast<int>(m_lineType),
                                                     0, static_cast<int>(LineType::Vertical)));
}

} // namespace ornell
