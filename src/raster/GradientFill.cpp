#include "raster/GradientFill.h"

#include "raster/ColourRamps.h"
#include "raster/NestedShapes.h"
#include "raster/Parallel.h"
#include "raster/Rounding.h"
#include "raster/Shapes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace ornell {

namespace {

std::vector<Color32> BandTable(GradientItem& item, int length, bool reversed) {
    item.SetTableLength(length);
    item.ComputeTable();
    std::vector<Color32> table = item.Table();
    if (reversed) std::reverse(table.begin(), table.end());
    return table;
}

// Along one axis: positions before `low` take the colour of that end's side, positions from
// `high` on the other end's, and low + d entry d counted from the low end.
std::vector<Color32> AxisColours(int size, int from, int to, const std::vector<Color32>& table) {
    const int low = std::min(from, to), high = std::max(from, to);
    const int n = static_cast<int>(table.size());
    auto fromLow = [&](int d) { return from < to ? table[d] : table[n - 1 - d]; };
    std::vector<Color32> colours(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        colours[i] = i < low ? fromLow(0) : i >= high ? fromLow(n - 1) : fromLow(i - low);
    return colours;
}

// For a line from (x0, 0) to (x0 + dx, height), the last point not drawn: the pixels it has
// in each row, as offsets from x0 (first[y] .. last[y]; first > last when it has none). Lines
// of the same dx are copies of each other shifted along the rows.
struct LineRows {
    std::vector<int> first, last;
};
LineRows MakeLineRows(int dx, int height) {
    LineRows rows{std::vector<int>(static_cast<std::size_t>(height), INT_MAX),
                  std::vector<int>(static_cast<std::size_t>(height), INT_MIN)};
    ForEachLinePixel(0, 0, dx, height, [&](int x, int y) {
        if (y < 0 || y >= height) return;
        rows.first[y] = std::min(rows.first[y], x);
        rows.last[y] = std::max(rows.last[y], x);
    });
    return rows;
}

// Lines perpendicular to the direction from s (the end with the smaller x) to e, each from
// (x0, 0) to (x1, height), drawn in this order: lines in s's end colour from s's side out to
// the picture's edge, the same from e's side, then the band of the table between them. Each
// row is worked out at once: where lines shifted by one pixel each overlap in a row, the one
// drawn last shows.
void ObliqueFill(Bitmap32& bitmap, Point s, Point e, bool sIsStart, GradientItem& item,
                 bool reversed) {
    const int h = bitmap.Height(), w = bitmap.Width();
    const double slope =
        std::abs(static_cast<double>(e.y) - s.y) / (static_cast<double>(e.x) - s.x);
    // Where the line through a point meets the top (at) and the bottom (atBottom) edge.
    const int sign = s.y < e.y ? 1 : -1;
    auto at = [&](Point p) { return p.x + sign * RoundToInt(p.y * slope); };
    auto atBottom = [&](Point p) { return p.x - sign * RoundToInt((h - p.y) * slope); };
    const int a = at(s), a2 = atBottom(s), b = at(e), b2 = atBottom(e);
    const int n = b - a + 1;
    if (n < 1) return;
    const std::vector<Color32> table = BandTable(item, n, reversed);
    auto fromS = [&](int i) { return sIsStart ? table[i] : table[n - 1 - i]; };
    // s's side: lines from x0 = a - max(a, a2) up to a. e's side: from b out to where both
    // ends of the lines have passed the right edge, so that no corner is left unpainted
    // whichever way the lines lean. The band: from a to b.
    const LineRows sRows = MakeLineRows(a2 - a, h), eRows = MakeLineRows(b2 - b, h);
    const int sFirst = a - std::max(a, a2), eLast = b + (w - std::min(b, b2));
    ParallelRows(h, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y) {
            Color32* row = bitmap.ScanLine(y);
            // Every pixel x0 + first .. x0 + last of lines x0 = from .. to, clipped.
            auto fill = [&](const LineRows& rows, std::int64_t from, std::int64_t to,
                            auto colourAt) {
                if (from > to || rows.first[y] > rows.last[y]) return;
                const std::int64_t left = std::max<std::int64_t>(from + rows.first[y], 0);
                const std::int64_t right = std::min<std::int64_t>(to + rows.last[y], w - 1);
                for (std::int64_t x = left; x <= right; ++x) row[x] = colourAt(x);
            };
            fill(sRows, sFirst, a, [&](std::int64_t) { return fromS(0); });
            fill(eRows, b, eLast, [&](std::int64_t) { return fromS(n - 1); });
            // The band's lines are drawn left to right: the rightmost covering x shows.
            fill(sRows, a, b, [&](std::int64_t x) {
                return fromS(static_cast<int>(std::min<std::int64_t>(x - sRows.first[y], b) - a));
            });
        }
    });
}

} // namespace

Point PolarPoint(Point p, double r, double theta) {
    return {p.x + RoundToInt(r * std::cos(theta)), p.y + RoundToInt(r * std::sin(theta))};
}

void LinearGradientFill(Bitmap32& bitmap, Point p, Point q, bool reversed, GradientItem& item) {
    if (bitmap.Empty() || p == q) return;
    const int w = bitmap.Width(), h = bitmap.Height();
    if (p.y == q.y) {
        const auto row =
            AxisColours(w, p.x, q.x, BandTable(item, std::abs(q.x - p.x) + 1, reversed));
        for (int y = 0; y < h; ++y) std::copy(row.begin(), row.end(), bitmap.ScanLine(y));
    } else if (p.x == q.x) {
        const auto column =
            AxisColours(h, p.y, q.y, BandTable(item, std::abs(q.y - p.y) + 1, reversed));
        for (int y = 0; y < h; ++y) std::fill_n(bitmap.ScanLine(y), w, column[y]);
    } else if (p.x < q.x) {
        ObliqueFill(bitmap, p, q, true, item, reversed);
    } else {
        ObliqueFill(bitmap, q, p, false, item, reversed);
    }
}

bool RadialGradientFill(Bitmap32& bitmap, Point p, Point q, bool reversed, GradientItem& item) {
    const int f = RadialRampRadius(p, q);
    if (bitmap.Empty() || f == 0) return false;
    const std::vector<Color32> table = BandTable(item, f, reversed);
    // Disc r is painted with entry r - 1. Every pixel starts with the rim's colour and is
    // painted by each disc that covers it, so what it shows depends only on the smallest of
    // them: fold the paints once per disc (shown[k + 1] after the disc of radius f - k).
    std::vector<Color32> shown(static_cast<std::size_t>(f) + 1);
    shown[0] = table[f - 1];
    for (int k = 0; k < f; ++k) {
        const Color32 entry = table[f - k - 1];
        shown[k + 1] = AlphaComponent(entry) == 255 ? entry : BlendOnto(entry, shown[k]);
    }
    // Disc r shows shown[f - r + 1]; pixels outside every disc keep shown[0].
    FillByCoveringDisc(bitmap, p, [&](std::int64_t r) {
        return r <= f ? shown[static_cast<std::size_t>(f - r + 1)] : shown[0];
    });
    return true;
}

} // namespace ornell
