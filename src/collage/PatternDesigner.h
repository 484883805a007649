#pragma once

#include "collage/DesignerShapes.h"
#include "collage/PatternPuzzle.h"
#include "raster/Bitmap32.h"

#include <optional>
#include <string>
#include <vector>

namespace ornell {

// What a press of the pointer on the design canvas started.
enum class DesignerDrag {
    None,
    NewShape, // a rubber band that becomes a shape on release
    Move,     // the selected shape follows the pointer
    Handle,   // the selected handle follows the pointer
};

// What lies under the pointer, for the cursor.
enum class DesignerTarget { Nothing, Shape, Handle };

enum class PatternSave {
    Saved,
    NothingToSave, // the design has no shapes: nothing is written
    NotReadable,   // the pattern file would not read back (a shape lies far outside the
                   // canvas, or the outlines are too long): nothing is written
};

// The pattern designer: a pattern drawn on a design canvas with the pointer, its shapes
// selected, moved and reshaped by their handles, and the pattern file it is kept in.
//
// Everything is in canvas coordinates, which are the pattern's design coordinates: the
// shapes stay at scale 1. Every change redraws Canvas(), a white picture of the canvas with
// every shape filled in its colour.
class PatternDesigner {
public:
    static constexpr int kMinCanvasSide = 100;
    static constexpr int kMaxCanvasSide = 2000;
    static constexpr int kInitialCanvasSide = 400;
    static constexpr Color32 kInitialFillColor = 0xFFFF99C2;
    static constexpr Color32 kCanvasColor = 0xFFFFFFFF;
    static constexpr int kMinPolygonEdges = 3;
    static constexpr int kMinCurveEdges = 2;
    static constexpr int kInitialPolygonEdges = 4;
    static constexpr int kInitialCurveEdges = 2;
    // Half the side of a handle's square.
    static constexpr int kHandleReach = 3;

    // An empty 400 x 400 design; new shapes are rectangles in the initial fill colour.
    PatternDesigner();

    const PatternPuzzle& Pattern() const { return m_pattern; }
    const Bitmap32& Canvas() const { return m_canvas; }

    int CanvasWidth() const { return m_pattern.CanvasWidth(); }
    int CanvasHeight() const { return m_pattern.CanvasHeight(); }
    // Clamped to kMinCanvasSide .. kMaxCanvasSide. The shapes stay where they are.
    void SetCanvasWidth(int width);
    void SetCanvasHeight(int height);

    // The colour of new shapes; a selected shape takes it at once.
    Color32 FillColor() const { return m_fillColor; }
    void SetFillColor(Color32 color);

    ShapeKind Style() const { return m_style; }
    void SetStyle(ShapeKind style) { m_style = style; }
    // Polygons and regular polygons take 3 .. 100 edges, closed curves 2 .. 100; values
    // outside are clamped.
    int PolygonEdges() const { return m_polygonEdges; }
    void SetPolygonEdges(int edges);
    int CurveEdges() const { return m_curveEdges; }
    void SetCurveEdges(int edges);
    // Whether the current style has an edge count, and that count.
    bool StyleHasEdges() const;
    int StyleEdges() const;
    void SetStyleEdges(int edges);

    // The pointer's left button. A press on a handle of the selected shape takes that
    // handle, on a shape selects it to move it, elsewhere starts a rubber band; moves drag
    // what the press took; the release of a rubber band makes a shape of the current style
    // (none for a drag shorter than kMinShapeDrag or a box without area) and selects the
    // last shape. Points beyond one canvas side outside the canvas are pulled in.
    void Press(Point at);
    void Move(Point at);
    void Release();
    bool Pressed() const { return m_drag != DesignerDrag::None; }
    DesignerDrag Drag() const { return m_drag; }
    // The rubber band of the drag going on, with the current style and edges.
    ShapeDrag Band() const;
    DesignerTarget TargetAt(Point at) const;

    // The selected shape's handles (empty without a selection), the first one whose
    // square (reach kHandleReach, right and bottom edges excluded) holds the point, the
    // selected handle (-1 for none) and where it is.
    std::vector<Point> Handles() const;
    int HandleAt(Point at) const;
    int SelectedHandle() const { return m_selectedHandle; }
    std::optional<Point> SelectedHandlePosition() const;
    bool HasSelection() const { return m_pattern.SelectedShape() != nullptr; }
    // Only polygons, regular polygons and closed curves can be mirrored.
    bool CanFlipSelected() const;

    void DeleteSelected();
    void ClearAll();
    // A copy of the selected shape on top of it becomes the selected shape; nothing once
    // the design holds as many shapes as a pattern file may.
    void Duplicate();
    void FlipHorizontal();
    void FlipVertical();
    void Rotate90CW();
    void Rotate90CCW();
    // Moves the selected handle of the selected shape (pulled in like pointer points).
    void SetHandlePosition(Point at);

    // Writes the pattern file atomically (whole or not at all); throws std::system_error
    // when the file cannot be written.
    PatternSave SaveToFile(const std::string& path) const;
    // Replaces the design by a pattern file, taking its canvas size as it is; false, with
    // the design as it was, for a file that is missing, unreadable or damaged.
    bool LoadFromFile(const std::string& path);

private:
    void Redraw();
    void ReshapeSelected(Point at);
    // After a flip or turn: the handles moved with the shape.
    void ChangeSelected(void (PuzzleShape::*change)());
    Point NearCanvas(Point at) const;

    PatternPuzzle m_pattern;
    Bitmap32 m_canvas;
    ShapeKind m_style = ShapeKind::Rectangle;
    Color32 m_fillColor = kInitialFillColor;
    int m_polygonEdges = kInitialPolygonEdges;
    int m_curveEdges = kInitialCurveEdges;
    int m_selectedHandle = -1;
    DesignerDrag m_drag = DesignerDrag::None;
    Point m_lastPoint;
    Point m_bandStart;
    Point m_bandEnd;
};

} // namespace ornell
