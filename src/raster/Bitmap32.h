#pragma once

#include "raster/Color32.h"
#include "raster/Geometry.h"
#include "raster/PixelMemory.h"

#include <cstdint>
#include <vector>

namespace ornell {

enum class DrawMode { Opaque, Blend };

// The largest picture any bitmap may hold, in pixels (2^28, a 1 GiB bitmap). Readers refuse
// bigger pictures before allocating anything.
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 28;

// A picture of width x height Color32, rows top to bottom, pixel (x, y) at y * width + x.
// A value type: copying copies the pixels, the draw mode and the master alpha. The draw mode
// and master alpha decide how this bitmap is drawn onto another (see Draw).
class Bitmap32 {
public:
    Bitmap32() = default;
    Bitmap32(int width, int height);
    Bitmap32(int width, int height, Color32 fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    std::size_t PixelCount() const { return m_bits.size(); }
    Rect BoundsRect() const { return {0, 0, m_width, m_height}; }

    // A new size makes every pixel transparent black; the same size keeps the pixels.
    // Throws std::invalid_argument for a negative size and std::length_error above
    // kMaxBitmapPixels.
    void SetSize(int width, int height);
    void SetSizeFrom(const Bitmap32& other) { SetSize(other.m_width, other.m_height); }
    void Assign(const Bitmap32& other) { *this = other; }

    Color32* Bits() { return m_bits.data(); }
    const Color32* Bits() const { return m_bits.data(); }
    Color32* ScanLine(int y) { return m_bits.data() + static_cast<std::size_t>(y) * m_width; }
    const Color32* ScanLine(int y) const {
        return m_bits.data() + static_cast<std::size_t>(y) * m_width;
    }
    // Unchecked access; the caller keeps (x, y) inside the bitmap.
    Color32 Pixel(int x, int y) const { return ScanLine(y)[x]; }
    void SetPixel(int x, int y, Color32 c) { ScanLine(y)[x] = c; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    void Clear(Color32 c);
    // Every pixel inside r (clipped) := c.
    void FillRect(const Rect& r, Color32 c);
    // A run of `length` pixels to the right of / below (x, y), clipped.
    void HorzLine(int x, int y, Color32 c, int length);
    void VertLine(int x, int y, Color32 c, int length);

    // Draws `source` onto this bitmap with its top-left corner at (x, y), clipped, combining
    // by the source's draw mode: opaque copies, blend uses BlendOnto with the source's master
    // alpha.
    void Draw(int x, int y, const Bitmap32& source);
    // The part `sourceRect` of `source` resampled to `destRect` by nearest neighbour (the
    // source pixel under each destination pixel's centre), then combined as in Draw.
    void DrawStretched(const Rect& destRect, const Rect& sourceRect, const Bitmap32& source);

    // Alpha 255 everywhere: the picture as a 24-bit device bitmap would hold it.
    void DropAlpha();

    DrawMode drawMode = DrawMode::Opaque;
    std::uint8_t masterAlpha = 255;

    friend bool operator==(const Bitmap32&, const Bitmap32&) = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color32, PixelAllocator<Color32>> m_bits;
};

// Combines a row of source pixels onto a row of destination pixels by a draw mode.
void CombineRow(const Color32* source, Color32* dest, int count, DrawMode mode, int masterAlpha);

} // namespace ornell
