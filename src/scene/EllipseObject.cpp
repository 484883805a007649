/*
 * Fills and outlines an ellipse inside the shape's content box, restoring the painter afterwards.
 */
#include "scene/EllipseObject.h"

#include <QPainter>

namespace ornell {

void EllipseObject::paintContent(QPainter& painter) const {
    painter.save();
    painter.setBrush(fillBrush());
    painter.setPen(outlinePen());
    painter.drawEllipse(contentBox(*this));
    painter.restore();
}

} // namespace ornell
