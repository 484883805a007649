/*
 * Per-channel adjustments are given as a level function of one channel value, which MakeLevelTable
 * turns into a table that ApplyLookupTable applies to the selected channels. Desaturate and
 * FlipBitmap work on the pixels directly, rows in parallel.
 */
#include "raster/PixelOperations.h"

#include "raster/LookupTable.h"
#include "raster/Parallel.h"
#include "raster/PixelLoop.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ornell {

namespace {

template <class Level>
void ApplyLevels(const Bitmap32& source, Bitmap32& dest, ChannelSet channels, Level level) {
    ApplyLookupTable(source, dest, SameTableForEachChannel(MakeLevelTable(level)), channels);
}

} // namespace

void AdjustBrightness(const Bitmap32& source, Bitmap32& dest, int amount, ChannelSet channels) {
    ApplyLevels(source, dest, channels, [amount](int c) { return c + amount; });
}

void AdjustContrast(const Bitmap32& source, Bitmap32& dest, int amount, ChannelSet channels) {
    ApplyLevels(source, dest, channels, [amount](int c) {
        // Integer division truncates: c = 200 and amount = 100 give d = 73 × 100 / 255 = 28, so
        // 228; c = 127 gives d = 0 and stays.
        const int d = std::abs(127 - c) * amount / 255;
        return c > 127 ? c + d : c - d;
    });
}

void AdjustContrastInPlace(Bitmap32& bitmap, int amount) {
    AdjustContrast(bitmap, bitmap, amount, kRGBChannels);
}

void LightenTowardWhite(Bitmap32& bitmap, int amount) {
    // With c = 0 and amount = 51 the result is 51; c = 255 stays 255, so white is fixed and amount
    // 255 sends every level to 255.
    ApplyLevels(bitmap, bitmap, kRGBChannels,
                [amount](int c) { return c + amount * (255 - c) / 255; });
}

void InvertChannels(Bitmap32& bitmap, ChannelSet channels) {
    ApplyLevels(bitmap, bitmap, channels, [](int c) { return 255 - c; });
}

void Desaturate(Bitmap32& bitmap) {
    MapPixels(bitmap, [](Color32 c) {
        const int r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
        // Returning early leaves grey and fully transparent pixels exactly as stored.
        if (AlphaComponent(c) == 0 || (r == g && g == b)) return c;
        const double grey = RoundEven(0.299 * r + 0.587 * g + 0.114 * b);
        return Gray32(static_cast<int>(std::clamp(grey, 0.0, 255.0)), AlphaComponent(c));
    });
}

void FlipBitmap(Bitmap32& bitmap, int mode) {
    const int width = bitmap.Width(), height = bitmap.Height();
    if (mode == kFlipHorizontal) {
        ParallelRows(height, [&](int first, int last) {
            for (int y = first; y < last; ++y)
                std::reverse(bitmap.ScanLine(y), bitmap.ScanLine(y) + width);
        });
    } else if (mode == kFlipVertical) {
        // Only the top half of the rows is visited, each swapped with its mirror; the middle row
        // of an odd height stays put.
        ParallelRows(height / 2, [&](int first, int last) {
            for (int y = first; y < last; ++y)
                std::swap_ranges(bitmap.ScanLine(y), bitmap.ScanLine(y) + width,
                                 bitmap.ScanLine(height - 1 - y));
        });
    }
}

} // namespace ornell
