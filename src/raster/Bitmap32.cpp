/*
 * Allocates, fills and combines bitmaps: SetSize checks the size and reallocates, FillRect and the
 * line helpers clip to the bounds, and Draw and DrawStretched clip and then hand each row to
 * CombineRow, which copies or blends it by the source's draw mode.
 */
#include "raster/Bitmap32.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ornell {

Bitmap32::Bitmap32(int width, int height) {
    SetSize(width, height);
}

Bitmap32::Bitmap32(int width, int height, Color32 fill) {
    SetSize(width, height);
    Clear(fill);
}

void Bitmap32::SetSize(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("Bitmap32::SetSize: negative size " + std::to_string(width) +
                                    " x " + std::to_string(height));
    // The product is taken in 64 bits, so a size such as 65536 x 65536 is refused instead of
    // overflowing int.
    if (std::int64_t{width} * height > kMaxBitmapPixels)
        throw std::length_error("Bitmap32::SetSize: " + std::to_string(width) + " x " +
                                std::to_string(height) + " is larger than the bitmap limit");
    if (width == m_width && height == m_height) return;
    m_bits.assign(static_cast<std::size_t>(width) * height, 0);
    m_width = width;
    m_height = height;
}

void Bitmap32::Clear(Color32 c) {
    std::fill(m_bits.begin(), m_bits.end(), c);
}

void Bitmap32::FillRect(const Rect& r, Color32 c) {
    const Rect clipped = Intersect(r, BoundsRect());
    if (clipped.IsEmpty()) return;
    for (int y = clipped.top; y < clipped.bottom; ++y)
        std::fill(ScanLine(y) + clipped.left, ScanLine(y) + clipped.right, c);
}

void Bitmap32::HorzLine(int x, int y, Color32 c, int length) {
    FillRect({x, y, x + std::max(length, 0), y + 1}, c);
}

void Bitmap32::VertLine(int x, int y, Color32 c, int length) {
    FillRect({x, y, x + 1, y + std::max(length, 0)}, c);
}

void CombineRow(const Color32* source, Color32* dest, int count, DrawMode mode, int masterAlpha) {
    if (mode == DrawMode::Opaque) {
        // memmove lets the source and destination rows overlap, as when a bitmap is drawn onto
        // itself.
        std::memmove(dest, source, static_cast<std::size_t>(count) * sizeof(Color32));
        return;
    }
    for (int i = 0; i < count; ++i) dest[i] = BlendOnto(source[i], dest[i], masterAlpha);
}

void Bitmap32::Draw(int x, int y, const Bitmap32& source) {
    const Rect placed{x, y, x + source.m_width, y + source.m_height};
    const Rect clipped = Intersect(placed, BoundsRect());
    if (clipped.IsEmpty()) return;
    // row - y and clipped.left - x skip the clipped part of the source: drawn at x = -5, the first
    // visible column reads source column 5.
    for (int row = clipped.top; row < clipped.bottom; ++row)
        CombineRow(source.ScanLine(row - y) + (clipped.left - x), ScanLine(row) + clipped.left,
                   clipped.Width(), source.drawMode, source.masterAlpha);
}

void Bitmap32::DrawStretched(const Rect& destRect, const Rect& sourceRect, const Bitmap32& source) {
    const Rect clipped = Intersect(destRect, BoundsRect());
    if (clipped.IsEmpty() || sourceRect.IsEmpty() || source.Empty()) return;
    const std::int64_t dw = destRect.Width(), dh = destRect.Height();
    const std::int64_t sw = sourceRect.Width(), sh = sourceRect.Height();
    // The source position under a destination pixel's centre, kept inside the source.
    auto sample = [](std::int64_t d, std::int64_t dSize, int sStart, std::int64_t sSize,
                     int sLimit) {
        // Maps the centre d + 0.5 using 64 bits: 2 source pixels stretched over 4 give d = 0, 1,
        // 2, 3 → 0, 0, 1, 1. The clamp keeps a sourceRect that reaches past the source inside it.
        const std::int64_t s = sStart + ((2 * d + 1) * sSize) / (2 * dSize);
        return static_cast<int>(std::clamp<std::int64_t>(s, 0, sLimit - 1));
    };
    // Offsets are measured from destRect, not from the clipped rect, so clipping does not shift
    // the mapping; the columns are worked out once for all rows.
    std::vector<int> columns(static_cast<std::size_t>(clipped.Width()));
    for (int x = clipped.left; x < clipped.right; ++x)
        columns[x - clipped.left] =
            sample(x - destRect.left, dw, sourceRect.left, sw, source.m_width);
    // Gathers each scaled row so that CombineRow combines it just as Draw would.
    std::vector<Color32> row(columns.size());
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        const Color32* sourceRow =
            source.ScanLine(sample(y - destRect.top, dh, sourceRect.top, sh, source.m_height));
        for (std::size_t i = 0; i < columns.size(); ++i) row[i] = sourceRow[columns[i]];
        CombineRow(row.data(), ScanLine(y) + clipped.left, clipped.Width(), source.drawMode,
                   source.masterAlpha);
    }
}

void Bitmap32::DropAlpha() {
    for (Color32& c : m_bits) c |= 0xFF000000u;
}

} // namespace ornell
