#pragma once

#include "scene/ShapeObject.h"

#include <QLineF>

namespace ornell {

// Where a line runs in its box.
enum class LineType {
    Diagonal,       // top-left to bottom-right corner
    RisingDiagonal, // bottom-left to top-right corner
    Horizontal,     // across the middle, left to right
    Vertical,       // down the middle, top to bottom
};

// A straight line drawn with the outline; the fill is not used.
class LineObject : public ShapeObject {
public:
    QString kind() const override { return QStringLiteral("line"); }

    LineType lineType() const { return m_lineType; }
    void setLineType(LineType type);
    // The line in box coordinates, from its start to its end.
    QLineF line() const;

    void paintContent(QPainter& painter) const override;
    void writeProperties(QJsonObject& json) const override;
    void readProperties(const QJsonObject& json) override;

private:
    LineType m_lineType = LineType::Diagonal;
};

} // namespace ornell
