#pragma once

#include "raster/Bitmap32.h"

#include <QPainterPath>

namespace ornell {

// The shapes a selection or a sharp region can take, numbered as the soft-focus tool stores
// them.
enum class SelectionShape { Rectangle = 0, Ellipse = 1, RoundRectangle = 2 };

// Width and height of the corner ellipses of a rounded rectangle, in picture pixels.
inline constexpr int kRoundCorner = 45;

// The rectangle with the two points as opposite corners, whichever way round they are.
Rect RectBetween(Point a, Point b);

// Fills the shape inscribed in `box` (right and bottom exclusive, clipped) with `colour`'s
// red, green and blue and alpha 0, as a drawing surface writes colour only. The rounded
// rectangle is the box with its corners replaced by quarters of kRoundCorner-sized ellipses
// (smaller where the box is narrower); covered pixels follow the rules of raster/Shapes.h.
void FillSelectionShape(Bitmap32& bitmap, SelectionShape shape, const Rect& box, Color32 colour);

// The outline of the same shape, in picture coordinates (a pixel covers one unit square).
QPainterPath SelectionShapePath(SelectionShape shape, const Rect& box);

} // namespace ornell
