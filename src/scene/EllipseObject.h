#pragma once

#include "scene/ShapeObject.h"

namespace ornell {

// An ellipse filling its box.
class EllipseObject : public ShapeObject {
public:
    QString kind() const override { return QStringLiteral("ellipse"); }
    void paintContent(QPainter& painter) const override;
};

} // namespace ornell
