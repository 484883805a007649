/*
 * Holds a pattern's ordered shapes and design canvas, edits the selection, renders the shapes and
 * reads and writes the pattern file. RenderAt scales every shape from the canvas to the output
 * size, paints a few at a time in parallel through PaintShape, then draws them one by one in list
 * order. The selection lives both as a flag on each shape and as an index and pointer, which the
 * select, delete, clear and duplicate methods reset together. LoadFromStream reads and checks the
 * whole file into a side list before changing anything.
 */
#include "collage/PatternPuzzle.h"

#include "collage/PatternStream.h"
#include "common/Log.h"
#include "raster/Parallel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ornell {

namespace {

constexpr std::uint32_t kPatternMagic = 0x50504446; // "FDPP"
constexpr std::int32_t kPatternVersion = 1;
// Five 32-bit fields: magic, version, count, width and height.
constexpr std::size_t kHeaderBytes = 20;
// Kind and colour, and the smallest kind data (a polygon's point count).
constexpr std::size_t kSmallestRecordBytes = 12;
// A shape's mask and painting take up to 8 bytes a pixel of the output.
constexpr int kShapesPaintedAtOnce = 4;

} // namespace

void PatternPuzzle::SetCanvasSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    m_canvasWidth = width;
    m_canvasHeight = height;
}

void PatternPuzzle::RenderAt(int width, int height) {
    if (width < 1 || height < 1) return;
    m_output.SetSize(width, height);
    m_output.Clear(0);
    m_output.drawMode = DrawMode::Blend;
    // Scale is output over canvas; an 800-pixel output of a 400-pixel canvas gives 2. The canvas
    // sides are above 0 because SetCanvasSize refuses anything else.
    const float scaleX = static_cast<float>(width) / static_cast<float>(m_canvasWidth);
    const float scaleY = static_cast<float>(height) / static_cast<float>(m_canvasHeight);
    // Shapes paint their own bitmaps side by side, a few at a time, and are laid onto the
    // output in order; each lets go of its bitmaps once drawn, so that memory holds a few
    // shapes however many the pattern has and however many cores paint them.
    const int batch = std::clamp(ParallelThreadCount(), 1, kShapesPaintedAtOnce);
    for (int from = 0; from < ShapeCount(); from += batch) {
        const int to = std::min(ShapeCount(), from + batch);
        ParallelFor(
            to - from,
            [&](int first, int last) {
                // ParallelFor hands out indices within the batch, so `from` is added; each index
                // paints a different shape.
                for (int i = from + first; i < from + last; ++i) PaintShape(i, scaleX, scaleY);
            },
            1);
        // Drawing runs on one thread in list order, so later shapes lie on top however the
        // painting finished.
        for (int i = from; i < to; ++i) {
            Shape(i).DrawRender(m_output);
            Shape(i).ReleasePainting();
        }
    }
}

void PatternPuzzle::PaintShape(int index, float scaleX, float scaleY) {
    PuzzleShape& shape = Shape(index);
    shape.SetScale(scaleX, scaleY);
    try {
        shape.Rebuild();
    } catch (const std::length_error& e) {
        // A shape too large at this size is left out; the others are drawn.
        LogLine("pattern: shape " + std::to_string(index + 1) + " left out: " + e.what());
    }
    shape.PrepareRender(m_output.BoundsRect());
}

void PatternPuzzle::AddShape(std::unique_ptr<PuzzleShape> shape) {
    // A null shape is ignored.
    if (shape) m_shapes.push_back(std::move(shape));
}

int PatternPuzzle::ShapeAt(Point point) const {
    // Searching from the end finds the topmost shape first.
    for (int i = ShapeCount() - 1; i >= 0; --i)
        if (Shape(i).HitTest(point)) return i;
    return -1;
}

void PatternPuzzle::SelectShape(int index) {
    if (index < 0 || index >= ShapeCount()) return;
    // Every flag is cleared, so only the given shape stays selected.
    for (const auto& shape : m_shapes) shape->SetSelected(false);
    m_selectedIndex = index;
    m_selectedShape = &Shape(index);
    m_selectedShape->SetSelected(true);
}

void PatternPuzzle::SelectNone() {
    for (const auto& shape : m_shapes) shape->SetSelected(false);
    m_selectedIndex = -1;
    m_selectedShape = nullptr;
}

int PatternPuzzle::SelectedCount() const {
    return static_cast<int>(std::count_if(m_shapes.begin(), m_shapes.end(),
                                          [](const auto& s) { return s->Selected(); }));
}

int PatternPuzzle::EmptyShapeCount() const {
    return static_cast<int>(std::count_if(m_shapes.begin(), m_shapes.end(), [](const auto& s) {
        return s->ImageFileName().empty();
    }));
}

void PatternPuzzle::MoveSelected(int dx, int dy) {
    for (const auto& shape : m_shapes)
        if (shape->Selected()) shape->Translate(dx, dy);
}

void PatternPuzzle::SetSelectedColor(Color32 color) {
    for (const auto& shape : m_shapes)
        if (shape->Selected()) shape->SetFillColor(color);
}

void PatternPuzzle::DeleteSelected() {
    // Removes every flagged shape, not only m_selectedShape, and resets the pointer, since it may
    // point at an erased shape.
    std::erase_if(m_shapes, [](const auto& s) { return s->Selected(); });
    m_selectedIndex = -1;
    m_selectedShape = nullptr;
}

void PatternPuzzle::Clear() {
    m_shapes.clear();
    m_selectedIndex = -1;
    m_selectedShape = nullptr;
}

void PatternPuzzle::DuplicateSelected() {
    if (!m_selectedShape) return;
    // The copy is made of the same kind and canvas, then takes the geometry through AssignShape.
    // It goes to the end of the list, above every shape.
    std::unique_ptr<PuzzleShape> copy = CreatePuzzleShape(
        m_selectedShape->Kind(), m_selectedShape->CanvasWidth(), m_selectedShape->CanvasHeight());
    copy->AssignShape(*m_selectedShape);
    m_selectedShape->SetSelected(false);
    copy->SetSelected(true);
    m_shapes.push_back(std::move(copy));
    m_selectedIndex = ShapeCount() - 1;
    m_selectedShape = m_shapes.back().get();
}

void PatternPuzzle::SetRoundedCorner(bool rounded) {
    m_roundedCorner = rounded;
    // The flag is kept as well, so LoadFromFile can give it to newly read shapes.
    for (const auto& shape : m_shapes) shape->SetRoundedCorner(rounded);
}

void PatternPuzzle::SetShadow(bool shadow) {
    m_shadow = shadow;
    for (const auto& shape : m_shapes) shape->SetShadow(shadow);
}

void PatternPuzzle::DrawShapes(Bitmap32& target) const {
    for (const auto& shape : m_shapes) shape->DrawFill(target);
}

void PatternPuzzle::SetShapeImage(int index, const std::string& fileName) {
    // An index out of range or an empty name is ignored.
    if (index < 0 || index >= ShapeCount() || fileName.empty()) return;
    Shape(index).LoadImage(fileName);
}

void PatternPuzzle::ReplaceImageFile(const std::string& oldName, const std::string& newName) {
    // The same name returns at once, so no shape reloads its picture.
    if (oldName == newName) return;
    for (const auto& shape : m_shapes)
        if (shape->ImageFileName() == oldName) shape->LoadImage(newName);
}

void PatternPuzzle::RemoveImageFile(const std::string& name) {
    for (const auto& shape : m_shapes)
        if (shape->ImageFileName() == name) shape->ClearImage();
}

void PatternPuzzle::RemoveAllImages() {
    for (const auto& shape : m_shapes) shape->ClearImage();
}

void PatternPuzzle::FillEmptyShapes(const std::vector<std::string>& fileNames) {
    // Names used are the fewer of empty shapes and names. Three empty shapes and five names use
    // the first three names; five empty shapes and two names fill only the first two empty shapes.
    const std::size_t n = std::min(static_cast<std::size_t>(EmptyShapeCount()), fileNames.size());
    std::size_t given = 0;
    for (const auto& shape : m_shapes) {
        if (given == n) break;
        if (shape->ImageFileName().empty()) shape->LoadImage(fileNames[given++]);
    }
}

void PatternPuzzle::SaveToStream(Bytes& stream) const {
    // Nothing is written for no shapes, matching LoadFromStream's refusal of a zero count.
    if (m_shapes.empty()) return;
    PatternWriter writer(stream);
    writer.WriteUInt32(kPatternMagic);
    writer.WriteInt32(kPatternVersion);
    writer.WriteInt32(ShapeCount());
    writer.WriteInt32(m_canvasWidth);
    writer.WriteInt32(m_canvasHeight);
    for (const auto& shape : m_shapes) shape->SaveToStream(writer);
}

bool PatternPuzzle::LoadFromStream(std::span<const std::uint8_t> stream, bool clearFirst) {
    // Exactly 20 bytes is a header with no shapes and is refused.
    if (stream.size() <= kHeaderBytes) return false;
    PatternReader reader(stream);
    if (reader.ReadUInt32() != kPatternMagic || reader.ReadInt32() != kPatternVersion) return false;
    const std::int32_t count = reader.ReadInt32();
    const std::int32_t width = reader.ReadInt32();
    const std::int32_t height = reader.ReadInt32();
    // Each shape needs at least kSmallestRecordBytes, so a count the bytes left cannot hold is
    // refused before any shape is made. 256 shapes need 3072 bytes after the header.
    if (count <= 0 || count > kMaxPatternShapes || width <= 0 || width > kMaxPatternCanvasSide ||
        height <= 0 || height > kMaxPatternCanvasSide ||
        static_cast<std::uint64_t>(count) * kSmallestRecordBytes > reader.Remaining())
        return false;
    // The shapes are read aside and only taken when the whole file has been read.
    std::vector<std::unique_ptr<PuzzleShape>> shapes;
    // One round of the canvas, its perimeter: 1600 for 400 x 400.
    const double canvasRound = 2.0 * (static_cast<double>(width) + height);
    double allRounds = 0;
    try {
        for (std::int32_t i = 0; i < count; ++i) {
            // Only the low byte of the kind field is used.
            const std::uint32_t kind = reader.ReadUInt32() & 0xFF;
            const Color32 color = reader.ReadUInt32();
            std::unique_ptr<PuzzleShape> shape =
                CreatePuzzleShape(static_cast<ShapeKind>(kind), width, height);
            // A kind CreatePuzzleShape makes nothing for refuses the whole file.
            if (!shape) return false;
            shape->LoadFromStream(reader);
            shape->SetFillColor(color);
            // Rebuilding at scale 1 gives Points() in design coordinates for the length check; it
            // may throw std::length_error, caught below.
            shape->SetScale(1, 1);
            shape->Rebuild();
            // At scale 1 the outline is in design coordinates.
            const double rounds = ClosedLength(shape->Points()) / canvasRound;
            allRounds += rounds;
            // A rectangle round the edge of a 400 x 400 canvas counts 1 round.
            if (rounds > kMaxOutlineRounds || allRounds > kMaxPatternRounds) return false;
            shapes.push_back(std::move(shape));
        }
    } catch (const BadPatternData&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Reached only once every shape has been read and checked; the canvas size is taken even when
    // the new shapes are appended.
    SetCanvasSize(width, height);
    SelectNone();
    // With clearFirst false the file's shapes go after the existing ones.
    if (clearFirst) Clear();
    for (auto& shape : shapes) m_shapes.push_back(std::move(shape));
    return true;
}

bool PatternPuzzle::LoadFromFile(const std::string& fileName) {
    const std::optional<Bytes> bytes = ReadFileBytes(fileName, kMaxPatternFileBytes);
    if (!bytes || !LoadFromStream(*bytes, true)) return false;
    // The stored pattern flags are given to the newly read shapes.
    SetRoundedCorner(m_roundedCorner);
    SetShadow(m_shadow);
    return true;
}

} // namespace ornell
