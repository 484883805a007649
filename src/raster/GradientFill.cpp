#include "raster/GradientFill.h"

#include "raster/ColourRamps.h"
#include "raster/NestedShapes.h"
#include "raster/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ornell {

namespace {

int RoundToInt(double v) {
    return static_cast<int>(std::nearbyint(v));
}

std::vector<TColor32> BandTable(TgmGradientItem& item, int length, bool reversed) {
    item.SetTableLength(length);
    item.ComputeTable();
    std::vector<TColor32> table = item.Table();
    if (reversed) std::reverse(table.begin(), table.end());
    return table;
}

// Along one axis: positions before `low` take the colour of that end's side, positions from
// `high` on the other end's, and low + d entry d counted from the low end.
std::vector<TColor32> AxisColours(int size, int from, int to, const std::vector<TColor32>& table) {
    const int low = std::min(from, to), high = std::max(from, to);
    const int n = static_cast<int>(table.size());
    auto fromLow = [&](int d) { return from < to ? table[d] : table[n - 1 - d]; };
    std::vector<TColor32> colours(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        colours[i] = i < low ? fromLow(0) : i >= high ? fromLow(n - 1) : fromLow(i - low);
    return colours;
}

// Lines perpendicular to the direction from s (the end with the smaller x) to e, each from
// (x0, 0) to (x1, height): the band of the table between them, and beyond each end lines in
// that end's colour out to the picture's edge.
void ObliqueFill(TBitmap32& bitmap, TPoint s, TPoint e, bool sIsStart, TgmGradientItem& item,
                 bool reversed) {
    const int h = bitmap.Height(), w = bitmap.Width();
    const double slope =
        std::abs(static_cast<double>(e.Y) - s.Y) / (static_cast<double>(e.X) - s.X);
    // Where the line through a point meets the top (at) and the bottom (atBottom) edge.
    const int sign = s.Y < e.Y ? 1 : -1;
    auto at = [&](TPoint p) { return p.X + sign * RoundToInt(p.Y * slope); };
    auto atBottom = [&](TPoint p) { return p.X - sign * RoundToInt((h - p.Y) * slope); };
    const int a = at(s), a2 = atBottom(s), b = at(e), b2 = atBottom(e);
    const int n = b - a + 1;
    if (n < 1) return;
    const std::vector<TColor32> table = BandTable(item, n, reversed);
    auto fromS = [&](int i) { return sIsStart ? table[i] : table[n - 1 - i]; };
    for (int k = 0; k <= std::max(a, a2); ++k) DrawLine(bitmap, a - k, 0, a2 - k, h, fromS(0));
    // Out to where both ends of the lines have passed the right edge, so that no corner is
    // left unpainted whichever way the lines lean.
    for (int k = 0; k <= w - std::min(b, b2); ++k)
        DrawLine(bitmap, b + k, 0, b2 + k, h, fromS(n - 1));
    for (int i = 0; i < n; ++i) DrawLine(bitmap, a + i, 0, a2 + i, h, fromS(i));
}

} // namespace

TPoint PolarPoint(TPoint p, double r, double theta) {
    return {p.X + RoundToInt(r * std::cos(theta)), p.Y + RoundToInt(r * std::sin(theta))};
}

void LinearGradientFill(TBitmap32& bitmap, TPoint p, TPoint q, bool reversed,
                        TgmGradientItem& item) {
    if (bitmap.Empty() || p == q) return;
    const int w = bitmap.Width(), h = bitmap.Height();
    if (p.Y == q.Y) {
        const auto row =
            AxisColours(w, p.X, q.X, BandTable(item, std::abs(q.X - p.X) + 1, reversed));
        for (int y = 0; y < h; ++y) std::copy(row.begin(), row.end(), bitmap.ScanLine(y));
    } else if (p.X == q.X) {
        const auto column =
            AxisColours(h, p.Y, q.Y, BandTable(item, std::abs(q.Y - p.Y) + 1, reversed));
        for (int y = 0; y < h; ++y) std::fill_n(bitmap.ScanLine(y), w, column[y]);
    } else if (p.X < q.X) {
        ObliqueFill(bitmap, p, q, true, item, reversed);
    } else {
        ObliqueFill(bitmap, q, p, false, item, reversed);
    }
}

void RadialGradientFill(TBitmap32& bitmap, TPoint p, TPoint q, bool reversed,
                        TgmGradientItem& item) {
    const int f = RadialRampRadius(p, q);
    if (bitmap.Empty() || f == 0) return;
    const std::vector<TColor32> table = BandTable(item, f, reversed);
    // Disc r is painted with entry r - 1. Every pixel starts with the rim's colour and is
    // painted by each disc that covers it, so what it shows depends only on the smallest of
    // them: fold the paints once per disc (shown[k + 1] after the disc of radius f - k).
    std::vector<TColor32> shown(static_cast<std::size_t>(f) + 1);
    shown[0] = table[f - 1];
    for (int k = 0; k < f; ++k) {
        const TColor32 entry = table[f - k - 1];
        shown[k + 1] = AlphaComponent(entry) == 255 ? entry : BlendOnto(entry, shown[k]);
    }
    // Disc r shows shown[f - r + 1]; pixels outside every disc keep shown[0].
    FillByCoveringDisc(bitmap, p, [&](std::int64_t r) {
        return r <= f ? shown[static_cast<std::size_t>(f - r + 1)] : shown[0];
    });
}

} // namespace ornell
