/*
 * Edits a pattern with the pointer on a design canvas: it creates, selects, moves and reshapes
 * shapes, and loads and saves pattern files. Press chooses a drag kind in m_drag, and that kind
 * decides what Move and Release do. m_selectedHandle indexes the selected shape's current handle
 * list, which Handles rebuilds on each call. Each change that alters the picture calls Redraw,
 * which resizes the canvas picture to the pattern's canvas, clears it and draws every shape.
 */
#include "collage/PatternDesigner.h"

#include "collage/PatternStream.h"

#include <algorithm>

namespace ornell {

PatternDesigner::PatternDesigner() {
    m_pattern.SetCanvasSize(kInitialCanvasSide, kInitialCanvasSide);
    Redraw();
}

void PatternDesigner::Redraw() {
    m_canvas.SetSize(CanvasWidth(), CanvasHeight());
    m_canvas.Clear(kCanvasColor);
    m_pattern.DrawShapes(m_canvas);
}

void PatternDesigner::SetCanvasWidth(int width) {
    // The value is clamped before the comparison, so a request of 50 becomes 100 and causes no
    // redraw when the width is already 100.
    width = std::clamp(width, kMinCanvasSide, kMaxCanvasSide);
    if (width == CanvasWidth()) return;
    m_pattern.SetCanvasSize(width, CanvasHeight());
    Redraw();
}

void PatternDesigner::SetCanvasHeight(int height) {
    height = std::clamp(height, kMinCanvasSide, kMaxCanvasSide);
    if (height == CanvasHeight()) return;
    m_pattern.SetCanvasSize(CanvasWidth(), height);
    Redraw();
}

void PatternDesigner::SetFillColor(Color32 color) {
    m_fillColor = color;
    // The colour is stored for new shapes even without a selection; only a selected shape makes a
    // redraw necessary.
    if (m_pattern.SelectedCount() == 0) return;
    m_pattern.SetSelectedColor(color);
    Redraw();
}

void PatternDesigner::SetPolygonEdges(int edges) {
    // For example, a request of 1 becomes 3.
    m_polygonEdges = std::clamp(edges, kMinPolygonEdges, kMaxShapeEdges);
}

void PatternDesigner::SetCurveEdges(int edges) {
    m_curveEdges = std::clamp(edges, kMinCurveEdges, kMaxShapeEdges);
}

bool PatternDesigner::StyleHasEdges() const {
    return m_style == ShapeKind::Polygon || m_style == ShapeKind::RegularPolygon ||
           m_style == ShapeKind::ClosedCurve;
}

int PatternDesigner::StyleEdges() const {
    if (!StyleHasEdges()) return 0;
    return m_style == ShapeKind::ClosedCurve ? m_curveEdges : m_polygonEdges;
}

void PatternDesigner::SetStyleEdges(int edges) {
    // Styles without an edge count ignore the call.
    if (m_style == ShapeKind::ClosedCurve)
        SetCurveEdges(edges);
    else if (StyleHasEdges())
        SetPolygonEdges(edges);
}

Point PatternDesigner::NearCanvas(Point at) const {
    const int w = CanvasWidth(), h = CanvasHeight();
    // Points are clamped to kPatternMarginSides canvas sides beyond each edge of the canvas.
    return {std::clamp(at.x, -kPatternMarginSides * w, (1 + kPatternMarginSides) * w),
            std::clamp(at.y, -kPatternMarginSides * h, (1 + kPatternMarginSides) * h)};
}

void PatternDesigner::Press(Point at) {
    at = NearCanvas(at);
    // Handles are tested before shapes, so a handle lying over a shape wins the press.
    const int handle = HandleAt(at);
    if (handle >= 0) {
        m_selectedHandle = handle;
        m_drag = DesignerDrag::Handle;
        return;
    }
    m_selectedHandle = -1;
    const int shape = m_pattern.ShapeAt(at);
    // A press on empty canvas clears the selection and starts a band of zero length.
    if (shape < 0) {
        m_pattern.SelectNone();
        m_drag = DesignerDrag::NewShape;
        m_bandStart = m_bandEnd = at;
    } else {
        m_pattern.SelectShape(shape);
        m_drag = DesignerDrag::Move;
        m_lastPoint = at;
    }
}

void PatternDesigner::Move(Point at) {
    at = NearCanvas(at);
    switch (m_drag) {
    case DesignerDrag::None:
        break;
    case DesignerDrag::NewShape:
        m_bandEnd = at;
        break;
    case DesignerDrag::Move:
        // Moves are applied as the difference from the last point, and an unchanged point skips
        // the redraw.
        if (at == m_lastPoint) break;
        m_pattern.MoveSelected(at.x - m_lastPoint.x, at.y - m_lastPoint.y);
        m_lastPoint = at;
        Redraw();
        break;
    case DesignerDrag::Handle:
        ReshapeSelected(at);
        break;
    }
}

void PatternDesigner::Release() {
    if (m_drag == DesignerDrag::NewShape) {
        // MakeDraggedShape returns null for a drag that is too short or a box without area. Either
        // way, the last shape is then selected; with no shapes at all, that index is -1.
        std::unique_ptr<PuzzleShape> shape = MakeDraggedShape(Band());
        if (shape && m_pattern.ShapeCount() < kMaxPatternShapes)
            m_pattern.AddShape(std::move(shape));
        m_pattern.SelectShape(m_pattern.ShapeCount() - 1);
        Redraw();
    }
    m_drag = DesignerDrag::None;
}

ShapeDrag PatternDesigner::Band() const {
    return {m_style,       m_bandStart,    m_bandEnd,  StyleEdges(),
            CanvasWidth(), CanvasHeight(), m_fillColor};
}

DesignerTarget PatternDesigner::TargetAt(Point at) const {
    // Handles take precedence over shapes here, the same way as in Press.
    if (HandleAt(at) >= 0) return DesignerTarget::Handle;
    return m_pattern.ShapeAt(at) >= 0 ? DesignerTarget::Shape : DesignerTarget::Nothing;
}

std::vector<Point> PatternDesigner::Handles() const {
    const PuzzleShape* shape = m_pattern.SelectedShape();
    return shape ? shape->GetHandles() : std::vector<Point>{};
}

int PatternDesigner::HandleAt(Point at) const {
    const std::vector<Point> handles = Handles();
    for (std::size_t i = 0; i < handles.size(); ++i) {
        const Point h = handles[i];
        // For example, a handle at (10, 10) is hit by points from 7 to 12 on each axis.
        if (InsideRect(
                {h.x - kHandleReach, h.y - kHandleReach, h.x + kHandleReach, h.y + kHandleReach},
                at))
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<Point> PatternDesigner::SelectedHandlePosition() const {
    const std::vector<Point> handles = Handles();
    // The index is checked against the current handle list, whose length depends on the selected
    // shape.
    if (m_selectedHandle < 0 || static_cast<std::size_t>(m_selectedHandle) >= handles.size())
        return std::nullopt;
    return handles[static_cast<std::size_t>(m_selectedHandle)];
}

bool PatternDesigner::CanFlipSelected() const {
    const PuzzleShape* shape = m_pattern.SelectedShape();
    return shape && shape->Kind() != ShapeKind::Rectangle && shape->Kind() != ShapeKind::Ellipse;
}

void PatternDesigner::ReshapeSelected(Point at) {
    PuzzleShape* shape = m_pattern.SelectedShape();
    if (!shape || m_selectedHandle < 0) return;
    shape->SetHandle(m_selectedHandle, at);
    // A regular polygon has one movable handle, its defining vertex, which is vertex 0.
    if (shape->Kind() == ShapeKind::RegularPolygon) m_selectedHandle = 0;
    Redraw();
}

void PatternDesigner::SetHandlePosition(Point at) {
    ReshapeSelected(NearCanvas(at));
}

void PatternDesigner::DeleteSelected() {
    m_pattern.DeleteSelected();
    m_selectedHandle = -1;
    Redraw();
}

void PatternDesigner::ClearAll() {
    m_pattern.Clear();
    // DeleteSelected also resets the selected handle and redraws.
    DeleteSelected();
}

void PatternDesigner::Duplicate() {
    // No copy is made once the design reaches the pattern file's shape limit.
    if (m_pattern.ShapeCount() >= kMaxPatternShapes) return;
    m_pattern.DuplicateSelected();
    Redraw();
}

void PatternDesigner::ChangeSelected(void (PuzzleShape::*change)()) {
    PuzzleShape* shape = m_pattern.SelectedShape();
    if (!shape) return;
    (shape->*change)();
    Redraw();
}

void PatternDesigner::FlipHorizontal() {
    ChangeSelected(&PuzzleShape::FlipHorizontal);
}

void PatternDesigner::FlipVertical() {
    ChangeSelected(&PuzzleShape::FlipVertical);
}

void PatternDesigner::Rotate90CW() {
    ChangeSelected(&PuzzleShape::Rotate90CW);
}

void PatternDesigner::Rotate90CCW() {
    ChangeSelected(&PuzzleShape::Rotate90CCW);
}

PatternSave PatternDesigner::SaveToFile(const std::string& path) const {
    Bytes bytes;
    m_pattern.SaveToStream(bytes);
    // Empty bytes mean there are no shapes, so nothing is written.
    if (bytes.empty()) return PatternSave::NothingToSave;
    // What the reader would refuse is not written: the file would be lost work.
    PatternPuzzle check;
    // The bytes are read back into a fresh pattern, and a refusal stops the write.
    if (!check.LoadFromStream(bytes)) return PatternSave::NotReadable;
    WriteFileAtomically(path, bytes);
    return PatternSave::Saved;
}

// A loaded canvas is taken as the file has it, so every canvas a pattern file may hold must
// be one the canvas picture can have.
static_assert(std::int64_t{kMaxPatternCanvasSide} * kMaxPatternCanvasSide <= kMaxBitmapPixels);

bool PatternDesigner::LoadFromFile(const std::string& path) {
    // A failed load leaves the design, its selection and its drag untouched.
    if (!m_pattern.LoadFromFile(path)) return false;
    m_selectedHandle = -1;
    m_drag = DesignerDrag::None;
    Redraw();
    return true;
}

} // namespace ornell
