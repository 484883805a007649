#include "raster/GaussianBlur.h"
#include "raster/Random.h"
#include "raster/RecursiveGaussian.h"

#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

using Line = std::vector<std::uint8_t>;

RecursiveGaussianConstants ConstantsFor(double radius) {
    return MakeRecursiveGaussianConstants(GaussianSigma(radius));
}

// Channel `shift` of the n pixels from `first`, `step` apart, through the line filter.
Line FilteredChannel(const RecursiveGaussianConstants& c, const Color32* first, std::ptrdiff_t step,
                     int n, int shift) {
    Line line(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) line[i] = (first[i * step] >> shift) & 0xFF;
    RecursiveGaussianLine(c, line, line);
    return line;
}

// Eight neighbouring pixels at each position, with pixels on either side that must stay as
// they are: every colour channel of the eight against the line filter, alpha 255 after, with
// every set of vector instructions the processor has.
TEST(RecursiveGaussianOpaquePixels, EveryChannelEqualsTheLineFilter) {
    Random random(11);
    constexpr int kStep = 11, kOffset = 2; // three untouched pixels a position
    for (const VectorInstructions set : AvailableVectorInstructions())
        for (const int n : {1, 2, 3, 4, 5, 6, 9, 64, 333})
            for (const double radius : {1.5, 5.0, 30.0, 300.0}) {
                const auto c = ConstantsFor(radius);
                std::vector<Color32> before(static_cast<std::size_t>(n) * kStep);
                for (auto& v : before)
                    v = Rgba(random.Below(256), random.Below(256), random.Below(256), 255);
                std::vector<Color32> after = before;
                std::vector<double> p(static_cast<std::size_t>(n) * kOpaquePixelLanes);
                ASSERT_TRUE(RecursiveGaussianOpaquePixels(c, n, after.data() + kOffset, kStep,
                                                          p.data(), set));
                for (int j = 0; j < kStep; ++j) {
                    const bool filtered = j >= kOffset && j < kOffset + 8;
                    for (const int shift : {0, 8, 16}) {
                        const Line expected =
                            FilteredChannel(c, before.data() + j, kStep, n, shift);
                        for (int i = 0; i < n; ++i) {
                            const Color32 got = after[i * kStep + j];
                            ASSERT_EQ((got >> shift) & 0xFF,
                                      filtered ? expected[i]
                                               : (before[i * kStep + j] >> shift) & 0xFF)
                                << "instructions " << static_cast<int>(set) << " n " << n
                                << " radius " << radius << " pixel " << j << " at " << i
                                << " shift " << shift;
                            ASSERT_EQ(AlphaComponent(got), 255);
                        }
                    }
                }
            }
}

// One pixel that is not opaque, wherever it is, leaves all of them as they were.
TEST(RecursiveGaussianOpaquePixels, AnyPixelNotOpaqueRefusesAndWritesNothing) {
    Random random(12);
    const auto c = ConstantsFor(5);
    constexpr int kN = 40;
    for (const VectorInstructions set : AvailableVectorInstructions())
        for (const int at : {0, 3, 4, 21, kN - 4, kN - 1})
            for (const int j : {0, 7})
                for (const int alpha : {0, 254}) {
                    std::vector<Color32> before(kN * 8);
                    for (auto& v : before)
                        v = Rgba(random.Below(256), random.Below(256), random.Below(256), 255);
                    before[at * 8 + j] = SetAlpha(before[at * 8 + j], alpha);
                    std::vector<Color32> after = before;
                    std::vector<double> p(kN * kOpaquePixelLanes);
                    EXPECT_FALSE(
                        RecursiveGaussianOpaquePixels(c, kN, after.data(), 8, p.data(), set));
                    ASSERT_EQ(after, before) << "position " << at << " pixel " << j;
                }
}

// An opaque picture premultiplies and divides back to itself, so its blur is every colour
// channel of every column through the line filter, then of every row.
Bitmap32 OpaqueReference(Bitmap32 b, double horizontal, double vertical) {
    auto pass = [&](bool columns, double radius) {
        const auto c = ConstantsFor(radius);
        const int lines = columns ? b.Width() : b.Height();
        const int n = columns ? b.Height() : b.Width();
        const std::ptrdiff_t step = columns ? b.Width() : 1;
        for (int k = 0; k < lines; ++k) {
            Color32* first = columns ? b.Bits() + k : b.ScanLine(k);
            const Line blue = FilteredChannel(c, first, step, n, 0);
            const Line green = FilteredChannel(c, first, step, n, 8);
            const Line red = FilteredChannel(c, first, step, n, 16);
            for (int i = 0; i < n; ++i) first[i * step] = Rgba(red[i], green[i], blue[i], 255);
        }
    };
    pass(true, vertical);
    pass(false, horizontal);
    return b;
}

// Whole and partial blocks of eight lines, lines shorter than the filter's four edge
// positions, and rows that are and are not a multiple of eight long.
TEST(GaussianBlur, OpaquePicturesEqualTheLineFilterOnEveryChannel) {
    struct Case {
        int w, h;
        double horizontal, vertical;
    };
    const Case cases[] = {
        {8, 8, 5, 5},      {8, 3, 2, 300},       {3, 8, 300, 2},    {16, 9, 1.5, 4},
        {9, 16, 30, 30},   {24, 5, 7, 1.5},      {67, 41, 12, 3.5}, {130, 77, 240, 240},
        {1021, 769, 5, 5}, {1021, 769, 300, 17},
    };
    std::uint64_t seed = 40;
    for (const Case& k : cases) {
        Random random(seed++);
        Bitmap32 picture(k.w, k.h);
        for (std::size_t i = 0; i < picture.PixelCount(); ++i)
            picture.Bits()[i] = Rgba(random.Below(256), random.Below(256), random.Below(256), 255);
        Bitmap32 blurred = picture;
        GaussianBlur(blurred, k.horizontal, k.vertical);
        ASSERT_EQ(blurred, OpaqueReference(picture, k.horizontal, k.vertical))
            << k.w << "x" << k.h << " radii " << k.horizontal << "," << k.vertical;
    }
}

} // namespace
} // namespace ornell
