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
    m_pattern.SetCanvasSize(400, 400);
    const std::pair<TRect, TColor32> rectangles[] = {
        {{3, 3, 197, 197}, 0xFFFF99C2},
        {{3, 202, 197, 396}, 0xFFB6D172},
        {{203, 3, 396, 396}, 0xFFFFDB72},
    };
    for (const auto& [rect, color] : rectangles) {
        auto shape = std::make_unique<TRectPuzzleShape>(400, 400);
        shape->SetFillColor(color);
        shape->SetDesignRect(rect);
        m_pattern.AddShape(std::move(shape));
    }
}

bool TPatternCollage::SetCanvasSide(int size, void (TPatternFrameMask::*setTiles)(int)) {
    const int tiles = m_frameMask.TilesFor(size);
    if (m_frameMask.SideFor(tiles) > kMaxCollageSide) return false;
    (m_frameMask.*setTiles)(tiles);
    m_frameMask.MakeMask();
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
    const int width = m_collage.Empty() ? kDefaultCanvasWidth : m_collage.Width();
    const int height = m_collage.Empty() ? kDefaultCanvasHeight : m_collage.Height();
    m_frameMask.SetPieces(corner, edge);
    m_frameMask.SetColumnCount(m_frameMask.TilesFor(width));
    m_frameMask.SetRowCount(m_frameMask.TilesFor(height));
    m_frameMask.MakeMask();
    Render();
}

void TPatternCollage::SetBackColor(TColor32 color) {
    m_backColor = color;
    m_backgroundMode = 0;
    Render();
}

void TPatternCollage::SetTexture(const TBitmap32& texture) {
    if (texture.Empty())
        throw std::invalid_argument(
            "[Error] TPatternPuzzleTool.SetTexture() -- The size of parameter AImage is invalid.");
    m_texture = texture;
    m_texture.drawMode = TDrawMode::dmBlend;
    m_texture.masterAlpha = 255;
    m_backgroundMode = 1;
    Render();
}

void TPatternCollage::SetRoundedCorner(bool rounded) {
    if (rounded == m_pattern.RoundedCorner()) return;
    m_pattern.SetRoundedCorner(rounded);
    Render();
}

void TPatternCollage::SetShadow(bool shadow) {
    if (shadow == m_pattern.Shadow()) return;
    m_pattern.SetShadow(shadow);
    Render();
}

bool TPatternCollage::LoadPattern(const std::string& fileName) {
    if (!IsExistingFile(fileName)) return false;
    const bool loaded = m_pattern.LoadFromFile(fileName);
    Render();
    return loaded;
}

bool TPatternCollage::LoadPattern(std::span<const std::uint8_t> data) {
    const bool loaded = m_pattern.LoadFromStream(data, true);
    m_pattern.SetRoundedCorner(m_pattern.RoundedCorner());
    m_pattern.SetShadow(m_pattern.Shadow());
    Render();
    return loaded;
}

void TPatternCollage::AddImages(const std::vector<std::string>& fileNames) {
    m_pattern.FillEmptyShapes(fileNames);
    Render();
}

void TPatternCollage::ReloadImages(const std::vector<std::string>& fileNames) {
    const int n = std::min(m_pattern.ShapeCount(), static_cast<int>(fileNames.size()));
    for (int i = 0; i < n; ++i) m_pattern.SetShapeImage(i, fileNames[static_cast<std::size_t>(i)]);
    Render();
}

void TPatternCollage::SetSelectedImage(const std::string& fileName) {
    if (!m_pattern.SelectedShape()) return;
    m_pattern.SelectedShape()->LoadImage(fileName);
    Render();
}

void TPatternCollage::ReplaceImageFile(const std::string& oldName, const std::string& newName) {
    m_pattern.ReplaceImageFile(oldName, newName);
    Render();
}

void TPatternCollage::RemoveImageFile(const std::string& name) {
    m_pattern.RemoveImageFile(name);
    Render();
}

void TPatternCollage::FlipSelectedImage(bool horizontal) {
    TPuzzleShape* shape = m_pattern.SelectedShape();
    if (!shape || !shape->Image()) return;
    FlipBitmap(*shape->Image(), horizontal ? kFlipHorizontal : kFlipVertical);
    Render();
}

void TPatternCollage::RotateSelectedImage(bool clockwise) {
    TPuzzleShape* shape = m_pattern.SelectedShape();
    if (!shape || !shape->Image()) return;
    const TBitmap32 turned = RotateQuarterTurn(*shape->Image(), clockwise);
    shape->SetImage(&turned);
    Render();
}

void TPatternCollage::DeleteSelectedImage() {
    if (!m_pattern.SelectedShape()) return;
    m_pattern.SelectedShape()->ClearImage();
    Render();
}

void TPatternCollage::ClearImages() {
    if (m_pattern.ShapeCount() == 0) return;
    m_pattern.RemoveAllImages();
    Render();
}

void TPatternCollage::SetSelectedRegion(const TRect& region) {
    if (!m_pattern.SelectedShape()) return;
    m_pattern.SelectedShape()->SetSourceRegion(region);
    Render();
}

void TPatternCollage::SwapImages(int from, int to) {
    const int count = m_pattern.ShapeCount();
    if (count < 2 || from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    m_pattern.Shape(from).SwapImage(m_pattern.Shape(to));
}

TPoint TPatternCollage::PatternOffset() const {
    return {m_frameMask.InnerRect().left, m_frameMask.InnerRect().top};
}

void TPatternCollage::RenderBackground() {
    const TBitmap32& mask = m_frameMask.Mask();
    m_collage.SetSize(mask.Width(), mask.Height());
    m_collage.drawMode = TDrawMode::dmBlend;
    if (m_backgroundMode == 0) {
        m_collage.Clear(m_backColor);
        return;
    }
    m_collage.Clear(0);
    for (int y = 0; y < m_collage.Height(); y += m_texture.Height())
        for (int x = 0; x < m_collage.Width(); x += m_texture.Width()) m_collage.Draw(x, y, m_texture);
}

// The frame tints the background where it is opaque (the white inside leaves it as it
// is); everywhere else the collage takes the frame's alpha with black colour.
void TPatternCollage::CutToFrame() {
    const TBitmap32& mask = m_frameMask.Mask();
    ParallelRows(m_collage.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            TColor32* row = m_collage.ScanLine(y);
            const TColor32* frame = mask.ScanLine(y);
            for (int x = 0; x < m_collage.Width(); ++x) {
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
    if (m_frameMask.Mask().Empty()) return;
    RenderBackground();
    CutToFrame();
    TBitmap32 softened = m_collage;
    BoxBlur(softened, 1, 3);
    softened.drawMode = TDrawMode::dmBlend;
    softened.masterAlpha = 255;
    m_collage.Draw(0, 0, softened);
    const TRect& inner = m_frameMask.InnerRect();
    m_pattern.RenderAt(inner.Width(), inner.Height());
    if (inner.Width() >= 1 && inner.Height() >= 1)
        m_collage.Draw(inner.left, inner.top, m_pattern.Output());
}

} // namespace ornell
