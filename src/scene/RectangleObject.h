#pragma once

#include "scene/ShapeObject.h"

namespace ornell {

// The outline of a box, with corners rounded by `radius` (clamped to half the shorter side)
// when `rounded` is set.
QPainterPath boxOutline(const QRectF& box, bool rounded, double radius);

// A rectangle filling its box, or a rounded rectangle.
class RectangleObject : public ShapeObject {
public:
    explicit RectangleObject(bool rounded = false);
    QString kind() const override { return QStringLiteral("rectangle"); }

    bool rounded() const { return m_rounded; }
    void setRounded(bool on);
    double cornerRadius() const { return m_radius; }
    void setCornerRadius(double radius);

    void paintContent(QPainter& painter) const override;
    void writeProperties(QJsonObject& json) const override;
    void readProperties(const QJsonObject& json) override;

private:
    bool m_rounded;
    double m_radius = 10;
};

} // namespace ornell
