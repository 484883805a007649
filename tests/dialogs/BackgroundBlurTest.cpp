/*
 * Tests the sigma-based Gaussian blur and the BackgroundBlur engine that uses it. The kernel is
 * checked for its width, its sum and its symmetry, and MirroredIndex for reflecting indices that
 * lie far outside a line. GaussianBlurSigma is checked against a single impulse and, bit for bit,
 * against PlainGaussian, which evaluates the same formula one pixel at a time. The engine tests
 * cover its starting kind, shape and radii, a sharp inside and a blurred outside for each blur
 * kind, either drag direction, and tiny pictures.
 */
#include "dialogs/BackgroundBlur.h"
#include "PhotoLike.h"
#include "dialogs/GaussianBlurSigma.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace ornell {
namespace {

// The kernel reaches no further than 99: the outermost offset is always dropped.
TEST(GaussianSigmaKernel, TrimsTheTailsThatChangeNoByte) {
    struct Case {
        double sigma;
        int reach;
    };
    // Each reach is the kernel's half-width, so sigma 3 gives 2 × 8 + 1 = 17 weights, and sigma
    // 100 is held at the cap.
    for (const Case& c : {Case{3, 8}, Case{5, 14}, Case{20, 61}, Case{0.3, 1}, Case{100, 99}}) {
        SCOPED_TRACE(c.sigma);
        const std::vector<double> kernel = GaussianSigmaKernel(c.sigma);
        ASSERT_EQ(kernel.size(), static_cast<std::size_t>(2 * c.reach + 1));
        // The weights are normalised after trimming, so they still sum to 1 up to rounding error.
        EXPECT_NEAR(std::accumulate(kernel.begin(), kernel.end(), 0.0), 1.0, 1e-12);
        // The kernel must be exactly symmetric, not merely close, because the fast blur and the
        // plain formula have to agree to the bit.
        for (std::size_t i = 0; i < kernel.size() / 2; ++i)
            EXPECT_EQ(kernel[i], kernel[kernel.size() - 1 - i]);
    }
    // A sigma of zero, a negative sigma or a NaN sigma all give an empty kernel rather than a
    // degenerate one.
    EXPECT_TRUE(GaussianSigmaKernel(0).empty());
    EXPECT_TRUE(GaussianSigmaKernel(-2).empty());
    EXPECT_TRUE(GaussianSigmaKernel(std::nan("")).empty());
}

TEST(GaussianSigmaMirror, ReflectsWithoutRepeatingTheEdgeHoweverFar) {
    struct Case {
        int index, count, expected;
    };
    // Reflection never repeats the edge pixel: with 5 pixels, −1 → 1 and 5 → 3. Far indices bounce
    // again: −7 → 7 → 1, and 13 → −5 → 5 → 3. With 2 pixels, 2 → 0. With a single pixel, every
    // index maps to 0.
    for (const Case& c : {Case{-1, 5, 1}, Case{5, 5, 3}, Case{-4, 5, 4}, Case{-7, 5, 1},
                          Case{13, 5, 3}, Case{2, 5, 2}, Case{-1, 2, 1}, Case{2, 2, 0},
                          Case{-61, 7, 1}, Case{-61, 1, 0}, Case{61, 1, 0}, Case{0, 1, 0}})
        EXPECT_EQ(MirroredIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;
}

// A single white pixel on black spreads by the kernel's weights, rounded, and no further than
// the kernel reaches: along a row and along a column alike.
TEST(GaussianBlurSigmaFilter, AnImpulseSpreadsByTheWeights) {
    const std::vector<double> kernel = GaussianSigmaKernel(3);
    for (const bool across : {true, false}) {
        SCOPED_TRACE(across ? "row" : "column");
        // All pixels are zero except a fully set one at index 20, so every channel of the result
        // is 255 times a weight. Twenty pixels on each side keep any reflected copy of the impulse
        // beyond sigma 3's reach of 8.
        Bitmap32 line(across ? 41 : 1, across ? 1 : 41, 0);
        // Gives a reference to the pixel at index i along the row or the column, so one loop
        // checks both directions.
        const auto at = [&](int i) -> Color32& {
            return across ? line.ScanLine(0)[i] : line.ScanLine(i)[0];
        };
        at(20) = 0xFFFFFFFF;
        GaussianBlurSigma(line, 3);
        for (int c = -20; c <= 20; ++c) {
            const int expected =
                std::abs(c) <= 8 ? static_cast<int>(std::nearbyint(255 * kernel[c + 8])) : 0;
            EXPECT_EQ(at(20 + c), Gray32(expected, expected)) << c;
        }
    }
}

// The filter straight from its formula, one pixel at a time: the index mirrored again and
// again until it is inside (which ends for lines of two pixels or more).
Bitmap32 PlainGaussian(const Bitmap32& picture, double sigma) {
    const std::vector<double> kernel = GaussianSigmaKernel(sigma);
    const int h = static_cast<int>(kernel.size() / 2);
    // Each pass reads only from its own input and writes to a copy, so results already computed
    // never feed later pixels of the same pass.
    const auto blurLines = [&](Bitmap32 in, bool rows) {
        Bitmap32 out = in;
        const int lines = rows ? in.Height() : in.Width();
        const int n = rows ? in.Width() : in.Height();
        for (int line = 0; line < lines; ++line)
            for (int i = 0; i < n; ++i) {
                double sums[4] = {0, 0, 0, 0};
                for (int c = -h; c <= h; ++c) {
                    // The pixel at i − c is weighted by kernel[c + h], which is the convolution;
                    // the kernel's symmetry makes the sign of c immaterial.
                    int j = i - c;
                    while (j < 0 || j >= n) j = j < 0 ? -j : 2 * (n - 1) - j;
                    const Color32 p = rows ? in.Pixel(j, line) : in.Pixel(line, j);
                    // Each of the four bytes, alpha included, is summed on its own, so alpha is
                    // blurred just like colour.
                    for (int ch = 0; ch < 4; ++ch)
                        sums[ch] += kernel[c + h] * ((p >> (8 * ch)) & 0xFF);
                }
                Color32 result = 0;
                // Every channel is rounded to nearest and clamped to 0..255 before being packed
                // back into its own byte.
                for (int ch = 0; ch < 4; ++ch)
                    result |= static_cast<Color32>(
                                  std::clamp(static_cast<int>(std::nearbyint(sums[ch])), 0, 255))
                              << (8 * ch);
                rows ? out.SetPixel(i, line, result) : out.SetPixel(line, i, result);
            }
        return out;
    };
    // Rows are blurred first and then columns, the same order the fast filter must follow for the
    // bits to match.
    return blurLines(blurLines(picture, true), false);
}

TEST(GaussianBlurSigmaFilter, GivesTheBitsOfThePlainFormula) {
    Bitmap32 photo = test::MakePhotoLike(37, 23);
    // A transparent black pixel next to a half-opaque white one makes a sharp step in every
    // channel, alpha included.
    photo.SetPixel(5, 5, 0x00000000);
    photo.SetPixel(6, 5, 0x80FFFFFF);
    // At sigma 20 the reach of 61 exceeds the 23-pixel height, so indices are reflected more than
    // once.
    for (const double sigma : {0.8, 3.0, 5.0, 20.0}) {
        SCOPED_TRACE(sigma);
        Bitmap32 fast = photo;
        GaussianBlurSigma(fast, sigma);
        EXPECT_EQ(fast, PlainGaussian(photo, sigma));
    }
}

TEST(GaussianBlurSigmaFilter, TinyPicturesEndAndKeepAFlatColour) {
    // Here the reach far exceeds the line, single-pixel lines included. A flat colour must stay
    // exactly flat because the weights sum to 1.
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}, {2, 3}}) {
        for (const double sigma : {3.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " sigma " << sigma);
            Bitmap32 flat(w, h, 0x80402010);
            GaussianBlurSigma(flat, sigma);
            EXPECT_EQ(flat, Bitmap32(w, h, 0x80402010));
        }
    }
    // A default-constructed bitmap has no pixels, and the blur must leave it empty.
    Bitmap32 empty;
    GaussianBlurSigma(empty, 5);
    EXPECT_TRUE(empty.Empty());
}

TEST(BackgroundBlurEngine, StartsFastAtRadiusFiveAndIgnoresRadiiBelowOne) {
    BackgroundBlur engine;
    EXPECT_EQ(engine.kind(), BackgroundBlur::Kind::Fast);
    EXPECT_EQ(engine.shape(), SelectionShape::Ellipse);
    EXPECT_EQ(engine.blurRadius(), 5.0);
    EXPECT_EQ(engine.featherRadius(), 5.0);
    // Radii below one are ignored rather than clamped, so both stay at 5.
    engine.setBlurRadius(0.5);
    engine.setFeatherRadius(0);
    EXPECT_EQ(engine.blurRadius(), 5.0);
    EXPECT_EQ(engine.featherRadius(), 5.0);
    // A new radius blurs again.
    engine.load(test::MakePhotoLike(60, 40));
    const Bitmap32 atFive = engine.blurred();
    // Changing the radius after load must recompute the blurred picture, not hand back the one
    // cached at 5.
    engine.setBlurRadius(9);
    EXPECT_NE(engine.blurred(), atFive);
}

TEST(BackgroundBlurEngine, SharpInsideBlurredOutside) {
    const Bitmap32 photo = [] {
        Bitmap32 p = test::MakePhotoLike(120, 90);
        // Alpha 40 in the corner shows whether the result takes its alpha from the source or from
        // the blur.
        p.SetPixel(0, 0, SetAlpha(p.Pixel(0, 0), 40));
        return p;
    }();
    for (const auto kind : {BackgroundBlur::Kind::Fast, BackgroundBlur::Kind::Gaussian,
                            BackgroundBlur::Kind::Motion}) {
        SCOPED_TRACE(static_cast<int>(kind));
        BackgroundBlur engine;
        engine.setKind(kind);
        engine.setShape(SelectionShape::Rectangle);
        engine.load(photo);
        Bitmap32 result;
        // The two points are opposite corners of the sharp region; the rectangle here spans 20..90
        // by 20..70.
        engine.apply(result, {20, 20}, {90, 70});
        ASSERT_EQ(result.Width(), 120);
        // Only the low 24 colour bits are compared, because the result's alpha comes from the
        // source while the blurred picture's alpha may differ.
        const auto colour = [](Color32 c) { return c & 0xFFFFFFu; };
        EXPECT_EQ(result.Pixel(55, 45), photo.Pixel(55, 45)) << "well inside";
        EXPECT_EQ(colour(result.Pixel(2, 45)), colour(engine.blurred().Pixel(2, 45)))
            << "far outside";
        EXPECT_EQ(AlphaComponent(result.Pixel(0, 0)), 40) << "alpha from the source";
        // Dragged the other way round, the same region.
        Bitmap32 reversed;
        engine.apply(reversed, {90, 70}, {20, 20});
        EXPECT_EQ(reversed, result);
        // Only motion blur has a hard edge: the first pixel inside is sharp.
        EXPECT_EQ(result.Pixel(20, 45) == photo.Pixel(20, 45),
                  kind == BackgroundBlur::Kind::Motion);
    }
}

TEST(BackgroundBlurEngine, TinyPicturesEnd) {
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}}) {
        for (const auto kind : {BackgroundBlur::Kind::Fast, BackgroundBlur::Kind::Gaussian,
                                BackgroundBlur::Kind::Motion}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " kind " << static_cast<int>(kind));
            // A flat opaque colour over the whole picture, as the sharp region, must come back
            // unchanged for every kind at radius 20.
            const Bitmap32 picture(w, h, 0xFF204060);
            BackgroundBlur engine;
            engine.setKind(kind);
            engine.setBlurRadius(20);
            engine.setFeatherRadius(20);
            engine.load(picture);
            Bitmap32 result;
            engine.apply(result, {0, 0}, {w, h});
            EXPECT_EQ(result, picture);
        }
    }
}

} // namespace
} // namespace ornell
