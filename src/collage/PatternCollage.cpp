/*
 * Builds the pattern collage picture. A background colour or tiled texture is cut to a frame mask,
 * a box-blurred copy is blended over it, and the pattern is rendered into the frame's inner
 * rectangle. The canvas size comes from one of two sources: the frame mask's tile counts, or an
 * exact mask cut out of a frame rounded up to whole tiles. An empty m_exactMask selects tile mode.
 * Operations that change the picture call Render, which does nothing while the canvas mask is
 * empty.
 */
#include "collage/PatternCollage.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PictureFiles.h"
#include "raster/BoxBlur.h"
#include "raster/Parallel.h"
#include "raster/PixelOperations.h"
#include "raster/Rotate.h"

#include <algorithm>
#include <stdexcept>

namespace ornell {

namespace {

// The canvas size used when a frame is applied before anything has been rendered.
constexpr int kDefaultCanvasWidth = 1024;
constexpr int kDefaultCanvasHeight = 768;
// The pattern lies this far inside the frame's edges.
constexpr int kInnerMargin = 25;

// The mask cut to width x height by leaving out a strip in the middle of each side.
Bitmap32 CutMiddle(const Bitmap32& mask, int width, int height) {
    // The mask must be at least width x height; it is always made from tiles that cover the size.
    // For example, with a mask 120 wide and a width of 100, left = 50 and right = 50: columns
    // 0..49 and 70..119 are kept, and the middle 20 are dropped.
    Bitmap32 cut(width, height);
    const int left = width / 2, right = width - left, top = height / 2;
    for (int y = 0; y < height; ++y) {
        // Rows above top come from the mask's top; the rest are counted from its bottom. For
        // example, with height 100 and mask height 120, y = 50 reads row 70 and y = 99 reads row
        // 119.
        const Color32* from = mask.ScanLine(y < top ? y : mask.Height() - (height - y));
        Color32* to = cut.ScanLine(y);
        std::copy(from, from + left, to);
        std::copy(from + mask.Width() - right, from + mask.Width(), to + left);
    }
    return cut;
}

} // namespace

PatternCollage::PatternCollage() {
    m_pattern.SetCanvasSize(400, 400);
    // Two squares stacked on the left and one tall rectangle on the right, each inside a 3-pixel
    // border.
    const std::pair<Rect, Color32> rectangles[] = {
        {{3, 3, 197, 197}, 0xFFFF99C2},
        {{3, 202, 197, 396}, 0xFFB6D172},
        {{203, 3, 396, 396}, 0xFFFFDB72},
    };
    for (const auto& [rect, color] : rectangles) {
        auto shape = std::make_unique<RectPuzzleShape>(400, 400);
        shape->SetFillColor(color);
        shape->SetDesignRect(rect);
        m_pattern.AddShape(std::move(shape));
    }
}

bool PatternCollage::SetCanvasSide(int size, void (PatternFrameMask::*setTiles)(int)) {
    // The requested size is rounded up to whole tiles. If the rounded side exceeds the limit, the
    // call returns false before anything changes.
    const int tiles = m_frameMask.TilesFor(size);
    if (m_frameMask.SideFor(tiles) > kMaxCollageSide) return false;
    // When leaving exact mode, both tile counts are first taken from the exact size, so the side
    // that is not being set stays near its size. Then the exact mask is dropped, which returns the
    // canvas to tile mode.
    if (!m_exactMask.Empty()) {
        // The other side keeps the size it had.
        m_frameMask.SetColumnCount(m_frameMask.TilesFor(m_exactMask.Width()));
        m_frameMask.SetRowCount(m_frameMask.TilesFor(m_exactMask.Height()));
        m_exactMask = Bitmap32();
    }
    (m_frameMask.*setTiles)(tiles);
    m_frameMask.MakeMask();
    Render();
    return true;
}

int PatternCollage::MinimumExactSide() const {
    // The second bound is 2 x 25 + 1 = 51, so the inner rectangle keeps at least one pixel each
    // way inside the margins.
    return std::max(static_cast<int>(m_frameMask.SideFor(0)), 2 * kInnerMargin + 1);
}

bool PatternCollage::SetExactCanvasSize(int width, int height) {
    const int least = MinimumExactSide();
    if (width < least || height < least || width > kMaxCollageSide || height > kMaxCollageSide)
        return false;
    // The mask is only built after the range check, so a refused size changes nothing.
    MakeExactMask(width, height);
    Render();
    return true;
}

void PatternCollage::MakeExactMask(int width, int height) {
    m_frameMask.SetColumnCount(m_frameMask.TilesFor(width));
    m_frameMask.SetRowCount(m_frameMask.TilesFor(height));
    m_frameMask.MakeMask();
    m_exactMask = CutMiddle(m_frameMask.Mask(), width, height);
}

const Bitmap32& PatternCollage::CanvasMask() const {
    return m_exactMask.Empty() ? m_frameMask.Mask() : m_exactMask;
}

Rect PatternCollage::CanvasInnerRect() const {
    // In exact mode the margin is fixed. For example, a 300 x 200 canvas gives an inner rectangle
    // of {25, 25, 275, 175}.
    if (m_exactMask.Empty()) return m_frameMask.InnerRect();
    return {kInnerMargin, kInnerMargin, m_exactMask.Width() - kInnerMargin,
            m_exactMask.Height() - kInnerMargin};
}

bool PatternCollage::SetCanvasWidth(int width) {
    return SetCanvasSide(width, &PatternFrameMask::SetColumnCount);
}

bool PatternCollage::SetCanvasHeight(int height) {
    return SetCanvasSide(height, &PatternFrameMask::SetRowCount);
}

void PatternCollage::SetFrame(const Bitmap32* corner, const Bitmap32* edge) {
    // Pieces that cannot make a frame leave the current one as it was.
    PatternFrameMask previousMask = m_frameMask;
    Bitmap32 previousExact = m_exactMask;
    try {
        ApplyFrame(corner, edge);
    } catch (...) {
        m_frameMask = std::move(previousMask);
        m_exactMask = std::move(previousExact);
        throw;
    }
}

void PatternCollage::ApplyFrame(const Bitmap32* corner, const Bitmap32* edge) {
    // The current canvas size, or the 1024 x 768 default while nothing has been rendered yet.
    const int width = m_collage.Empty() ? kDefaultCanvasWidth : m_collage.Width();
    const int height = m_collage.Empty() ? kDefaultCanvasHeight : m_collage.Height();
    m_frameMask.SetPieces(corner, edge);
    // Exact mode survives only while its size still meets the minimum for the new pieces.
    // Otherwise the canvas falls back to whole tiles covering the current size.
    if (!m_exactMask.Empty() && m_exactMask.Width() >= MinimumExactSide() &&
        m_exactMask.Height() >= MinimumExactSide()) {
        MakeExactMask(m_exactMask.Width(), m_exactMask.Height());
        Render();
        return;
    }
    m_exactMask = Bitmap32();
    m_frameMask.SetColumnCount(m_frameMask.TilesFor(width));
    m_frameMask.SetRowCount(m_frameMask.TilesFor(height));
    m_frameMask.MakeMask();
    Render();
}

void PatternCollage::SetBackColor(Color32 color) {
    m_backColor = color;
    // The texture is kept, so only the mode changes.
    m_backgroundMode = 0;
    Render();
}

void PatternCollage::SetTexture(const Bitmap32& texture) {
    if (texture.Empty())
        throw std::invalid_argument(
            "[Error] TPatternPuzzleTool.SetTexture() -- The size of parameter AImage is invalid.");
    m_texture = texture;
    m_texture.drawMode = DrawMode::Blend;
    // Full master alpha, so the texture is drawn with its own alpha alone.
    m_texture.masterAlpha = 255;
    m_backgroundMode = 1;
    Render();
}

void PatternCollage::SetRoundedCorner(bool rounded) {
    // An unchanged value returns without rendering.
    if (rounded == m_pattern.RoundedCorner()) return;
    m_pattern.SetRoundedCorner(rounded);
    Render();
}

void PatternCollage::SetShadow(bool shadow) {
    if (shadow == m_pattern.Shadow()) return;
    m_pattern.SetShadow(shadow);
    Render();
}

bool PatternCollage::LoadPattern(const std::string& fileName) {
    // A missing file returns false without rendering. A file that exists renders again even when
    // it fails to load.
    if (!IsExistingFile(fileName)) return false;
    const bool loaded = m_pattern.LoadFromFile(fileName);
    Render();
    return loaded;
}

bool PatternCollage::LoadPattern(std::span<const std::uint8_t> data) {
    const bool loaded = m_pattern.LoadFromStream(data, true);
    m_pattern.SetRoundedCorner(m_pattern.RoundedCorner());
    m_pattern.SetShadow(m_pattern.Shadow());
    Render();
    return loaded;
}

void PatternCollage::AddImages(const std::vector<std::string>& fileNames) {
    m_pattern.FillEmptyShapes(fileNames);
    Render();
}

void PatternCollage::ReloadImages(const std::vector<std::string>& fileNames) {
    // Only the first min(shapes, names) shapes get new pictures. Extra names are ignored, and
    // extra shapes keep theirs.
    const int n = std::min(m_pattern.ShapeCount(), static_cast<int>(fileNames.size()));
    for (int i = 0; i < n; ++i) m_pattern.SetShapeImage(i, fileNames[static_cast<std::size_t>(i)]);
    Render();
}

void PatternCollage::SetSelectedImage(const std::string& fileName) {
    if (!m_pattern.SelectedShape()) return;
    m_pattern.SelectedShape()->LoadImage(fileName);
    Render();
}

void PatternCollage::ReplaceImageFile(const std::string& oldName, const std::string& newName) {
    m_pattern.ReplaceImageFile(oldName, newName);
    Render();
}

void PatternCollage::RemoveImageFile(const std::string& name) {
    m_pattern.RemoveImageFile(name);
    Render();
}

void PatternCollage::FlipSelectedImage(bool horizontal) {
    PuzzleShape* shape = m_pattern.SelectedShape();
    if (!shape || !shape->Image()) return;
    FlipBitmap(*shape->Image(), horizontal ? kFlipHorizontal : kFlipVertical);
    Render();
}

void PatternCollage::RotateSelectedImage(bool clockwise) {
    PuzzleShape* shape = m_pattern.SelectedShape();
    if (!shape || !shape->Image()) return;
    // The turned picture lives in this local until SetImage has taken it.
    const Bitmap32 turned = RotateQuarterTurn(*shape->Image(), clockwise);
    shape->SetImage(&turned);
    Render();
}

void PatternCollage::DeleteSelectedImage() {
    if (!m_pattern.SelectedShape()) return;
    m_pattern.SelectedShape()->ClearImage();
    Render();
}

void PatternCollage::ClearImages() {
    if (m_pattern.ShapeCount() == 0) return;
    m_pattern.RemoveAllImages();
    Render();
}

void PatternCollage::SetSelectedRegion(const Rect& region) {
    if (!m_pattern.SelectedShape()) return;
    m_pattern.SelectedShape()->SetSourceRegion(region);
    Render();
}

void PatternCollage::SwapImages(int from, int to) {
    const int count = m_pattern.ShapeCount();
    if (count < 2 || from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    // This does not render; the caller must call Render to see the exchange.
    m_pattern.Shape(from).SwapImage(m_pattern.Shape(to));
}

Point PatternCollage::PatternOffset() const {
    const Rect inner = CanvasInnerRect();
    return {inner.left, inner.top};
}

void PatternCollage::RenderBackground() {
    const Bitmap32& mask = CanvasMask();
    m_collage.SetSize(mask.Width(), mask.Height());
    m_collage.drawMode = DrawMode::Blend;
    if (m_backgroundMode == 0) {
        m_collage.Clear(m_backColor);
        return;
    }
    m_collage.Clear(0);
    // Tiles start at the origin and step by the texture's size. Mode 1 is only set after a
    // non-empty texture has been stored, so the steps are never zero.
    for (int y = 0; y < m_collage.Height(); y += m_texture.Height())
        for (int x = 0; x < m_collage.Width(); x += m_texture.Width())
            m_collage.Draw(x, y, m_texture);
}

// The frame tints the background where it is opaque (the white inside leaves it as it
// is); everywhere else the collage takes the frame's alpha with black colour.
void PatternCollage::CutToFrame() {
    // The mask has the collage's size because RenderBackground sized the collage from the same
    // mask.
    const Bitmap32& mask = CanvasMask();
    // Each task writes only the rows in its own range [first, last), so the tasks never share a
    // pixel.
    ParallelRows(m_collage.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* row = m_collage.ScanLine(y);
            const Color32* frame = mask.ScanLine(y);
            for (int x = 0; x < m_collage.Width(); ++x) {
                const Color32 m = frame[x], c = row[x];
                const int alpha = AlphaComponent(m);
                // For example, an opaque mask red of 128 over a background red of 200 gives 128 x
                // 200 / 255 = 100. A mask channel of 255 keeps the background's value.
                row[x] = alpha == 255 ? Rgba(RedComponent(m) * RedComponent(c) / 255,
                                             GreenComponent(m) * GreenComponent(c) / 255,
                                             BlueComponent(m) * BlueComponent(c) / 255)
                                      : Rgba(0, 0, 0, alpha);
            }
        }
    });
}

void PatternCollage::Render() {
    if (CanvasMask().Empty()) return;
    RenderBackground();
    CutToFrame();
    // A blurred copy is blended over the sharp picture, which softens the frame's cut edges.
    Bitmap32 softened = m_collage;
    BoxBlur(softened, 1, 3);
    softened.drawMode = DrawMode::Blend;
    softened.masterAlpha = 255;
    m_collage.Draw(0, 0, softened);
    const Rect inner = CanvasInnerRect();
    // The pattern is rendered at the inner size every time, but it is drawn only when that
    // rectangle has area.
    m_pattern.RenderAt(inner.Width(), inner.Height());
    if (inner.Width() >= 1 && inner.Height() >= 1)
        m_collage.Draw(inner.left, inner.top, m_pattern.Output());
}

} // namespace ornell
