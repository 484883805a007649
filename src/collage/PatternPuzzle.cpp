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
constexpr std::size_t kHeaderBytes = 20;
// Kind and colour, and the smallest kind data (a polygon's point count).
constexpr std::size_t kSmallestRecordBytes = 12;

} // namespace

void TPatternPuzzle::SetCanvasSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    FCanvasWidth = width;
    FCanvasHeight = height;
}

void TPatternPuzzle::RenderAt(int width, int height) {
    if (width < 1 || height < 1) return;
    FOutput.SetSize(width, height);
    FOutput.Clear(0);
    FOutput.DrawMode = TDrawMode::dmBlend;
    const float scaleX = static_cast<float>(width) / static_cast<float>(FCanvasWidth);
    const float scaleY = static_cast<float>(height) / static_cast<float>(FCanvasHeight);
    // Shapes paint their own bitmaps side by side; they are laid onto the output in order.
    ParallelFor(
        ShapeCount(),
        [&](int first, int last) {
            for (int i = first; i < last; ++i) {
                TPuzzleShape& shape = Shape(i);
                shape.SetScale(scaleX, scaleY);
                try {
                    shape.Rebuild();
                } catch (const std::length_error& e) {
                    // A shape too large at this size is left out; the others are drawn.
                    LogLine("pattern: shape " + std::to_string(i + 1) + " left out: " + e.what());
                }
                shape.PrepareRender();
            }
        },
        1);
    for (const auto& shape : FShapes) shape->DrawRender(FOutput);
}

void TPatternPuzzle::AddShape(std::unique_ptr<TPuzzleShape> shape) {
    if (shape) FShapes.push_back(std::move(shape));
}

int TPatternPuzzle::ShapeAt(TPoint point) const {
    for (int i = ShapeCount() - 1; i >= 0; --i)
        if (Shape(i).HitTest(point)) return i;
    return -1;
}

void TPatternPuzzle::SelectShape(int index) {
    if (index < 0 || index >= ShapeCount()) return;
    for (const auto& shape : FShapes) shape->SetSelected(false);
    FSelectedIndex = index;
    FSelectedShape = &Shape(index);
    FSelectedShape->SetSelected(true);
}

void TPatternPuzzle::SelectNone() {
    for (const auto& shape : FShapes) shape->SetSelected(false);
    FSelectedIndex = -1;
    FSelectedShape = nullptr;
}

int TPatternPuzzle::SelectedCount() const {
    return static_cast<int>(
        std::count_if(FShapes.begin(), FShapes.end(), [](const auto& s) { return s->Selected(); }));
}

int TPatternPuzzle::EmptyShapeCount() const {
    return static_cast<int>(std::count_if(
        FShapes.begin(), FShapes.end(), [](const auto& s) { return s->ImageFileName().empty(); }));
}

void TPatternPuzzle::MoveSelected(int dx, int dy) {
    for (const auto& shape : FShapes)
        if (shape->Selected()) shape->Translate(dx, dy);
}

void TPatternPuzzle::SetSelectedColor(TColor32 color) {
    for (const auto& shape : FShapes)
        if (shape->Selected()) shape->SetFillColor(color);
}

void TPatternPuzzle::DeleteSelected() {
    std::erase_if(FShapes, [](const auto& s) { return s->Selected(); });
    FSelectedIndex = -1;
    FSelectedShape = nullptr;
}

void TPatternPuzzle::Clear() {
    FShapes.clear();
    FSelectedIndex = -1;
    FSelectedShape = nullptr;
}

void TPatternPuzzle::DuplicateSelected() {
    if (!FSelectedShape) return;
    std::unique_ptr<TPuzzleShape> copy = CreatePuzzleShape(
        FSelectedShape->Kind(), FSelectedShape->CanvasWidth(), FSelectedShape->CanvasHeight());
    copy->AssignShape(*FSelectedShape);
    FSelectedShape->SetSelected(false);
    copy->SetSelected(true);
    FShapes.push_back(std::move(copy));
    FSelectedIndex = ShapeCount() - 1;
    FSelectedShape = FShapes.back().get();
}

void TPatternPuzzle::SetRoundedCorner(bool rounded) {
    FRoundedCorner = rounded;
    for (const auto& shape : FShapes) shape->SetRoundedCorner(rounded);
}

void TPatternPuzzle::SetShadow(bool shadow) {
    FShadow = shadow;
    for (const auto& shape : FShapes) shape->SetShadow(shadow);
}

void TPatternPuzzle::DrawShapes(TBitmap32& target) const {
    for (const auto& shape : FShapes) shape->DrawFill(target);
}

void TPatternPuzzle::SetShapeImage(int index, const std::string& fileName) {
    if (index < 0 || index >= ShapeCount() || fileName.empty()) return;
    Shape(index).LoadImage(fileName);
}

void TPatternPuzzle::ReplaceImageFile(const std::string& oldName, const std::string& newName) {
    if (oldName == newName) return;
    for (const auto& shape : FShapes)
        if (shape->ImageFileName() == oldName) shape->LoadImage(newName);
}

void TPatternPuzzle::RemoveImageFile(const std::string& name) {
    for (const auto& shape : FShapes)
        if (shape->ImageFileName() == name) shape->ClearImage();
}

void TPatternPuzzle::RemoveAllImages() {
    for (const auto& shape : FShapes) shape->ClearImage();
}

void TPatternPuzzle::FillEmptyShapes(const std::vector<std::string>& fileNames) {
    const std::size_t n = std::min(static_cast<std::size_t>(EmptyShapeCount()), fileNames.size());
    std::size_t given = 0;
    for (const auto& shape : FShapes) {
        if (given == n) break;
        if (shape->ImageFileName().empty()) shape->LoadImage(fileNames[given++]);
    }
}

void TPatternPuzzle::SaveToStream(Bytes& stream) const {
    if (FShapes.empty()) return;
    TPatternWriter writer(stream);
    writer.WriteUInt32(kPatternMagic);
    writer.WriteInt32(kPatternVersion);
    writer.WriteInt32(ShapeCount());
    writer.WriteInt32(FCanvasWidth);
    writer.WriteInt32(FCanvasHeight);
    for (const auto& shape : FShapes) shape->SaveToStream(writer);
}

bool TPatternPuzzle::LoadFromStream(std::span<const std::uint8_t> stream, bool clearFirst) {
    if (stream.size() <= kHeaderBytes) return false;
    TPatternReader reader(stream);
    if (reader.ReadUInt32() != kPatternMagic || reader.ReadInt32() != kPatternVersion) return false;
    const std::int32_t count = reader.ReadInt32();
    const std::int32_t width = reader.ReadInt32();
    const std::int32_t height = reader.ReadInt32();
    if (count <= 0 || width <= 0 || height <= 0 ||
        static_cast<std::uint64_t>(count) * kSmallestRecordBytes > reader.Remaining())
        return false;
    // The shapes are read aside and only taken when the whole file has been read.
    std::vector<std::unique_ptr<TPuzzleShape>> shapes;
    try {
        for (std::int32_t i = 0; i < count; ++i) {
            const std::uint32_t kind = reader.ReadUInt32() & 0xFF;
            const TColor32 color = reader.ReadUInt32();
            std::unique_ptr<TPuzzleShape> shape =
                CreatePuzzleShape(static_cast<TShapeKind>(kind), width, height);
            if (!shape) return false;
            shape->LoadFromStream(reader);
            shape->SetFillColor(color);
            shape->SetScale(1, 1);
            shape->Rebuild();
            shapes.push_back(std::move(shape));
        }
    } catch (const TBadPatternData&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    SetCanvasSize(width, height);
    SelectNone();
    if (clearFirst) Clear();
    for (auto& shape : shapes) FShapes.push_back(std::move(shape));
    return true;
}

bool TPatternPuzzle::LoadFromFile(const std::string& fileName) {
    const std::optional<Bytes> bytes = ReadFileBytes(fileName, kMaxPatternFileBytes);
    if (!bytes || !LoadFromStream(*bytes, true)) return false;
    SetRoundedCorner(FRoundedCorner);
    SetShadow(FShadow);
    return true;
}

} // namespace ornell
