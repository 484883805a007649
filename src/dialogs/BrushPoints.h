#pragma once

#include "raster/Geometry.h"

#include <QPointF>
#include <QRect>
#include <cmath>

namespace ornell {

// Between the view's points and the brush engines' whole pixels.

// The pixel under a picture point.
inline Point PixelAt(QPointF point) {
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

inline QRect ToQRect(const Rect& area) {
    return {area.left, area.top, area.Width(), area.Height()};
}

} // namespace ornell
