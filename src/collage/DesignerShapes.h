#pragma once

#include "collage/PuzzleShape.h"

#include <memory>
#include <vector>

namespace ornell {

// The shapes the pattern designer makes from a drag, and the rubber band that shows them
// while the drag goes on. Both work in design coordinates.

// A drag shorter than this (in design pixels) makes no shape.
inline constexpr int kMinShapeDrag = 10;

// A drag from `start` to `end` that is to become a shape.
struct ShapeDrag {
    ShapeKind style = ShapeKind::Rectangle;
    Point start;
    Point end;
    // The edges of the shape: polygons and regular polygons take 3 .. 100, closed curves
    // 2 .. 100.
    int edgeCount = 4;
    int canvasWidth = 400;
    int canvasHeight = 400;
    Color32 fillColor = 0xFFFFFFFF;
};

// The shape of the drag's style, or null when the drag makes none: it is too short, or a
// rectangle or ellipse would have no width or no height. Rectangles and ellipses fill the
// box the drag spans; the point styles take the drag's start as centre and its end as first
// vertex (a polygon gets the regular polygon's vertices as free points).
std::unique_ptr<PuzzleShape> MakeDraggedShape(const ShapeDrag& drag);

// What the rubber band shows for a drag: a closed outline, and for ellipses also the
// ellipse inscribed in the outline's box.
struct BandOutline {
    std::vector<Point> polygon;
    bool ellipse = false;
};

// Rectangles and ellipses show the box the drag spans; polygons the regular polygon of the
// drag; a two-edge closed curve the box of its oval (centred on the start, half sizes the
// drag's extent), a closed curve of more edges its straight-edged polygon.
BandOutline BandPreview(const ShapeDrag& drag);

} // namespace ornell
