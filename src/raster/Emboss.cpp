/*
 * Produces a lit relief from one channel of a bitmap. MakeLighting turns the angles and depth into
 * a light vector and a fixed normal height; for each pixel Apply takes the difference between the
 * three pixels left and right and between the three below and above, and Shade turns that normal
 * into a brightness. Pixels are read from a copy and written to the bitmap, so every row can run
 * in parallel.
 */
#include "raster/Emboss.h"

#include "raster/Parallel.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ornell {

namespace {

struct Lighting {
    double lx, ly, nzLz, nzSquared, background;
};

// The light vector has length 255.9, so a normal facing it straight gives about 255.9, clamped to
// 255.
Lighting MakeLighting(double azimuth, double elevation, int depth) {
    const double toRadians = std::numbers::pi / 180;
    const double a = azimuth * toRadians, e = elevation * toRadians;
    const double lz = std::sin(e) * 255.9;
    // Larger nz flattens every normal: depth 20 gives 76.5, depth 1 gives 1530; the max avoids
    // dividing by zero or a negative.
    const double nz = 1530.0 / std::max(depth, 1);
    return {std::cos(a) * std::cos(e) * 255.9, std::sin(a) * std::cos(e) * 255.9, nz * lz, nz * nz,
            lz};
}

int Shade(int nx, int ny, const Lighting& l) {
    // A flat area's normal points straight up, so its shade is the light's height; elevation 45
    // gives 255.9 × sin 45° ≈ 181.
    if (nx == 0 && ny == 0) return std::clamp(RoundToInt(l.background), 0, 255);
    const int d = RoundToInt(nx * l.lx + ny * l.ly + l.nzLz);
    // A slope facing away from the light is black.
    if (d < 0) return 0;
    // The dot product over the normal's length, so the shade depends on direction, not on how
    // steep the differences are.
    return std::clamp(RoundToInt(d / std::sqrt(nx * nx + ny * ny + l.nzSquared)), 0, 255);
}

} // namespace

void EmbossFilter::Apply(Bitmap32& bitmap) const {
    const int w = bitmap.Width(), h = bitmap.Height();
    if (h < 3 || w < 1) return;
    const Lighting light = MakeLighting(azimuth, elevation, depth);
    Bitmap32 c = bitmap;
    // Rows 0 and h - 1 copy their neighbours, so row 0 shades like row 1 and row h - 1 like row h
    // - 2; this needs h >= 3.
    std::copy_n(c.ScanLine(1), w, c.ScanLine(0));
    std::copy_n(c.ScanLine(h - 2), w, c.ScanLine(h - 1));
    auto value = [&](Color32 p) {
        switch (channel) {
        case Channel::Red:
            return RedComponent(p);
        case Channel::Green:
            return GreenComponent(p);
        case Channel::Blue:
            return BlueComponent(p);
        case Channel::Grey:
            break;
        }
        return Intensity(p);
    };
    ParallelRows(h, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const int middle = std::clamp(y, 1, h - 2);
            const Color32* above = c.ScanLine(middle - 1);
            const Color32* mid = c.ScanLine(middle);
            const Color32* below = c.ScanLine(middle + 1);
            Color32* out = bitmap.ScanLine(y);
            if (function == Function::Emboss) {
                // Edge columns have no left or right neighbour: emboss only turns them grey,
                // keeping alpha; bump map leaves them as they are.
                out[0] = SetAlpha(Gray32(Intensity(out[0])), AlphaComponent(out[0]));
                out[w - 1] = SetAlpha(Gray32(Intensity(out[w - 1])), AlphaComponent(out[w - 1]));
            }
            for (int x = 1; x < w - 1; ++x) {
                // nx is left minus right and ny below minus above, each within -765..765.
                const int nx = value(above[x - 1]) + value(mid[x - 1]) + value(below[x - 1]) -
                               value(above[x + 1]) - value(mid[x + 1]) - value(below[x + 1]);
                const int ny = value(below[x - 1]) + value(below[x]) + value(below[x + 1]) -
                               value(above[x - 1]) - value(above[x]) - value(above[x + 1]);
                const int shade = Shade(nx, ny, light);
                // out[x] still holds the pixel's own value here, since only position x is written.
                const int alpha = AlphaComponent(out[x]);
                if (function == Function::Emboss) {
                    out[x] = Gray32(shade, alpha);
                } else {
                    const Color32 t = above[x];
                    // >> 8 divides by 256: shade 255 turns colour 200 into 199.
                    out[x] = Rgba((shade * RedComponent(t)) >> 8, (shade * GreenComponent(t)) >> 8,
                                  (shade * BlueComponent(t)) >> 8, alpha);
                }
            }
        }
    });
}

} // namespace ornell
