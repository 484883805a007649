#include "raster/ColourRamps.h"

#include "raster/BlendModes.h"
#include "raster/NestedShapes.h"
#include "raster/Rounding.h"
#include "raster/Shapes.h"

#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

void FillRun(Bitmap32& bitmap, int y, int first, int last, Color32 c) {
    std::fill(bitmap.ScanLine(y) + first, bitmap.ScanLine(y) + last, c);
}

// Each of red, green, blue := (sum of the 3 x 3 neighbourhood) div 9, alpha := 255, for the
// inside of the picture from the top left, reading what is already smoothed above and to the
// left. A running sum of the three rows under each column saves most of the additions.
void SmoothInPlace(Bitmap32& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    if (w < 3 || h < 3) return;
    std::vector<int> columns(static_cast<std::size_t>(w) * 3);
    for (int y = 1; y < h - 1; ++y) {
        const Color32* above = bitmap.ScanLine(y - 1);
        Color32* row = bitmap.ScanLine(y);
        const Color32* below = bitmap.ScanLine(y + 1);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int shift = 8 * c;
                columns[3 * x + c] = static_cast<int>((above[x] >> shift) & 0xFF) +
                                     static_cast<int>((row[x] >> shift) & 0xFF) +
                                     static_cast<int>((below[x] >> shift) & 0xFF);
            }
        for (int x = 1; x < w - 1; ++x) {
            int v[3];
            for (int c = 0; c < 3; ++c) {
                v[c] =
                    (columns[3 * (x - 1) + c] + columns[3 * x + c] + columns[3 * (x + 1) + c]) / 9;
                // The next pixel sees this one's new value.
                columns[3 * x + c] += v[c] - static_cast<int>((row[x] >> (8 * c)) & 0xFF);
            }
            row[x] = Rgba(v[2], v[1], v[0]);
        }
    }
}

} // namespace

std::vector<Color32> ColourRamp(Color32 c0, Color32 c1, int n) {
    std::vector<Color32> ramp(static_cast<std::size_t>(std::max(n, 0)));
    auto channel = [&](int from, int to, int k) {
        return std::clamp(RoundToInt(from + static_cast<double>(to - from) / n * k), 0, 255);
    };
    for (int k = 0; k < n; ++k)
        ramp[k] = Rgba(channel(RedComponent(c0), RedComponent(c1), k),
                       channel(GreenComponent(c0), GreenComponent(c1), k),
                       channel(BlueComponent(c0), BlueComponent(c1), k));
    return ramp;
}

int RadialRampRadius(Point p, Point q) {
    const double dx = static_cast<double>(p.x) - q.x, dy = static_cast<double>(p.y) - q.y;
    if (dx == 0 && dy == 0) return 0;
    if (dy == 0) return static_cast<int>(std::abs(dx)) + 1;
    if (dx == 0) return static_cast<int>(std::abs(dy)) + 1;
    return RoundToInt(std::sqrt((dx + 1) * (dx + 1) + (dy + 1) * (dy + 1)));
}

void RadialRamp(Bitmap32& bitmap, Point p, Point q, Color32 centre, Color32 outer) {
    if (bitmap.Empty()) return;
    const int f = RadialRampRadius(p, q);
    const std::vector<Color32> ramp = ColourRamp(centre, outer, f + 1);
    const Color32 outside = SetAlpha(outer, 255);
    // Each pixel ends with the ramp colour of the smallest disc (radius 0 .. f) covering it.
    FillByCoveringDisc(bitmap, p, [&](std::int64_t r) {
        return r <= f ? ramp[static_cast<std::size_t>(r)] : outside;
    });
}

void RadialOverlay(Bitmap32& bitmap, Color32 a, Color32 e, int k, double s) {
    if (bitmap.Empty() || k < 0 || k >= kBlendModeCount) return;
    const int w = bitmap.Width(), h = bitmap.Height();
    const Point p{w / 2, h / 2};
    const Point q{RoundToInt(s * w), RoundToInt(s * h)};
    const int f = RadialRampRadius(p, q);
    // The colour layer and the alpha layer are ramps over the same discs: each disc's layer
    // pixel is its colour with its alpha. Outside every disc both hold E's colour and alpha.
    const auto colours = ColourRamp(SetAlpha(a, 255), SetAlpha(e, 255), f + 1);
    const auto alphas = ColourRamp(Gray32(AlphaComponent(a)), Gray32(AlphaComponent(e)), f + 1);
    std::vector<Color32> layers(colours.size());
    for (std::size_t i = 0; i < layers.size(); ++i)
        layers[i] = SetAlpha(colours[i], BlueComponent(alphas[i]));
    ForEachCoveringDiscRow(w, h, p, [&](int y, const std::int64_t* radii) {
        thread_local std::vector<Color32> layer;
        layer.resize(static_cast<std::size_t>(w));
        for (int x = 0; x < w; ++x)
            layer[x] = radii[x] <= f ? layers[static_cast<std::size_t>(radii[x])] : e;
        CompositeBlendRow(static_cast<BlendMode>(k), layer.data(), bitmap.ScanLine(y), w, 255);
    });
}

void EllipseVignette(Bitmap32& bitmap, Point p1, Point p2, int n, Color32 inner, Color32 outer) {
    if (bitmap.Empty() || n <= 1 || p1 == p2) return;
    const int left = std::min(p1.x, p2.x), right = std::max(p1.x, p2.x);
    const int top = std::min(p1.y, p2.y), bottom = std::max(p1.y, p2.y);
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hw = cx - left, hh = cy - top;
    const double len = std::sqrt(hw * hw + hh * hh);
    const std::vector<Color32> ramp = ColourRamp(outer, inner, n);
    bitmap.Clear(outer);
    // With a box of less than two pixels a side there is no direction to shrink in, and
    // every ellipse would be empty.
    if (len > 0) {
        const double ox = hw / len, oy = hh / len;
        std::vector<Rect> boxes(static_cast<std::size_t>(n));
        bool concentric = true;
        for (int i = 0; i < n; ++i) {
            boxes[i] = {RoundToInt(left + i * ox), RoundToInt(top + i * oy),
                        RoundToInt(right - i * ox), RoundToInt(bottom - i * oy)};
            concentric = concentric &&
                         boxes[i].left + boxes[i].right == boxes[0].left + boxes[0].right &&
                         boxes[i].top + boxes[i].bottom == boxes[0].top + boxes[0].bottom;
        }
        if (concentric) {
            // Shrinking ellipses around one centre nest.
            ForEachNestedRun(
                bitmap.Width(), bitmap.Height(), n,
                [&](int k, int y) {
                    const Rect& b = boxes[k];
                    return EllipseRowSpan(b.left, b.top, b.right, b.bottom, y);
                },
                [&](int y, int first, int last, int k) {
                    if (k >= 0) FillRun(bitmap, y, first, last, SetAlpha(ramp[k], 0));
                });
        } else {
            // A rounding tie moved a box's centre by half a pixel: paint them one by one.
            for (int i = 0; i < n; ++i)
                FillEllipse(bitmap, boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom,
                            ramp[i]);
        }
    }
    SmoothInPlace(bitmap);
}

} // namespace ornell
