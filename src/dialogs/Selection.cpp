/*
 * Implements the pixel work every selection shares, with the mask deciding for each pixel whether
 * the processed or the clean copy is used. compose builds the on-screen view, commitTo writes the
 * result back into the picture, and cropTo cuts the inside pixels out over transparency.
 * insideBounds scans the mask for the tightest box around the inside pixels. The three output
 * methods do nothing until hasMask() is true, so a subclass draws into maskToDraw() before any
 * result is shown.
 */
#include "dialogs/Selection.h"

#include "raster/Parallel.h"

namespace ornell {
namespace {

// Opaque black has a blue byte of 0, so a mask filled with it starts with no pixel inside. Its
// colour bytes are also what the dimming mixes towards.
constexpr Color32 kOutside = 0xFF000000u;
// Weight of kOutside in the mix, out of 255.
constexpr int kDimming = 102;

} // namespace

// Mixes each colour byte with the same byte of kOutside at kDimming/255 in integer division and
// keeps alpha. With black, a byte p becomes p*153/255: 255 gives 153 and 100 gives 60.
Color32 DimmedOutside(Color32 pixel) {
    Color32 result = pixel & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int p = static_cast<int>((pixel >> shift) & 0xFF);
        const int c = static_cast<int>((kOutside >> shift) & 0xFF);
        result |= static_cast<Color32>((p * (255 - kDimming) + c * kDimming) / 255) << shift;
    }
    return result;
}

Selection::Selection(const Bitmap32& picture)
    : m_clean(picture)
    , m_processed(picture)
    , m_mask(picture.Width(), picture.Height(), kOutside) {
    m_clean.drawMode = DrawMode::Opaque;
    m_processed.drawMode = DrawMode::Opaque;
}

void Selection::compose(Bitmap32& view) const {
    if (!hasMask()) return;
    view.SetSizeFrom(m_clean);
    // Each row range writes only its own rows of view and reads only the const copies and the
    // mask, so the ranges can run in parallel.
    ParallelRows(view.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* row = view.ScanLine(y);
            for (int x = 0; x < view.Width(); ++x)
                row[x] =
                    inside(x, y) ? m_processed.Pixel(x, y) : DimmedOutside(m_clean.Pixel(x, y));
        }
    });
}

void Selection::commitTo(Bitmap32& picture) const {
    if (!hasMask()) return;
    // Assigning m_clean also copies its draw mode, so the caller's mode is saved and put back.
    const DrawMode mode = picture.drawMode;
    picture = m_clean;
    picture.drawMode = mode;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (inside(x, y)) picture.SetPixel(x, y, m_processed.Pixel(x, y));
}

void Selection::cropTo(Bitmap32& picture) const {
    const Rect box = Intersect(cropBox(), m_clean.BoundsRect());
    if (!hasMask() || box.IsEmpty()) return;
    // An all-zero scratch the picture's size takes only the inside pixels, and only within the
    // box, since pixels outside the box never reach the result.
    Bitmap32 scratch(m_clean.Width(), m_clean.Height(), 0);
    scratch.drawMode = DrawMode::Blend;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (inside(x, y)) scratch.SetPixel(x, y, m_processed.Pixel(x, y));
    const DrawMode mode = picture.drawMode;
    // The picture takes the box's size and is cleared. Drawing scratch shifted by the box's
    // top-left puts that corner at (0, 0): a box from (10, 20) to (110, 70) gives a 100 by 50
    // picture.
    picture.SetSize(box.Width(), box.Height());
    picture.Clear(0);
    picture.Draw(-box.left, -box.top, scratch);
    picture.drawMode = mode;
}

Rect Selection::insideBounds() const {
    // Starts inverted, with left at the width and right at 0, so the first inside pixel sets every
    // edge. Right and bottom are exclusive: inside pixels at (3, 4) and (5, 4) give {3, 4, 6, 5}.
    // With no inside pixel the box stays empty and an empty Rect is returned.
    Rect bounds{m_mask.Width(), m_mask.Height(), 0, 0};
    for (int y = 0; y < m_mask.Height(); ++y)
        for (int x = 0; x < m_mask.Width(); ++x)
            if (inside(x, y)) {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
    return bounds.IsEmpty() ? Rect{} : bounds;
}

} // namespace ornell
