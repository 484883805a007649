/*
 * Turns a designer drag into a new shape, or into the outline its rubber band shows.
 * MakeDraggedShape rejects short drags first. By style it then builds one of three things: a box
 * shape from the normalised drag rectangle, a free polygon from the vertices of a regular polygon,
 * or a centred shape from start, end and edge count. The shape gets the drag's fill colour.
 * BandPreview derives only the outline and makes no shape.
 */
#include "collage/DesignerShapes.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PointPuzzleShapes.h"

#include <cstdint>
#include <cstdlib>

namespace ornell {

namespace {

// The squared length is computed in 64 bits, so neither the differences nor the squares overflow.
// With kMinShapeDrag 10, a drag of (6, 8) has length 10 and passes, while (6, 7) does not.
bool TooShort(const ShapeDrag& drag) {
    const std::int64_t dx = std::int64_t{drag.end.x} - drag.start.x;
    const std::int64_t dy = std::int64_t{drag.end.y} - drag.start.y;
    return dx * dx + dy * dy < std::int64_t{kMinShapeDrag} * kMinShapeDrag;
}

Rect DragBox(const ShapeDrag& drag) {
    return Normalised({drag.start.x, drag.start.y, drag.end.x, drag.end.y});
}

std::vector<Point> Corners(const Rect& r) {
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

std::unique_ptr<PuzzleShape> MakeBox(const ShapeDrag& drag) {
    const Rect box = DragBox(drag);
    if (box.IsEmpty()) return nullptr;
    // The cast assumes CreatePuzzleShape gives a BoxPuzzleShape for the Rectangle and Ellipse
    // styles.
    auto shape = CreatePuzzleShape(drag.style, drag.canvasWidth, drag.canvasHeight);
    static_cast<BoxPuzzleShape&>(*shape).SetDesignRect(box);
    return shape;
}

std::unique_ptr<PuzzleShape> MakePolygon(const ShapeDrag& drag) {
    std::vector<Point> vertices = RegularPolygonVertices(drag.start, drag.end, drag.edgeCount);
    // An empty vertex list means the drag makes no shape.
    if (vertices.empty()) return nullptr;
    auto shape = std::make_unique<PolygonPuzzleShape>(drag.canvasWidth, drag.canvasHeight);
    shape->SetPoints(std::move(vertices));
    return shape;
}

std::unique_ptr<PuzzleShape> MakeCentred(const ShapeDrag& drag) {
    auto shape = CreatePuzzleShape(drag.style, drag.canvasWidth, drag.canvasHeight);
    auto& centred = static_cast<CentredPuzzleShape&>(*shape);
    centred.SetGeometry(drag.start, drag.end, drag.edgeCount);
    // The shape's own geometry decides: if SetGeometry left no design points, the drag makes
    // nothing.
    if (centred.DesignPoints().empty()) return nullptr;
    return shape;
}

} // namespace

std::unique_ptr<PuzzleShape> MakeDraggedShape(const ShapeDrag& drag) {
    if (TooShort(drag)) return nullptr;
    std::unique_ptr<PuzzleShape> shape;
    switch (drag.style) {
    case ShapeKind::Rectangle:
    case ShapeKind::Ellipse:
        shape = MakeBox(drag);
        break;
    case ShapeKind::Polygon:
        shape = MakePolygon(drag);
        break;
    case ShapeKind::RegularPolygon:
    case ShapeKind::ClosedCurve:
        shape = MakeCentred(drag);
        break;
    }
    // The colour is set last, so a null result is skipped.
    if (shape) shape->SetFillColor(drag.fillColor);
    return shape;
}

BandOutline BandPreview(const ShapeDrag& drag) {
    switch (drag.style) {
    case ShapeKind::Rectangle:
        return {Corners(DragBox(drag)), false};
    case ShapeKind::Ellipse:
        return {Corners(DragBox(drag)), true};
    case ShapeKind::ClosedCurve:
        // A two-edge curve shows the box of its oval, centred on the start. For start (50, 50) and
        // end (70, 40), a = 20 and b = 10, and the corners run from (30, 40) to (70, 60).
        if (drag.edgeCount == 2) {
            const int a = std::abs(drag.end.x - drag.start.x);
            const int b = std::abs(drag.end.y - drag.start.y);
            return {
                Corners({drag.start.x - a, drag.start.y - b, drag.start.x + a, drag.start.y + b}),
                false};
        }
        break;
    case ShapeKind::Polygon:
    case ShapeKind::RegularPolygon:
        break;
    }
    // Polygons, regular polygons and closed curves of more than two edges show the regular polygon
    // through the drag's end.
    return {RegularPolygonVertices(drag.start, drag.end, drag.edgeCount), false};
}

} // namespace ornell
