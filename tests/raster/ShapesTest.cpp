#include "raster/Shapes.h"
#include "raster/NestedShapes.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace ornell {
namespace {

// The covered pixels as rows of '#' and '.', to compare with a small picture.
std::string Coverage(const Bitmap32& b, Color32 background) {
    std::string text;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) text += b.Pixel(x, y) == background ? '.' : '#';
        text += '\n';
    }
    return text;
}

TEST(FillEllipse, PaintsColourWithAlphaZero) {
    // The polka-dot tile: an opaque black square with a transparent white disc.
    Bitmap32 tile(15, 15, 0xFF000000);
    FillEllipse(tile, 1, 1, 14, 14, 0xFFFFFFFF);
    EXPECT_EQ(tile.Pixel(7, 7), 0x00FFFFFFu);
    EXPECT_EQ(tile.Pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(tile.Pixel(14, 7), 0xFF000000u) << "right edge of the box is exclusive";
    EXPECT_EQ(tile.Pixel(1, 7), 0x00FFFFFFu);
    EXPECT_EQ(tile.Pixel(13, 7), 0x00FFFFFFu);
}

// Frozen so that a change of the coverage rule cannot pass unseen.
TEST(FillEllipse, SmallDiscsHaveTheirFrozenShape) {
    Bitmap32 b(8, 8, 0xFF000000);
    FillEllipse(b, 1, 1, 7, 7, 0xFFFFFFFF);
    EXPECT_EQ(Coverage(b, 0xFF000000), "........\n"
                                       "..####..\n"
                                       ".######.\n"
                                       ".######.\n"
                                       ".######.\n"
                                       ".######.\n"
                                       "..####..\n"
                                       "........\n");
    Bitmap32 e(7, 4, 0xFF000000);
    FillEllipse(e, 0, 0, 7, 4, 0xFFFFFFFF);
    EXPECT_EQ(Coverage(e, 0xFF000000), ".#####.\n"
                                       "#######\n"
                                       "#######\n"
                                       ".#####.\n");
}

TEST(FillEllipse, DiscsAroundOneCentreNest) {
    for (const auto& [cx, cy] : {std::pair{20, 20}, std::pair{17, 23}}) {
        Bitmap32 previous(41, 41, 0xFF000000);
        for (int r = 1; r <= 20; ++r) {
            Bitmap32 disc(41, 41, 0xFF000000);
            FillEllipse(disc, cx - r, cy - r, cx + r, cy + r, 0xFFFFFFFF);
            int area = 0;
            for (int y = 0; y < 41; ++y)
                for (int x = 0; x < 41; ++x) {
                    const bool in = disc.Pixel(x, y) != 0xFF000000;
                    area += in;
                    if (previous.Pixel(x, y) != 0xFF000000) {
                        ASSERT_TRUE(in) << "radius " << r << " lost pixel " << x << "," << y;
                    }
                }
            if (r >= 5) {
                EXPECT_NEAR(area, std::numbers::pi * r * r, 2.0 * std::numbers::pi * r);
            }
            previous = disc;
        }
    }
}

TEST(FillEllipse, BoxWithoutSizeDrawsNothingAndClipsAtEdges) {
    Bitmap32 b(5, 5, 0xFF000000);
    FillEllipse(b, 3, 1, 3, 4, 0xFFFFFFFF);
    FillEllipse(b, 4, 4, 1, 1, 0xFFFFFFFF);
    EXPECT_EQ(Coverage(b, 0xFF000000), std::string(5, '.') + "\n" + std::string(5, '.') + "\n" +
                                           std::string(5, '.') + "\n" + std::string(5, '.') + "\n" +
                                           std::string(5, '.') + "\n");
    FillEllipse(b, -100, -100, 100, 100, 0xFF00FF00);
    EXPECT_EQ(b.Pixel(0, 0), 0x0000FF00u);
}

TEST(EllipseRowSpan, RowsOutsideTheBoxAreEmpty) {
    EXPECT_TRUE(EllipseRowSpan(0, 0, 10, 10, -1).IsEmpty());
    EXPECT_TRUE(EllipseRowSpan(0, 0, 10, 10, 10).IsEmpty());
    const Span middle = EllipseRowSpan(0, 0, 10, 10, 5);
    EXPECT_EQ(middle.first, 0);
    EXPECT_EQ(middle.last, 10);
}

TEST(FillPolygon, CoversPixelsWhoseCentresAreInside) {
    Bitmap32 b(8, 8, 0);
    const Point square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    FillPolygon(b, square, 0xFFFFFFFF);
    int covered = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool in = x >= 2 && x < 6 && y >= 2 && y < 6;
            EXPECT_EQ(b.Pixel(x, y), in ? 0xFFFFFFFFu : 0u) << x << "," << y;
            covered += in;
        }
    EXPECT_EQ(covered, 16);
}

TEST(FillPolygon, DiamondIsSymmetricAndHalfTheBox) {
    Bitmap32 b(40, 30, 0);
    const Point diamond[] = {{20, 0}, {40, 15}, {20, 30}, {0, 15}};
    FillPolygon(b, diamond, 0xFF0000FF);
    int area = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            area += b.Pixel(x, y) != 0;
            EXPECT_EQ(b.Pixel(x, y), b.Pixel(39 - x, y));
            EXPECT_EQ(b.Pixel(x, y), b.Pixel(x, 29 - y));
        }
    EXPECT_NEAR(area, 600, 30);
}

TEST(DrawLine, LastPointIsNotDrawn) {
    Bitmap32 b(6, 3, 0);
    DrawLine(b, 0, 1, 5, 1, 1);
    EXPECT_EQ(Coverage(b, 0), "......\n#####.\n......\n");
    Bitmap32 d(4, 4, 0);
    DrawLine(d, 0, 0, 4, 4, 1);
    EXPECT_EQ(Coverage(d, 0), "#...\n.#..\n..#.\n...#\n");
    DrawLine(d, 2, 2, 2, 2, 7); // no length, no pixel
    EXPECT_EQ(d.Pixel(2, 2), 1u);
}

// Shifted copies of one steep line fill a band without gaps, as the oblique gradient needs.
TEST(DrawLine, ShiftedLinesLeaveNoGaps) {
    Bitmap32 b(30, 20, 0);
    for (int k = 0; k < 30; ++k) DrawLine(b, 5 + k, 0, -3 + k, 20, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 5; x < 22; ++x) EXPECT_EQ(b.Pixel(x, y), 1u) << x << "," << y;
}

} // namespace
} // namespace ornell

namespace ornell {
namespace {

// The smallest covering radius agrees with the disc spans: its disc holds the pixel and the
// next smaller one does not.
TEST(SmallestCoveringRadii, AgreeWithTheDiscSpans) {
    for (const Point c : {Point{10, 10}, Point{-3, 7}, Point{25, 40}})
        for (int y = -2; y < 30; ++y) {
            std::vector<std::int64_t> radii(30);
            SmallestCoveringRadii(c, y, 30, radii.data());
            for (int x = 0; x < 30; ++x) {
                const int r = static_cast<int>(radii[static_cast<std::size_t>(x)]);
                const Span covering = DiscRowSpan(c, r, y), smaller = DiscRowSpan(c, r - 1, y);
                ASSERT_TRUE(covering.first <= x && x < covering.last) << x << "," << y;
                ASSERT_FALSE(smaller.first <= x && x < smaller.last) << x << "," << y;
            }
        }
}

// The least r with 4 r^2 >= u^2 + v^2, in whole numbers only.
std::int64_t ExactCoveringRadius(std::int64_t u, std::int64_t v) {
    const auto d = static_cast<__int128>(u) * u + static_cast<__int128>(v) * v;
    std::int64_t lo = 0, hi = std::int64_t{1} << 33; // 4 lo^2 < d <= 4 hi^2 (d is odd)
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (4 * static_cast<__int128>(mid) * mid >= d ? hi : lo) = mid;
    }
    return hi;
}

// Rows near the centre and rows where the offsets approach or pass 2^25 (the limit of the
// double-precision form) against whole-number arithmetic, which has no limit to respect.
TEST(SmallestCoveringRadii, ExactNearAndFarFromTheCentre) {
    constexpr int kFar = 1 << 24;
    const int width = 41;
    const struct {
        Point c;
        int y;
    } cases[] = {
        {{20, 7}, 7},               // through the centre
        {{-kFar + 30, 0}, 5},       // |u| just below 2^25 all along the row
        {{-kFar + 10, 0}, 5},       // the row crosses 2^25
        {{3, kFar - 2}, 0},         // |v| just below 2^25
        {{3, 0}, kFar},             // |v| just above
        {{kFar + 9, -kFar + 1}, 0}, // both large
        {{-kFar * 8, kFar * 4}, -kFar * 4},
    };
    for (const auto& [c, y] : cases) {
        std::vector<std::int64_t> radii(width);
        SmallestCoveringRadii(c, y, width, radii.data());
        for (int x = 0; x < width; ++x) {
            const std::int64_t u = 2 * std::int64_t{x} + 1 - 2 * std::int64_t{c.x};
            const std::int64_t v = 2 * std::int64_t{y} + 1 - 2 * std::int64_t{c.y};
            ASSERT_EQ(radii[static_cast<std::size_t>(x)], ExactCoveringRadius(u, v))
                << "centre " << c.x << "," << c.y << " at " << x << "," << y;
        }
    }
}

} // namespace
} // namespace ornell
