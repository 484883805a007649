/*
 * Implements the shapes defined by a rectangle. The design rectangle, in design coordinates, is
 * the one stored geometry. ScaleGeometry derives the scaled rectangle from it, and handles and
 * outlines are read from the scaled one. Edits (translate, turn, handle drag, set) rewrite the
 * design rectangle and then call Refresh, while loading writes it without that call. Rectangles
 * output the scaled rectangle's corners, and ellipses flatten the Bezier arcs of the ellipse
 * inside it.
 */
#include "collage/BoxPuzzleShapes.h"

#include "collage/Bezier.h"

#include <algorithm>

namespace ornell {

// Swaps only the coordinates that are out of order. For example, {10, 5, 2, 8} becomes {2, 5, 10,
// 8}.
Rect Normalised(const Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

namespace {

// The sum is taken in 64 bits, so it cannot overflow for any two ints. The division truncates
// toward zero: Middle(1, 4) is 2 and Middle(-1, -4) is -2.
int Middle(int a, int b) {
    return static_cast<int>((std::int64_t{a} + b) / 2);
}

} // namespace

// Handles run clockwise from the top-left corner in the order SetHandle numbers them. They come
// from the scaled rectangle, not the design one.
std::vector<Point> BoxPuzzleShape::GetHandles() const {
    const Rect& r = m_scaledRect;
    const int mx = Middle(r.left, r.right), my = Middle(r.top, r.bottom);
    return {{r.left, r.top},     {mx, r.top},    {r.right, r.top},   {r.right, my},
            {r.right, r.bottom}, {mx, r.bottom}, {r.left, r.bottom}, {r.left, my}};
}

void BoxPuzzleShape::Translate(int dx, int dy) {
    // Both defining corners move by the same amounts, so the rectangle keeps its size.
    const Point a = OffsetPoint({m_designRect.left, m_designRect.top}, dx, dy);
    const Point b = OffsetPoint({m_designRect.right, m_designRect.bottom}, dx, dy);
    m_designRect = {a.x, a.y, b.x, b.y};
    Refresh();
}

// The turn can leave the old top-left corner to the right of or below the other one, so the result
// is normalised.
void BoxPuzzleShape::Turn(PointMove move) {
    std::vector<Point> corners{{m_designRect.left, m_designRect.top},
                               {m_designRect.right, m_designRect.bottom}};
    MovePoints(corners, move);
    m_designRect = Normalised({corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    Refresh();
}

void BoxPuzzleShape::SetHandle(int index, Point point) {
    // Indices outside 0..7 are ignored. Normalising lets a drag cross the opposite edge: with Left
    // 50, moving handle 3 to x = 20 gives Left 20 and Right 50.
    if (index < 0 || index > 7) return;
    Rect& r = m_designRect;
    if (index == 0 || index == 6 || index == 7) r.left = point.x;
    if (index == 0 || index == 1 || index == 2) r.top = point.y;
    if (index == 2 || index == 3 || index == 4) r.right = point.x;
    if (index == 4 || index == 5 || index == 6) r.bottom = point.y;
    r = Normalised(r);
    Refresh();
}

void BoxPuzzleShape::SetDesignRect(const Rect& rect) {
    // Stored as given, not normalised.
    m_designRect = rect;
    Refresh();
}

void BoxPuzzleShape::ScaleGeometry(int scaledWidth, int scaledHeight) {
    m_scaledRect = {ScaleX(m_designRect.left, scaledWidth), ScaleY(m_designRect.top, scaledHeight),
                    ScaleX(m_designRect.right, scaledWidth),
                    ScaleY(m_designRect.bottom, scaledHeight)};
}

// Writes the two corners in design coordinates, in the order LoadFromStream reads them back.
void BoxPuzzleShape::SaveData(PatternWriter& stream) const {
    stream.WritePoint({m_designRect.left, m_designRect.top});
    stream.WritePoint({m_designRect.right, m_designRect.bottom});
}

void BoxPuzzleShape::LoadFromStream(PatternReader& stream) {
    // Each point is read against the canvas size. The rectangle is taken as read, without
    // normalising.
    const Point a = stream.ReadPoint(CanvasWidth(), CanvasHeight());
    const Point b = stream.ReadPoint(CanvasWidth(), CanvasHeight());
    m_designRect = {a.x, a.y, b.x, b.y};
}

void BoxPuzzleShape::AssignGeometry(const PuzzleShape& source) {
    // The cast requires the source to be a BoxPuzzleShape. Only its design rectangle is copied.
    m_designRect = static_cast<const BoxPuzzleShape&>(source).m_designRect;
}

std::vector<Point> RectPuzzleShape::MakePoints() const {
    const Rect& r = ScaledRect();
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

std::vector<Point> EllipsePuzzleShape::MakePoints() const {
    // The scaled rectangle may be unnormalised, so it is normalised before the control points are
    // built.
    const std::vector<FloatPoint> controls = EllipseControlPoints(Normalised(ScaledRect()));
    std::vector<Point> points = FlattenBezier(controls);
    // A flattened ellipse of 13 points or fewer is dropped, and the shape then has no outline.
    if (points.size() <= 13) points.clear();
    return points;
}

} // namespace ornell
