#pragma once

#include "scene/RectangleObject.h"

#include <QImage>

namespace ornell {

// A rectangle, or rounded rectangle, whose edges fade out: its fill and outline are drawn
// inset by r = trunc(softness × 15) pixels into an image of the box's size, which is blurred
// with radius r and drawn over the box. Only the shape is blurred, never what lies beneath.
// The image is kept until something that shapes or colours it changes. A new soft rectangle
// has softness 0.3 and its outline off.
class SoftRectangleObject : public RectangleObject {
public:
    explicit SoftRectangleObject(bool rounded = false);
    QString kind() const override { return QStringLiteral("softRectangle"); }

    double softness() const { return m_softness; }
    void setSoftness(double softness);

    // The blurred image as drawn, made on first need.
    const QImage& softImage() const;

    void paintContent(QPainter& painter) const override;
    void writeProperties(QJsonObject& json) const override;
    void readProperties(const QJsonObject& json) override;

protected:
    void appearanceChanged() override;

private:
    double m_softness = 0.3;
    mutable QImage m_image;
};

} // namespace ornell
