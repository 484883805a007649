#pragma once

#include "collage/PuzzleShape.h"
#include "common/Files.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ornell {

// A pattern: a design canvas with an ordered list of shapes (later shapes lie on top), the
// selection, the two pattern-wide drawing flags, and the pattern file.
//
// Pattern files (.ppdf) are little-endian: the header "FDPP", version 1, shape count,
// canvas width, canvas height (32 bits each); then per shape its kind and fill colour
// (32 bits each) and the kind's data in design coordinates: a rectangle or ellipse Left,
// Top, Right, Bottom; a polygon a point count and the points; a regular polygon centre,
// vertex and edge count; a closed curve centre, vertex, edge count, a point count
// (3 x edge count + 1) and the control points.
class PatternPuzzle {
public:
    // An empty pattern on a 400 x 400 canvas.
    PatternPuzzle() = default;

    // The design canvas size; ignored unless both are above 0.
    void SetCanvasSize(int width, int height);
    int CanvasWidth() const { return m_canvasWidth; }
    int CanvasHeight() const { return m_canvasHeight; }

    // Renders every shape with its picture, the pattern stretched to w x h, into Output();
    // ignored unless both are at least 1. A shape too large to draw at this size is left out
    // (and logged). Besides the output it holds the masks of a few shapes at a time.
    void RenderAt(int width, int height);
    const Bitmap32& Output() const { return m_output; }

    void AddShape(std::unique_ptr<PuzzleShape> shape);
    int ShapeCount() const { return static_cast<int>(m_shapes.size()); }
    PuzzleShape& Shape(int index) { return *m_shapes[static_cast<std::size_t>(index)]; }
    const PuzzleShape& Shape(int index) const { return *m_shapes[static_cast<std::size_t>(index)]; }
    // The topmost shape whose hit outline holds the output point, or -1.
    int ShapeAt(Point point) const;

    void SelectShape(int index);
    void SelectNone();
    int SelectedCount() const;
    int SelectedIndex() const { return m_selectedIndex; }
    PuzzleShape* SelectedShape() const { return m_selectedShape; }
    int EmptyShapeCount() const;
    void MoveSelected(int dx, int dy);
    void SetSelectedColor(Color32 color);
    void DeleteSelected();
    void Clear();
    // A copy of the selected shape on top of it, which becomes the selected shape.
    void DuplicateSelected();

    void SetRoundedCorner(bool rounded);
    void SetShadow(bool shadow);
    bool RoundedCorner() const { return m_roundedCorner; }
    bool Shadow() const { return m_shadow; }

    // Fills every shape's outline with its colour.
    void DrawShapes(Bitmap32& target) const;

    // The pictures of shapes, matched by exact file name.
    void SetShapeImage(int index, const std::string& fileName);
    void ReplaceImageFile(const std::string& oldName, const std::string& newName);
    void RemoveImageFile(const std::string& name);
    void RemoveAllImages();
    // Gives the shapes without a picture, in order, the names from the start of the list.
    void FillEmptyShapes(const std::vector<std::string>& fileNames);

    // The pattern file. Writing a pattern without shapes writes nothing.
    void SaveToStream(Bytes& stream) const;
    // Reads a pattern file. A file shorter than 21 bytes, with another magic or version or
    // with no shapes is ignored. Every read is checked; on bad data (a count or point list
    // the file cannot hold; a canvas, shape count, point count, edge count or outline length
    // beyond the limits in PatternStream.h; a point far outside the canvas; an unknown kind)
    // nothing of the file is taken. Reading builds no masks. Answers whether the pattern was
    // replaced; otherwise the current pattern stays as it was.
    bool LoadFromStream(std::span<const std::uint8_t> stream, bool clearFirst = true);
    // Reads the whole file, LoadFromStream, then gives every shape the two drawing flags.
    bool LoadFromFile(const std::string& fileName);

private:
    // Scales, rebuilds and paints one shape for RenderAt.
    void PaintShape(int index, float scaleX, float scaleY);

    std::vector<std::unique_ptr<PuzzleShape>> m_shapes;
    int m_canvasWidth = 400;
    int m_canvasHeight = 400;
    Bitmap32 m_output;
    int m_selectedIndex = -1;
    PuzzleShape* m_selectedShape = nullptr;
    bool m_roundedCorner = false;
    bool m_shadow = false;
};

// Pattern files larger than this are not read: the limits of PatternStream.h allow at most
// 20 + 256 x 2440 bytes (every shape a closed curve of 100 edges).
inline constexpr std::uint64_t kMaxPatternFileBytes = 1u << 20;

} // namespace ornell
