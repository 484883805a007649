/*
 * Tests the colour ramp and vignette painters, mostly by comparing each routine pixel for pixel
 * with a plain reference here that paints every shape in full. PlainRadialRamp fills concentric
 * discs from the largest to the smallest, so each smaller disc overwrites the middle of the
 * previous one. PlainVignette fills shrinking ellipses and then runs a 3 by 3 mean.
 * PlainRadialOverlay paints colour and alpha as two radial ramps and blends them onto the picture.
 * Worked tests pin ColourRamp's steps, RadialRampRadius and edge cases such as equal points,
 * collapsed boxes and transparent colours.
 */
#include "raster/ColourRamps.h"
#include "raster/BlendModes.h"
#include "raster/Shapes.h"

#include "PhotoLike.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

constexpr Color32 kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// The radial ramp as described: every disc painted in full from the largest to the smallest.
Bitmap32 PlainRadialRamp(Bitmap32 b, Point p, Point q, Color32 centre, Color32 outer) {
    // The ramp has f + 1 entries so that the disc of radius r takes entry r: the centre colour at
    // r = 0, moving toward the outer colour as r grows.
    const int f = RadialRampRadius(p, q);
    const auto ramp = ColourRamp(centre, outer, f + 1);
    b.Clear(outer);
    for (int r = f; r >= 0; --r) FillEllipse(b, p.x - r, p.y - r, p.x + r, p.y + r, ramp[r]);
    // Expected results are opaque everywhere, even where the outer colour had alpha 0.
    b.DropAlpha();
    return b;
}

// The vignette as described: every ellipse painted in full, then the 3 x 3 smoothing read
// and written pixel by pixel.
Bitmap32 PlainVignette(Bitmap32 b, Point p1, Point p2, int n, Color32 inner, Color32 outer) {
    const int left = std::min(p1.x, p2.x), right = std::max(p1.x, p2.x);
    const int top = std::min(p1.y, p2.y), bottom = std::max(p1.y, p2.y);
    // Integer division takes the box centre before subtracting, so a box from 0 to 5 has
    // half-width 2, not 2.5.
    const double hw = (left + right) / 2 - left, hh = (top + bottom) / 2 - top;
    const double len = std::sqrt(hw * hw + hh * hh);
    // Each successive ellipse shrinks by one unit along the box's half-diagonal, split into these
    // x and y parts.
    const double ox = hw / len, oy = hh / len;
    // The ramp runs from outer toward inner, so the first and largest ellipse takes the outer
    // colour and the inner colour itself is never painted.
    const auto ramp = ColourRamp(outer, inner, n);
    b.Clear(outer);
    // A zero half-diagonal would divide by zero above, so such a box paints no ellipses.
    for (int i = 0; i < n && len > 0; ++i) {
        auto r = [](double v) { return static_cast<int>(std::nearbyint(v)); };
        FillEllipse(b, r(left + i * ox), r(top + i * oy), r(right - i * ox), r(bottom - i * oy),
                    ramp[i]);
    }
    // Writing in place means each pixel's mean includes the already smoothed neighbours above and
    // to its left. The one-pixel border keeps its painted colour and alpha, while Rgba with no
    // alpha makes inner pixels opaque.
    for (int y = 1; y < b.Height() - 1; ++y)
        for (int x = 1; x < b.Width() - 1; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Color32 c = b.Pixel(x + dx, y + dy);
                    sum[0] += RedComponent(c), sum[1] += GreenComponent(c),
                        sum[2] += BlueComponent(c);
                }
            b.SetPixel(x, y, Rgba(sum[0] / 9, sum[1] / 9, sum[2] / 9));
        }
    return b;
}

TEST(ColourRamp, StepsFromFirstTowardsSecond) {
    struct Case {
        Color32 c0, c1;
        int n;
        std::vector<Color32> expected;
    };
    // Entry i is c0 + (c1 − c0) × i / n, rounded half to even. Alpha is not carried: the second
    // case starts at alpha 0 yet yields opaque colours.
    const Case cases[] = {
        // 63.75, 127.5 (to even), 191.25; the end colour itself is never reached.
        {kBlack, kWhite, 4, {kBlack, Gray32(64), Gray32(128), Gray32(191)}},
        {Rgba(255, 0, 9, 0),
         Rgba(0, 30, 9, 0),
         3,
         {Rgba(255, 0, 9), Rgba(170, 10, 9), Rgba(85, 20, 9)}},
        {kBlack, kWhite, 1, {kBlack}},
        {kBlack, kWhite, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ColourRamp(c.c0, c.c1, c.n), c.expected) << c.n;
}

TEST(RadialRampRadius, SharedRowOrColumnOrDistanceFromTheShiftedPoint) {
    struct Case {
        Point q;
        int f;
    };
    // With p = (5, 5), equal points give 0, and a shared row or column gives the gap plus one (3
    // becomes 4, 4 becomes 5). Otherwise one is added to each coordinate of p − q and the length
    // is rounded: (−4, −3) becomes (−3, −2), √13 ≈ 3.6, so 4.
    const Case cases[] = {
        {{5, 5}, 0}, {{8, 5}, 4}, {{1, 5}, 5},
        {{5, 2}, 4}, {{9, 8}, 4}, // dx = -4, dy = -3: sqrt(9 + 4) = 3.6
        {{1, 1}, 7},              // dx = dy = 4: sqrt(25 + 25) = 7.07
        {{9, 9}, 4},              // dx = dy = -4: sqrt(9 + 9) = 4.24
    };
    for (const Case& c : cases)
        EXPECT_EQ(RadialRampRadius({5, 5}, c.q), c.f) << c.q.x << "," << c.q.y;
}

TEST(RadialRamp, SmallestCoveringDiscWinsAndEveryPixelEndsOpaque) {
    // f = 4; ColourRamp(black, white, 5) = 0, 51, 102, 153, 204; the disc of radius 0 covers
    // nothing, so the centre shows entry 1.
    Bitmap32 b = test::MakePhotoLike(11, 11);
    RadialRamp(b, {5, 5}, {8, 5}, kBlack, SetAlpha(kWhite, 0));
    EXPECT_EQ(b.Pixel(5, 5), Gray32(51));
    EXPECT_EQ(b.Pixel(4, 4), Gray32(51));
    EXPECT_EQ(b.Pixel(6, 5), Gray32(102));
    EXPECT_EQ(b.Pixel(0, 0), kWhite) << "outside every disc: the outer colour, opaque";

    RadialRamp(b, {5, 5}, {5, 5}, kBlack, Rgba(1, 2, 3, 4));
    EXPECT_EQ(b, Bitmap32(11, 11, Rgba(1, 2, 3))) << "equal points: only the outer colour";
}

TEST(RadialRamp, EqualsPaintingEveryDiscInFull) {
    struct Case {
        int w, h;
        Point p, q;
    };
    // The cases include q far outside the picture, a centre off the picture, a 1 by 1 picture and
    // a 3-pixel strip where most of each disc is clipped.
    const Case cases[] = {{40, 30, {20, 15}, {44, 33}}, {40, 30, {20, 15}, {21, 15}},
                          {40, 30, {20, 15}, {20, -9}}, {40, 30, {-12, 50}, {30, 2}},
                          {41, 29, {0, 0}, {40, 28}},   {1, 1, {0, 0}, {3, 3}},
                          {64, 3, {32, 1}, {70, 5}}};
    for (const Case& c : cases) {
        const Bitmap32 start = test::MakePhotoLike(c.w, c.h);
        Bitmap32 fast = start;
        RadialRamp(fast, c.p, c.q, Rgba(250, 10, 60), Rgba(5, 90, 200));
        ASSERT_EQ(fast, PlainRadialRamp(start, c.p, c.q, Rgba(250, 10, 60), Rgba(5, 90, 200)))
            << c.w << "x" << c.h << " " << c.p.x << "," << c.p.y << " to " << c.q.x << "," << c.q.y;
    }
}

// The overlay as described: a colour layer and an alpha layer painted as radial ramps, then
// each pixel composite-blended.
Bitmap32 PlainRadialOverlay(Bitmap32 b, Color32 a, Color32 e, int k, double s) {
    const Point p{b.Width() / 2, b.Height() / 2};
    // q is the picture size scaled by the reach and rounded, so reach 1 puts it at the far corner
    // and 0 at the origin.
    const Point q{static_cast<int>(std::nearbyint(s * b.Width())),
                  static_cast<int>(std::nearbyint(s * b.Height()))};
    Bitmap32 colours(b.Width(), b.Height()), alphas(b.Width(), b.Height());
    // The colour layer uses both colours made opaque; their alphas are painted separately as a
    // grey ramp in the next layer.
    RadialRamp(colours, p, q, SetAlpha(a, 255), SetAlpha(e, 255));
    RadialRamp(alphas, p, q, Gray32(AlphaComponent(a)), Gray32(AlphaComponent(e)));
    // Each pixel of b goes to CompositeBlendByNumber with mode k at opacity 255, together with the
    // ramp colour carrying the ramp alpha read from the grey layer's blue channel.
    for (std::size_t i = 0; i < b.PixelCount(); ++i)
        CompositeBlendByNumber(k, SetAlpha(colours.Bits()[i], BlueComponent(alphas.Bits()[i])),
                               b.Bits()[i], 255);
    return b;
}

TEST(RadialOverlay, EqualsBlendingTwoPaintedRampLayers) {
    struct Case {
        int w, h;
        Color32 a, e;
        int mode;
        double reach;
    };
    // The cases cover a reach past the corner (1.2), a reach of 0, mode 11 and a single pixel.
    const Case cases[] = {
        {40, 30, 0x00000000, 0xFF000000, 1, 1.0},  {41, 29, 0xFFFFFFFF, 0xFF000000, 1, 1.0},
        {40, 30, 0x00FFFFFF, 0xFFB8B8B8, 0, 1.2},  {40, 30, 0x80FF0000, 0x200000FF, 4, 0.4},
        {25, 60, 0xFF204080, 0x00FFFFFF, 11, 0.0}, {1, 1, 0xFF00FF00, 0xFF0000FF, 2, 1.0},
    };
    for (const Case& c : cases) {
        const Bitmap32 start = test::MakePhotoLike(c.w, c.h, 5);
        Bitmap32 fast = start;
        RadialOverlay(fast, c.a, c.e, c.mode, c.reach);
        ASSERT_EQ(fast, PlainRadialOverlay(start, c.a, c.e, c.mode, c.reach))
            << c.w << "x" << c.h << " mode " << c.mode << " reach " << c.reach;
    }
}

TEST(RadialOverlay, TransparentColoursChangeNothingAndAnOpaqueEdgeDarkensOutwards) {
    const Bitmap32 photo = test::MakePhotoLike(30, 20);
    Bitmap32 b = photo;
    // Both ends have alpha 0, so every blended layer pixel is fully transparent.
    RadialOverlay(b, 0x00FFFFFF, 0x00000000, 1, 1.0);
    EXPECT_EQ(b, photo);

    Bitmap32 white(41, 41, 0xFFFFFFFF);
    RadialOverlay(white, 0x00000000, 0xFF000000, 0, 1.0);
    // The middle shows ramp entry 1 of 29, alpha 9: 255 - 9.
    EXPECT_EQ(RedComponent(white.Pixel(20, 20)), 246) << "the middle stays nearly white";
    EXPECT_LE(RedComponent(white.Pixel(0, 0)), 20) << "the corners nearly black";
    // Stepping along the diagonal from the middle to the corner, red never rises.
    for (int i = 20; i > 0; --i)
        EXPECT_LE(RedComponent(white.Pixel(i - 1, i - 1)), RedComponent(white.Pixel(i, i))) << i;
}

TEST(EllipseVignette, NothingWithoutStepsOrBox) {
    const Bitmap32 photo = test::MakePhotoLike(12, 9);
    // Neither one step nor zero steps paints anything, and with p2 equal to p1 the box is a single
    // point.
    for (const auto& [n, p2] :
         {std::pair{1, Point{11, 8}}, std::pair{0, Point{11, 8}}, std::pair{5, Point{2, 2}}}) {
        Bitmap32 b = photo;
        EllipseVignette(b, {2, 2}, p2, n, kBlack, kWhite);
        EXPECT_EQ(b, photo) << n;
    }
}

TEST(EllipseVignette, DarkMiddleSmoothedInsideBorderKeepsPaintedAlpha) {
    Bitmap32 b(30, 20);
    // The box reaches a few pixels past every side, so the largest ellipse is clipped by the
    // picture.
    EllipseVignette(b, {-3, -2}, {32, 21}, 9, kBlack, kWhite);
    EXPECT_LT(BlueComponent(b.Pixel(15, 10)), 40) << "the middle takes the inner colour";
    EXPECT_GT(BlueComponent(b.Pixel(1, 1)), BlueComponent(b.Pixel(15, 10)));
    // Inside the border the smoothing writes opaque pixels whatever alpha was painted.
    for (int x = 1; x < 29; ++x) EXPECT_EQ(AlphaComponent(b.Pixel(x, 10)), 255);
    // The box reaches past the picture, so the first ellipse covers the border's middle
    // (alpha 0, as every filled ellipse) but not its corners.
    EXPECT_EQ(AlphaComponent(b.Pixel(0, 10)), 0);
    EXPECT_EQ(AlphaComponent(b.Pixel(15, 0)), 0);
    EXPECT_EQ(b.Pixel(0, 0), kWhite);

    // A box of less than two pixels a side has no ellipses: the outer colour, smoothed.
    Bitmap32 thin(6, 5);
    EllipseVignette(thin, {0, 0}, {1, 0}, 4, kBlack, Rgba(10, 20, 30, 40));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x > 0 && y > 0 && x < 5 && y < 4;
            EXPECT_EQ(thin.Pixel(x, y), Rgba(10, 20, 30, inside ? 255 : 40)) << x << "," << y;
        }
}

TEST(EllipseVignette, EqualsPaintingEveryEllipseInFull) {
    struct Case {
        int w, h;
        Point p1, p2;
        int n;
        Color32 inner, outer;
    };
    // The boxes and step counts of the filters that use it, and some others.
    auto earlbird = [](int w, int h) {
        // These boxes reach a tenth past each side and use 40 % of the shorter side as the step
        // count.
        const int m = std::min(w, h);
        return Case{w,
                    h,
                    {-(w / 10), -(h / 10)},
                    {w + w / 10 - 1, h + h / 10 - 1},
                    static_cast<int>(std::nearbyint(0.4 * m)),
                    kWhite,
                    Gray32(111)};
    };
    auto polaroid = [](int w, int h) {
        const int m = std::min(w, h);
        // These boxes reach a hundredth past each side, with 21 % of the shorter side as the step
        // count.
        return Case{w,
                    h,
                    {-(w / 100), -(h / 100)},
                    {w + w / 100, h + h / 100},
                    static_cast<int>(std::nearbyint(0.21 * m)),
                    kBlack,
                    kWhite};
    };
    // The last three cases give the corners in reverse order, which the min and max must sort out,
    // and 200 steps in a 100-wide box, so the ellipses shrink past the centre.
    const Case cases[] = {earlbird(80, 60),
                          earlbird(61, 97),
                          polaroid(120, 90),
                          polaroid(33, 250),
                          {50, 40, {10, 5}, {30, 35}, 30, Rgba(255, 0, 0), Rgba(0, 0, 255)},
                          {50, 40, {30, 35}, {10, 5}, 3, kBlack, kWhite},
                          {20, 20, {-40, -40}, {60, 60}, 200, kBlack, kWhite}};
    for (const Case& c : cases) {
        const Bitmap32 start = test::MakePhotoLike(c.w, c.h);
        Bitmap32 fast = start;
        EllipseVignette(fast, c.p1, c.p2, c.n, c.inner, c.outer);
        ASSERT_EQ(fast, PlainVignette(start, c.p1, c.p2, c.n, c.inner, c.outer))
            << c.w << "x" << c.h << " steps " << c.n;
    }
}

} // namespace
} // namespace ornell
