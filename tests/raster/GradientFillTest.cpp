/*
 * Tests gradient fills: linear fills with horizontal, vertical and oblique bands, and radial fills
 * built from nested discs. Each takes its colours from a GradientItem whose table is sized to the
 * band or radius. Horizontal and vertical bands are checked against hand-worked tables. Oblique
 * and radial fills must equal PlainOblique and PlainRadial, slow painters that draw every line or
 * disc in full over a copy of the same start picture. The file also checks PolarPoint rounding,
 * and that equal points paint nothing.
 */
#include "raster/GradientFill.h"
#include "raster/ColourRamps.h"
#include "raster/Shapes.h"

#include "PhotoLike.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace ornell {
namespace {

// kUnpainted is a value none of these fills produces, so it marks pixels a fill left alone.
constexpr Color32 kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kUnpainted = 0x12345678;

GradientItem BlackToWhite(int opacityAtStart = 255, int opacityAtEnd = 255) {
    GradientItem item;
    item.Clear();
    item.RGBGradient().Add(kBlack, 0);
    item.RGBGradient().Add(kWhite, 1);
    // The alpha gradient takes opacities as grey levels, one at each end.
    item.AlphaGradient().Add(Gray32(opacityAtStart), 0);
    item.AlphaGradient().Add(Gray32(opacityAtEnd), 1);
    return item;
}

std::vector<int> RowReds(const Bitmap32& b, int y) {
    std::vector<int> reds;
    for (int x = 0; x < b.Width(); ++x) reds.push_back(RedComponent(b.Pixel(x, y)));
    return reds;
}

Bitmap32 Linear(int w, int h, Point p, Point q, bool reversed, GradientItem item) {
    Bitmap32 b(w, h, kUnpainted);
    LinearGradientFill(b, p, q, reversed, item);
    return b;
}

Bitmap32 Radial(const Bitmap32& start, Point p, Point q, bool reversed, GradientItem item) {
    Bitmap32 b = start;
    // The fill reports whether it painted, and that must hold exactly when the ramp radius is
    // nonzero.
    EXPECT_EQ(RadialGradientFill(b, p, q, reversed, item), RadialRampRadius(p, q) != 0)
        << "tells whether it painted";
    return b;
}

// The radial fill as described: cleared to the rim's colour, then every disc from the
// largest to the smallest painted in full, opaque entries replacing, others blended.
Bitmap32 PlainRadial(Bitmap32 b, Point p, Point q, bool reversed, GradientItem item) {
    // The ramp radius f is both the table length and the largest disc; for f = 0 the picture is
    // returned unchanged.
    const int f = RadialRampRadius(p, q);
    if (f == 0) return b;
    item.SetTableLength(f);
    item.ComputeTable();
    std::vector<Color32> table = item.Table();
    // Reversing puts the rim's colour at the centre and the first entry at the rim.
    if (reversed) std::reverse(table.begin(), table.end());
    // Everything outside the largest disc takes the rim's colour, table[f - 1].
    b.Clear(table[f - 1]);
    // Largest disc first, so smaller discs paint over it; disc r takes entry r - 1, leaving
    // table[0] for the smallest.
    for (int r = f; r >= 1; --r)
        for (int y = 0; y < b.Height(); ++y) {
            const Span s = EllipseRowSpan(p.x - r, p.y - r, p.x + r, p.y + r, y);
            // The span is treated as running from first up to but not including last, clipped to
            // the picture.
            for (int x = std::max(s.first, 0); x < std::min(s.last, b.Width()); ++x) {
                const Color32 e = table[r - 1];
                // Translucent entries blend onto whatever larger discs, or the cleared picture,
                // left there.
                b.SetPixel(x, y, AlphaComponent(e) == 255 ? e : BlendOnto(e, b.Pixel(x, y)));
            }
        }
    return b;
}

// The oblique linear fill as described: every line drawn in full, s's side out to the edge,
// e's side out to the edge, then the band, each in its colour.
Bitmap32 PlainOblique(Bitmap32 b, Point p, Point q, bool reversed, GradientItem item) {
    // s is the left end; when p is on the right the table is flipped (reversed != !pIsS), so the
    // colours still run from p to q.
    const bool pIsS = p.x < q.x;
    const Point s = pIsS ? p : q, e = pIsS ? q : p;
    const int h = b.Height(), w = b.Width();
    const double slope = std::abs(static_cast<double>(e.y) - s.y) / (e.x - s.x);
    const int sign = s.y < e.y ? 1 : -1;
    auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    // a and a2 are where the line through s, at right angles to s-e, meets y = 0 and y = h; bt and
    // b2 are the same for e.
    const int a = s.x + sign * round(s.y * slope), a2 = s.x - sign * round((h - s.y) * slope);
    const int bt = e.x + sign * round(e.y * slope), b2 = e.x - sign * round((h - e.y) * slope);
    // One table entry for each column step from s's line to e's along the top: for (2,3) to
    // (20,15) the slope is 0.667, a = 4, bt = 30, so n = 27.
    const int n = bt - a + 1;
    item.SetTableLength(n);
    item.ComputeTable();
    std::vector<Color32> table = item.Table();
    if (reversed != !pIsS) std::reverse(table.begin(), table.end());
    // s's side: copies of the first line shifted left until both ends have passed x = 0, in the
    // first colour.
    for (int k = 0; k <= std::max(a, a2); ++k) DrawLine(b, a - k, 0, a2 - k, h, table[0]);
    // e's side, shifted right past the right edge, in the last colour.
    for (int k = 0; k <= w - std::min(bt, b2); ++k) DrawLine(b, bt + k, 0, b2 + k, h, table[n - 1]);
    // The band comes last, so it overwrites the end colours where they overlap.
    for (int i = 0; i < n; ++i) DrawLine(b, a + i, 0, a2 + i, h, table[i]);
    return b;
}

TEST(PolarPoint, RoundsEachOffsetWithYDownwards) {
    const double pi = std::numbers::pi;
    struct Case {
        double r, theta;
        Point expected;
    };
    // With y growing downwards, pi / 2 moves down to (10,15) and -pi / 4 moves up and right, to
    // (17,3) from 17.07 and 2.93; 13.5 rounds to the even 14.
    const Case cases[] = {{5, 0, {15, 10}},       {5, pi / 2, {10, 15}}, {5, pi, {5, 10}},
                          {10, -pi / 4, {17, 3}}, {2.5, 0, {12, 10}}, // 12.5 rounds to even
                          {3.5, 0, {14, 10}}};
    for (const Case& c : cases)
        EXPECT_EQ(PolarPoint({10, 10}, c.r, c.theta), c.expected) << c.theta;
}

TEST(LinearGradientFill, HorizontalBandWithEndColoursBeyond) {
    // Table of 4 from black to white: 0, 128 (the mix), 170, 213.
    const Bitmap32 b = Linear(8, 3, {2, 0}, {5, 0}, false, BlackToWhite());
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(RowReds(b, y), (std::vector<int>{0, 0, 0, 128, 170, 213, 213, 213})) << y;

    const Bitmap32 swapped = Linear(8, 3, {5, 0}, {2, 0}, false, BlackToWhite());
    EXPECT_EQ(RowReds(swapped, 1), (std::vector<int>{213, 213, 213, 170, 128, 0, 0, 0}));
    // Reversing with p on the left gives the same picture as swapping the points.
    EXPECT_EQ(Linear(8, 3, {2, 0}, {5, 0}, true, BlackToWhite()), swapped)
        << "reversed runs the table back to front";
}

TEST(LinearGradientFill, VerticalBandAndValuesWrittenWithoutBlending) {
    // Both opacities are 0, yet every pixel changes from kUnpainted to the table's value with
    // alpha 0, so entries are stored, not blended. Rows 1 to 4 are the band.
    const Bitmap32 b = Linear(2, 6, {0, 1}, {0, 4}, false, BlackToWhite(0, 0));
    const int reds[] = {0, 0, 128, 170, 213, 213};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(b.Pixel(x, y), Gray32(reds[y], 0)) << x << "," << y;
}

TEST(LinearGradientFill, EqualPointsPaintNothing) {
    EXPECT_EQ(Linear(5, 5, {2, 2}, {2, 2}, false, BlackToWhite()), Bitmap32(5, 5, kUnpainted));
}

TEST(LinearGradientFill, ObliqueFillsEveryPixelAndRisesFromStartToEnd) {
    struct Case {
        Point p, q;
    };
    // Both leanings, steep and shallow lines, ends inside and outside the picture.
    const Case cases[] = {{{2, 3}, {20, 15}}, {{20, 15}, {2, 3}},   {{2, 15}, {20, 3}},
                          {{20, 3}, {2, 15}}, {{10, 0}, {12, 20}},  {{12, 20}, {10, 0}},
                          {{0, 10}, {25, 9}}, {{-5, -8}, {30, 40}}, {{30, -8}, {-4, 40}}};
    for (const Case& c : cases) {
        const Bitmap32 b = Linear(24, 18, c.p, c.q, false, BlackToWhite());
        // dx and dy step towards the end point.
        const int dx = c.q.x > c.p.x ? 1 : -1, dy = c.q.y > c.p.y ? 1 : -1;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 24; ++x) {
                ASSERT_NE(b.Pixel(x, y), kUnpainted) << "unpainted " << x << "," << y;
                // Brighter, never darker, one step towards the end point.
                const int here = RedComponent(b.Pixel(x, y));
                // At the border the clamp compares a pixel with itself, which always passes.
                const int nx = std::clamp(x + dx, 0, 23), ny = std::clamp(y + dy, 0, 17);
                ASSERT_GE(RedComponent(b.Pixel(nx, y)), here) << x << "," << y;
                ASSERT_GE(RedComponent(b.Pixel(x, ny)), here) << x << "," << y;
            }
    }
    // Far beyond each end the end colours show.
    const Bitmap32 b = Linear(40, 40, {15, 15}, {25, 25}, false, BlackToWhite());
    EXPECT_EQ(b.Pixel(0, 0), kBlack);
    EXPECT_EQ(RedComponent(b.Pixel(39, 39)), RedComponent(b.Pixel(38, 39)));
    EXPECT_GT(RedComponent(b.Pixel(39, 39)), 240);
}

TEST(LinearGradientFill, ObliqueEqualsDrawingEveryLine) {
    struct Case {
        Point p, q;
        bool reversed;
    };
    // Steep and shallow lines leaning both ways, ends inside and outside the picture.
    const Case cases[] = {{{2, 3}, {20, 15}, false},  {{20, 15}, {2, 3}, true},
                          {{2, 15}, {20, 3}, false},  {{20, 3}, {2, 15}, false},
                          {{10, 0}, {12, 20}, true},  {{0, 10}, {25, 9}, false},
                          {{-5, -8}, {30, 40}, true}, {{30, -8}, {-4, 40}, false},
                          {{40, 2}, {60, 30}, false}, {{-30, 5}, {-10, 6}, true}};
    // The reference starts from the same kUnpainted picture, so any pixel the fill skips would
    // show as a difference.
    const Bitmap32 start(37, 23, kUnpainted); // as Linear() starts
    for (const Case& c : cases) {
        const auto item = BlackToWhite(255, 90);
        ASSERT_EQ(Linear(start.Width(), start.Height(), c.p, c.q, c.reversed, item),
                  PlainOblique(start, c.p, c.q, c.reversed, item))
            << c.p.x << "," << c.p.y << " to " << c.q.x << "," << c.q.y;
    }
}

TEST(RadialGradientFill, NestedDiscsFromCentreToRim) {
    // f = 4, table 0, 128, 170, 213: the rim's colour outside, black in the smallest disc.
    const Bitmap32 b = Radial(Bitmap32(11, 11), {5, 5}, {5, 8}, false, BlackToWhite());
    EXPECT_EQ(b.Pixel(5, 5), Gray32(0));
    // (4,4) lies inside the smallest disc, so it takes table[0].
    EXPECT_EQ(b.Pixel(4, 4), Gray32(0));
    // (6,5) is outside the smallest disc but inside the next one, which takes table[1].
    EXPECT_EQ(b.Pixel(6, 5), Gray32(128));
    EXPECT_EQ(b.Pixel(0, 0), Gray32(213));
    EXPECT_EQ(b.Pixel(10, 5), Gray32(213));

    const Bitmap32 reversed = Radial(Bitmap32(11, 11), {5, 5}, {5, 8}, true, BlackToWhite());
    EXPECT_EQ(reversed.Pixel(5, 5), Gray32(213));
    EXPECT_EQ(reversed.Pixel(0, 0), Gray32(0));

    const Bitmap32 photo = test::MakePhotoLike(9, 9);
    // Equal points give a ramp radius of 0, so the photo must come back untouched and the fill
    // must report false.
    EXPECT_EQ(Radial(photo, {4, 4}, {4, 4}, false, BlackToWhite()), photo) << "equal points";
}

TEST(RadialGradientFill, EqualsPaintingEveryDiscInFull) {
    struct Case {
        Point p, q;
        int opacityAtStart, opacityAtEnd;
        bool reversed;
    };
    const Case cases[] = {
        {{20, 15}, {31, 22}, 255, 255, false}, {{20, 15}, {31, 22}, 255, 255, true},
        {{20, 15}, {31, 22}, 255, 0, false},   {{20, 15}, {31, 22}, 90, 200, true},
        {{-10, 40}, {30, 30}, 255, 60, false}, {{7, 3}, {7, 50}, 120, 255, false},
        {{3, 36}, {-9, 36}, 255, 255, true},   {{50, 10}, {0, 0}, 30, 30, false},
    };
    // A translucent photo underneath, so entries below full opacity are blended onto varied
    // colours.
    const Bitmap32 start = test::MakePhotoLike(45, 37, 2, true);
    for (const Case& c : cases) {
        const auto item = BlackToWhite(c.opacityAtStart, c.opacityAtEnd);
        ASSERT_EQ(Radial(start, c.p, c.q, c.reversed, item),
                  PlainRadial(start, c.p, c.q, c.reversed, item))
            << c.p.x << "," << c.p.y << " to " << c.q.x << "," << c.q.y;
    }
}

} // namespace
} // namespace ornell
