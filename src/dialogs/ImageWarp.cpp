/*
 * Keeps one 16.16 fixed-point displacement per pixel and redraws the working picture from it. A
 * stroke is press(), then any number of moveTo() or repeatStamp() calls, then release(). Each
 * stamp saves the tiles it reaches to the stroke's undo record, adds the brush mesh into the field
 * and redraws only its clipped square. setScale(), undo() and reset() redraw from the same field,
 * and each changing call returns what it redrew.
 */
#include "dialogs/ImageWarp.h"

#include "dialogs/BrushMask.h"
#include "raster/Parallel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ornell {
namespace {

// 1.0 in 16.16 fixed point: field and mesh values are pixels times 65536.
constexpr std::int64_t kOne = 65536;
// Below this many pixels a part is drawn on the calling thread: a stamp is done before
// threads would have started.
constexpr std::int64_t kParallelPixels = std::int64_t{1} << 18;

std::int32_t Saturated(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The picture as the warp reads it: the outermost pixels transparent, their colour kept.
Bitmap32 WarpSource(const Bitmap32& picture) {
    Bitmap32 source = picture;
    if (source.Empty()) return source;
    const int w = source.Width();
    const int h = source.Height();
    for (int x = 0; x < w; ++x) {
        source.SetPixel(x, 0, SetAlpha(source.Pixel(x, 0), 0));
        source.SetPixel(x, h - 1, SetAlpha(source.Pixel(x, h - 1), 0));
    }
    for (int y = 0; y < h; ++y) {
        source.SetPixel(0, y, SetAlpha(source.Pixel(0, y), 0));
        source.SetPixel(w - 1, y, SetAlpha(source.Pixel(w - 1, y), 0));
    }
    return source;
}

// Example: a 0, b 65536 (one pixel) and fraction 32768 give 32768, half a pixel.
std::int64_t Lerp(std::int64_t a, std::int64_t b, std::int64_t fraction) {
    return a + (((b - a) * fraction) >> 16);
}

} // namespace

// m_mesh reads m_settings, which is declared earlier and so already holds the defaults; m_original
// stays unchanged for reset().
ImageWarp::ImageWarp(Bitmap32& picture)
    : m_original(picture)
    , m_source(WarpSource(picture))
    , m_picture(picture)
    , m_field(picture.PixelCount())
    , m_mesh(MakeWarpMesh(m_settings)) {}

void ImageWarp::setBrush(const WarpBrushSettings& settings) {
    m_settings = settings;
    m_settings.size =
        std::clamp(settings.size, WarpBrushSettings::kMinSize, WarpBrushSettings::kMaxSize);
    m_mesh = MakeWarpMesh(m_settings);
}

// Only displaced pixels are redrawn, because a zero vector gives (x·65536 + 32768) >> 16 = x at
// any scale.
Rect ImageWarp::setScale(int percent) {
    percent = std::clamp(percent, kMinScale, kMaxScale);
    if (percent == m_scale) return {};
    m_scale = percent;
    const Rect area = displacedBounds();
    render(area);
    m_dirty = Union(m_dirty, area);
    return area;
}

// Starts a stroke without stamping. The record is null when no scratch file could be made; the
// stroke then draws but is not kept for undo. m_last is the press's stamp corner, so a first move
// to the same point drags by zero.
void ImageWarp::press(int x, int y) {
    if (m_drawing) return;
    m_stroke = WarpUndoRecord::create(m_picture.Width(), m_picture.Height(), m_scale);
    m_last = {x - m_mesh.size / 2, y - m_mesh.size / 2};
    m_drag = {};
    m_drawing = true;
}

Rect ImageWarp::moveTo(int x, int y) {
    if (!m_drawing) return {};
    return stampAtCorner(x - m_mesh.size / 2, y - m_mesh.size / 2);
}

// With the warp tool the drag here is 0, so each repeat halves the smoothed drag.
Rect ImageWarp::repeatStamp() {
    if (!m_drawing) return {};
    return stampAtCorner(m_last.x, m_last.y);
}

// A record with no tile saved, or with a failed write, is dropped instead of kept.
void ImageWarp::release() {
    if (!m_drawing) return;
    m_drawing = false;
    if (!m_stroke) return;
    m_stroke->finish();
    if (!m_stroke->empty() && !m_stroke->failed()) m_undo.push_back(std::move(m_stroke));
    m_stroke.reset();
}

Rect ImageWarp::stampAtCorner(int left, int top) {
    WarpVector factor{static_cast<std::int32_t>(kOne), static_cast<std::int32_t>(kOne)};
    // Warp example: the previous corner is at x 10, this one at 14, and m_drag.x is 0. Then (10 −
    // 14)·65536 / 2 = −131072, so the mesh weights are scaled by −2 pixels and each pixel then
    // shows the source two pixels to its left, which moves the content along the drag. Other tools
    // use a factor of 1.0, the mesh as built.
    if (m_settings.tool == WarpTool::Warp) {
        // The drag, smoothed with the one before.
        m_drag.x =
            Saturated(std::llrint((static_cast<double>((m_last.x - left) * kOne) + m_drag.x) / 2));
        m_drag.y =
            Saturated(std::llrint((static_cast<double>((m_last.y - top) * kOne) + m_drag.y) / 2));
        factor = m_drag;
    }
    m_last = {left, top};
    const int size = m_mesh.size;
    const Rect area = Intersect({left, top, left + size, top + size}, m_picture.BoundsRect());
    if (area.IsEmpty()) return {};
    // Saved before the field changes, so the record holds the state from before this stroke.
    if (m_stroke) m_stroke->save(area, m_picture, m_field);

    const int width = area.Width();
    // New vectors go to m_scratch first. Writing straight into m_field would let later pixels of
    // the same stamp read vectors this stamp had already changed.
    m_scratch.resize(static_cast<std::size_t>(width) * area.Height());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // The mesh index is relative to the unclipped stamp corner with stride size, since
            // area may be clipped on any side.
            const std::size_t i = static_cast<std::size_t>(y - top) * size + (x - left);
            const std::int64_t mx = (std::int64_t{m_mesh.x[i]} * factor.x) >> 16;
            const std::int64_t my = (std::int64_t{m_mesh.y[i]} * factor.y) >> 16;
            // The old field is read at the displaced point and the mesh is added to it, so at
            // scale 100 pixel x now shows what x + m showed before: strokes compose rather than
            // simply add.
            const WarpVector old = interpolated(x * kOne + mx, y * kOne + my);
            m_scratch[static_cast<std::size_t>(y - area.top) * width + (x - area.left)] = {
                Saturated(old.x + mx), Saturated(old.y + my)};
        }
    }
    const int fieldWidth = m_picture.Width();
    for (int y = area.top; y < area.bottom; ++y)
        std::copy_n(m_scratch.data() + static_cast<std::size_t>(y - area.top) * width, width,
                    m_field.data() + static_cast<std::size_t>(y) * fieldWidth + area.left);
    render(area);
    m_dirty = Union(m_dirty, area);
    return area;
}

// Example: x 2.5 px (163840) gives left 2 and fx 32768, halfway between field(2) and field(3).
// Past the last column right equals left, so points outside the picture read the edge vector.
WarpVector ImageWarp::interpolated(std::int64_t x, std::int64_t y) const {
    const int width = m_picture.Width();
    const int height = m_picture.Height();
    x = std::clamp<std::int64_t>(x, 0, (width - 1) * kOne);
    y = std::clamp<std::int64_t>(y, 0, (height - 1) * kOne);
    const int left = static_cast<int>(x >> 16);
    const int top = static_cast<int>(y >> 16);
    const int right = std::min(left + 1, width - 1);
    const int bottom = std::min(top + 1, height - 1);
    const std::int64_t fx = x & 0xFFFF;
    const std::int64_t fy = y & 0xFFFF;
    const WarpVector a = fieldAt(left, top);
    const WarpVector b = fieldAt(right, top);
    const WarpVector c = fieldAt(left, bottom);
    const WarpVector d = fieldAt(right, bottom);
    return {Saturated(Lerp(Lerp(a.x, b.x, fx), Lerp(c.x, d.x, fx), fy)),
            Saturated(Lerp(Lerp(a.y, b.y, fx), Lerp(c.y, d.y, fx), fy))};
}

// 100 percent becomes 65536. The source pixel is rounded by adding half a pixel before the shift:
// x 10 with a field of 1.5 px (98304) gives (655360 + 98304 + 32768) >> 16 = 12. Each row writes
// only its own scanline, so rows can run in parallel.
void ImageWarp::render(const Rect& area) {
    if (area.IsEmpty()) return;
    const std::int64_t scale = std::llrint(m_scale * static_cast<double>(kOne) / 100);
    const int width = m_source.Width();
    const int height = m_source.Height();
    auto rows = [&](int first, int last) {
        for (int y = area.top + first; y < area.top + last; ++y) {
            Color32* out = m_picture.ScanLine(y);
            const WarpVector* field = m_field.data() + static_cast<std::size_t>(y) * width;
            for (int x = area.left; x < area.right; ++x) {
                const std::int64_t sx = (x * kOne + ((field[x].x * scale) >> 16) + kOne / 2) >> 16;
                const std::int64_t sy = (y * kOne + ((field[x].y * scale) >> 16) + kOne / 2) >> 16;
                out[x] = sx >= 0 && sy >= 0 && sx < width && sy < height
                             ? m_source.Pixel(static_cast<int>(sx), static_cast<int>(sy))
                             : 0;
            }
        }
    };
    if (std::int64_t{area.Width()} * area.Height() < kParallelPixels)
        rows(0, area.Height());
    else
        ParallelRows(area.Height(), rows);
}

// Returns the union of the spans from the first non-zero vector to one past the last in each row.
// It is empty when the whole field is zero, and it scans the whole field.
Rect ImageWarp::displacedBounds() const {
    Rect bounds;
    const int width = m_picture.Width();
    for (int y = 0; y < m_picture.Height(); ++y) {
        const WarpVector* row = m_field.data() + static_cast<std::size_t>(y) * width;
        const auto displaced = [](const WarpVector& v) { return v.x != 0 || v.y != 0; };
        const WarpVector* first = std::find_if(row, row + width, displaced);
        if (first == row + width) continue;
        const auto last = std::find_if(std::make_reverse_iterator(row + width),
                                       std::make_reverse_iterator(row), displaced);
        const int left = static_cast<int>(first - row);
        const int right = static_cast<int>(last.base() - row);
        bounds = Union(bounds, {left, y, right, y + 1});
    }
    return bounds;
}

// The record is popped whether or not restore succeeds; a failed restore returns an empty
// rectangle.
Rect ImageWarp::undo() {
    if (m_undo.empty()) return {};
    const std::unique_ptr<WarpUndoRecord> record = std::move(m_undo.back());
    m_undo.pop_back();
    const Rect restored = record->restore(m_picture, m_field);
    // The picture was drawn at another scale then: draw its part at this one.
    if (record->scale() != m_scale) render(restored);
    return restored;
}

// Also drops the record of a stroke in progress, so its remaining stamps draw without undo.
Rect ImageWarp::reset() {
    dropUndo();
    std::fill(m_field.begin(), m_field.end(), WarpVector{});
    m_picture = m_original;
    m_scale = 100;
    m_dirty = {};
    return m_picture.BoundsRect();
}

void ImageWarp::dropUndo() {
    m_undo.clear();
    m_stroke.reset();
}

std::vector<QString> ImageWarp::undoFiles() const {
    std::vector<QString> files;
    for (const auto& record : m_undo) files.push_back(record->fileName());
    if (m_stroke) files.push_back(m_stroke->fileName());
    return files;
}

} // namespace ornell
