#include "collage/PatternCollage.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PictureFiles.h"
#include "raster/BoxBlur.h"
#include "raster/Parallel.h"
#include "raster/PixelOperations.h"
#include "raster/Rotate.h"

#include <stdexcept>

namespace ornell {

namespace {

constexpr int kDefaultCanvasWidth = 1024;
constexpr int kDefaultCanvasHeight = 768;

} // namespace

TPatternCollage::TPatternCollage() {
    FPattern.SetCanvasSize(400, 400);
    const std::pair<TRect, TColor32> rectangles[] = {
        {{3, 3, 197, 197}, 0xFFFF99C2},
        {{3, 202, 197, 396}, 0xFFB6D172},
        {{203, 3, 396, 396}, 0xFFFFDB72},
    };
    for (const auto& [rect, color] : rectangles) {
        auto shape = std::make_unique<TRectPuzzleShape>(400, 400);
        shape->SetFillColor(color);
        shape->SetDesignRect(rect);
        FPattern.AddShape(std::move(shape));
    }
}

bool TPatternCollage::SetCanvasSide(int size, void (TPatternFrameMask::*setTiles)(int)) {
    const int tiles = FFrameMask.TilesFor(size);
    if (FFrameMask.SideFor(tiles) > kMaxCollageSide) return false;
    (FFrameMask.*setTiles)(tiles);
    FFrameMask.MakeMask();
    Render();
    return true;
}

bool TPatternCollage::SetCanvasWidth(int width) {
    return SetCanvasSide(width, &TPatternFrameMask::SetColumnCount);
}

bool TPatternCollage::SetCanvasHeight(int height) {
    return SetCanvasSide(height, &TPatternFrameMask::SetRowCount);
}

void TPatternCollage::SetFrame(const TBitmap32* corner, const TBitmap32* edge) {
    const int width = FCollage.Empty() ? kDefaultCanvasWidth : FCollage.Width();
    const int height = FCollage.Empty() ? kDefaultCanvasHeight : FCollage.Height();
    FFrameMask.SetPieces(corner, edge);
    FFrameMask.SetColumnCount(FFrameMask.TilesFor(width));
    FFrameMask.SetRowCount(FFrameMask.TilesFor(height));
    FFrameMask.MakeMask();
    Render();
}

void TPatternCollage::SetBackColor(TColor32 color) {
    FBackColor = color;
    FBackgroundMode = 0;
    Render();
}

void TPatternCollage::SetTexture(const TBitmap32& texture) {
    if (texture.Empty())
        throw std::invalid_argument(
            "[Error] TPatternPuzzleTool.SetTexture() -- The size of parameter AImage is invalid.");
    FTexture = texture;
    FTexture.DrawMode = TDrawMode::dmBlend;
    FTexture.MasterAlpha = 255;
    FBackgroundMode = 1;
    Render();
}

void TPatternCollage::SetRoundedCorner(bool rounded) {
    if (rounded == FPattern.RoundedCorner()) return;
    FPattern.SetRoundedCorner(rounded);
    Render();
}

void TPatternCollage::SetShadow(bool shadow) {
    if (shadow == FPattern.Shadow()) return;
    FPattern.SetShadow(shadow);
    Render();
}

bool TPatternCollage::LoadPattern(const std::string& fileName) {
    if (!IsExistingFile(fileName)) return false;
    const bool loaded = FPattern.LoadFromFile(fileName);
    Render();
    return loaded;
}

bool TPatternCollage::LoadPattern(std::span<const std::uint8_t> data) {
    const bool loaded = FPattern.LoadFromStream(data, true);
    FPattern.SetRoundedCorner(FPattern.RoundedCorner());
    FPattern.SetShadow(FPattern.Shadow());
    Render();
    return loaded;
}

void TPatternCollage::AddImages(const std::vector<std::string>& fileNames) {
    FPattern.FillEmptyShapes(fileNames);
    Render();
}

void TPatternCollage::ReloadImages(const std::vector<std::string>& fileNames) {
    const int n = std::min(FPattern.ShapeCount(), static_cast<int>(fileNames.size()));
    for (int i = 0; i < n; ++i) FPattern.SetShapeImage(i, fileNames[static_cast<std::size_t>(i)]);
    Render();
}

void TPatternCollage::SetSelectedImage(const std::string& fileName) {
    if (!FPattern.SelectedShape()) return;
    FPattern.SelectedShape()->LoadImage(fileName);
    Render();
}

void TPatternCollage::ReplaceImageFile(const std::string& oldName, const std::string& newName) {
    FPattern.ReplaceImageFile(oldName, newName);
    Render();
}

void TPatternCollage::RemoveImageFile(const std::string& name) {
    FPattern.RemoveImageFile(name);
    Render();
}

void TPatternCollage::FlipSelectedImage(bool horizontal) {
    TPuzzleShape* shape = FPattern.SelectedShape();
    if (!shape || !shape->Image()) return;
    FlipBitmap(*shape->Image(), horizontal ? kFlipHorizontal : kFlipVertical);
    Render();
}

void TPatternCollage::RotateSelectedImage(bool clockwise) {
    TPuzzleShape* shape = FPattern.SelectedShape();
    if (!shape || !shape->Image()) return;
    const TBitmap32 turned = RotateQuarterTurn(*shape->Image(), clockwise);
    shape->SetImage(&turned);
    Render();
}

void TPatternCollage::DeleteSelectedImage() {
    if (!FPattern.SelectedShape()) return;
    FPattern.SelectedShape()->ClearImage();
    Render();
}

void TPatternCollage::ClearImages() {
    if (FPattern.ShapeCount() == 0) return;
    FPattern.RemoveAllImages();
    Render();
}

void TPatternCollage::SetSelectedRegion(const TRect& region) {
    if (!FPattern.SelectedShape()) return;
    FPattern.SelectedShape()->SetSourceRegion(region);
    Render();
}

void TPatternCollage::SwapImages(int from, int to) {
    const int count = FPattern.ShapeCount();
    if (count < 2 || from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    FPattern.Shape(from).SwapImage(FPattern.Shape(to));
}

TPoint TPatternCollage::PatternOffset() const {
    return {FFrameMask.InnerRect().Left, FFrameMask.InnerRect().Top};
}

void TPatternCollage::RenderBackground() {
    const TBitmap32& mask = FFrameMask.Mask();
    FCollage.SetSize(mask.Width(), mask.Height());
    FCollage.DrawMode = TDrawMode::dmBlend;
    if (FBackgroundMode == 0) {
        FCollage.Clear(FBackColor);
        return;
    }
    FCollage.Clear(0);
    for (int y = 0; y < FCollage.Height(); y += FTexture.Height())
        for (int x = 0; x < FCollage.Width(); x += FTexture.Width()) FCollage.Draw(x, y, FTexture);
}

// The frame tints the background where it is opaque (the white inside leaves it as it
// is); everywhere else the collage takes the frame's alpha with black colour.
void TPatternCollage::CutToFrame() {
    const TBitmap32& mask = FFrameMask.Mask();
    ParallelRows(FCollage.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            TColor32* row = FCollage.ScanLine(y);
            const TColor32* frame = mask.ScanLine(y);
            for (int x = 0; x < FCollage.Width(); ++x) {
                const TColor32 m = frame[x], c = row[x];
                const int alpha = AlphaComponent(m);
                row[x] = alpha == 255 ? Color32(RedComponent(m) * RedComponent(c) / 255,
                                                GreenComponent(m) * GreenComponent(c) / 255,
                                                BlueComponent(m) * BlueComponent(c) / 255)
                                      : Color32(0, 0, 0, alpha);
            }
        }
    });
}

void TPatternCollage::Render() {
    if (FFrameMask.Mask().Empty()) return;
    RenderBackground();
    CutToFrame();
    TBitmap32 softened = FCollage;
    BoxBlur(softened, 1, 3);
    softened.DrawMode = TDrawMode::dmBlend;
    softened.MasterAlpha = 255;
    FCollage.Draw(0, 0, softened);
    const TRect& inner = FFrameMask.InnerRect();
    FPattern.RenderAt(inner.Width(), inner.Height());
    if (inner.Width() >= 1 && inner.Height() >= 1)
        FCollage.Draw(inner.Left, inner.Top, FPattern.Output());
}

} // namespace ornell
