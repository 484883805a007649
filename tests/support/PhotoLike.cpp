/*
 * Paints a synthetic landscape pixel by pixel from precomputed per-column and per-row waves, a
 * seeded random source and a layout fixed by the size, then can stamp solid rectangles. After the
 * phase, it takes one random draw per pixel in row order.
 */
#include "PhotoLike.h"

#include "raster/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ornell::test {

Bitmap32 MakePhotoLike(int width, int height, std::uint32_t seed, bool flatAreas) {
    Bitmap32 picture(width, height);
    // An empty picture returns here, before the waves divide by width and height.
    if (picture.Empty()) return picture;
    Random random(seed);
    // Waves along each axis, so each pixel costs a few additions.
    std::vector<double> waveX(static_cast<std::size_t>(width)),
        waveY(static_cast<std::size_t>(height));
    const double phase = random.Uniform() * 6.28;
    for (int x = 0; x < width; ++x)
        waveX[x] = std::sin(x * 12.0 / width + phase) + 0.3 * std::sin(x * 97.0 / width);
    for (int y = 0; y < height; ++y)
        waveY[y] = std::cos(y * 9.0 / height - phase) + 0.3 * std::sin(y * 71.0 / height);
    // The top two fifths are sky: with height 100, that is rows 0..39.
    const int horizon = height * 2 / 5;
    const int sunX = width * 3 / 4, sunY = height / 6,
              sunR = std::max(1, std::min(width, height) / 12);
    for (int y = 0; y < height; ++y) {
        Color32* row = picture.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            double r, g, b;
            if (y < horizon) { // sky: light blue to deep blue, a bright sun
                const double t = static_cast<double>(y) / horizon;
                r = 120 + 60 * t + 10 * waveX[x];
                g = 170 + 40 * t + 8 * waveX[x];
                b = 235 - 20 * t;
                const double dx = x - sunX, dy = y - sunY;
                if (dx * dx + dy * dy < 4.0 * sunR * sunR) {
                    // The glow falls from 1 at the sun's centre to 0 at distance 2 * sunR, so the
                    // disc has no hard edge.
                    const double glow = 1 - std::sqrt(dx * dx + dy * dy) / (2.0 * sunR);
                    r += 130 * glow, g += 100 * glow, b += 30 * glow;
                }
            } else { // land: greens and browns with skin-like warm patches
                const double v = waveX[x] * waveY[y];
                r = 90 + 70 * v + 40 * waveY[y];
                g = 110 + 50 * waveX[x];
                b = 50 + 30 * v;
                // Blocks are a seventh of the width by a fifth of the height, and every third
                // diagonal of blocks is warmed.
                if (((x / std::max(1, width / 7)) + (y / std::max(1, height / 5))) % 3 == 0)
                    r += 60, g += 25, b += 20;
            }
            // One offset for all three channels shifts brightness rather than hue, which gives
            // grain.
            const int noise = random.Below(17) - 8;
            row[x] = Rgba(std::clamp(static_cast<int>(r) + noise, 0, 255),
                          std::clamp(static_cast<int>(g) + noise, 0, 255),
                          std::clamp(static_cast<int>(b) + noise, 0, 255));
        }
    }
    if (flatAreas) {
        // The rectangles are painted after the noise, so every pixel inside one holds exactly the
        // same value.
        picture.FillRect({width / 10, height / 2, width / 3, height * 4 / 5}, Rgba(200, 40, 40));
        picture.FillRect({width / 2, height / 10, width * 9 / 10, height / 4}, Gray32(255));
        picture.FillRect({0, height - height / 8, width, height}, Gray32(0));
    }
    return picture;
}

} // namespace ornell::test
