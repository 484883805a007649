/*
 * Tests the skin retouch pieces. SoftLightTint blends a colour into a pixel. SkinPolishKernel
 * makes normalized symmetric weights for a radius. MirrorIndex reflects an index that falls off
 * either end of a line. SkinPolishFilter blurs a picture with those weights, reading mirrored
 * pixels past the edges, and returns false for an empty source. The two brushes draw on the
 * working picture they were given. Strokes blend the picture toward the brush's effect image
 * through a mask, and the eraser blends it back toward the original. setAmount rebuilds the effect
 * from the current picture and clears the mask.
 */
#include "dialogs/SkinBrush.h"
#include "ChannelGap.h"
#include "PhotoLike.h"
#include "dialogs/SkinPolishGaussian.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace ornell {
namespace {

using test::LargestChannelGap;

// A white colour lifts mid-grey 128 to 191 but leaves 0 and 255 where they are.
TEST(SoftLightTint, WhiteBrightensMidTonesAndKeepsBlackAndWhite) {
    const struct {
        Color32 colour, pixel, result;
    } cases[] = {
        {0xFFFFFFFF, 0xFF000000, 0xFF000000}, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
        {0xFFFFFFFF, 0xFF808080, 0xFFBFBFBF}, // 128 becomes 191
        {0xFFFFFFFF, 0x40808080, 0x40BFBFBF}, // the pixel's alpha stays
        {0xFF000000, 0xFF808080, 0xFF404040}, // black darkens: (0 + 128 × 128 div 255)
        {0xFFA18071, 0xFF000000, 0xFF000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoftLightTint(c.colour, c.pixel), c.result) << std::hex << c.pixel;
}

TEST(SkinPolishKernel, WidthSigmaAndSum) {
    const struct {
        float radius;
        std::size_t weights;
    } cases[] = {{1, 3}, {7, 15}, {100, 201}, {0.5f, 3}, {0, 3}};
    for (const auto& c : cases) {
        const std::vector<float> kernel = SkinPolishKernel(c.radius);
        ASSERT_EQ(kernel.size(), c.weights) << c.radius;
        EXPECT_NEAR(std::accumulate(kernel.begin(), kernel.end(), 0.0), 1.0, 1e-5) << c.radius;
        for (std::size_t i = 0; i < kernel.size() / 2; ++i)
            EXPECT_EQ(kernel[i], kernel[kernel.size() - 1 - i]) << "symmetric";
    }
    // Radius 1: σ = 1/3, the side weights e^−4.5 of the centre: almost the picture itself.
    const std::vector<float> narrow = SkinPolishKernel(1);
    // At offset 1 with σ = 1/3 the weight is exp(−1 / (2 × 1/9)), which is exp(−4.5).
    EXPECT_NEAR(narrow[0] / narrow[1], std::exp(-4.5), 1e-6);
    // A radius between whole numbers: the outermost weights lie beyond it and are zero.
    EXPECT_EQ(SkinPolishKernel(0.5f).front(), 0.0f);
}

TEST(SkinPolishMirror, EveryEdgeAndOnePixelLines) {
    const struct {
        int e, length, index;
    } cases[] = {
        {-1, 5, 1},   {-4, 5, 4},   {5, 5, 3},
        {8, 5, 0},    {2, 5, 2},    {-6, 5, 2}, // mirrored twice
        {12, 5, 4},                             // twice at the far end
        {-100, 2, 0}, {-101, 2, 1}, {100, 2, 0},
        {-7, 1, 0},   {0, 1, 0},    {7, 1, 0},
    };
    // Reflection does not repeat the edge pixel, so the pattern repeats every 2 × (length − 1).
    // For length 5 the period is 8: 12 gives 4, 8 gives 0, and −6 reflects to 6, then to 8 − 6 =
    // 2. For length 2 the period is 2, and length 1 always gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(MirrorIndex(c.e, c.length), c.index) << c.e << " of " << c.length;
}

TEST(SkinPolishFilter, ReadsThePixelBeyondTheEdgeMirrored) {
    // Pixel 1 bright, the rest black: at the left edge offset −1 reads pixel 1 again, so
    // pixel 0 gets twice the side weight.
    Bitmap32 row(6, 1, 0xFF000000);
    row.SetPixel(1, 0, 0xFFC8C8C8);
    const std::vector<float> kernel = SkinPolishKernel(1);
    Bitmap32 out;
    ASSERT_TRUE(SkinPolishFilter(row, out, kernel));
    // The two side weights are equal. Both fall on the bright pixel of value 200, and the filter's
    // result is rounded to the nearest integer.
    const int twice = static_cast<int>(std::nearbyint(kernel[0] * 200.0f + kernel[2] * 200.0f));
    EXPECT_EQ(RedComponent(out.Pixel(0, 0)), twice);
    // The blur leaves an opaque pixel opaque.
    EXPECT_EQ(AlphaComponent(out.Pixel(0, 0)), 255);
    // At the right edge likewise: the last pixel reads the one before it on both sides.
    Bitmap32 tail(6, 1, 0xFF000000);
    tail.SetPixel(4, 0, 0xFFC8C8C8);
    ASSERT_TRUE(SkinPolishFilter(tail, out, kernel));
    EXPECT_EQ(RedComponent(out.Pixel(5, 0)), twice);
}

TEST(SkinPolishFilter, TinyAndNarrowPicturesStayOnTheirPixels) {
    // Kernels far wider than the picture: every read lands on the picture; a flat picture
    // stays flat, a one-pixel picture stays itself.
    const struct {
        int width, height, radius;
    } cases[] = {{1, 1, 100}, {1, 9, 50}, {9, 1, 50}, {7, 2, 100}, {2, 7, 100}, {3, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " r" << c.radius);
        const Bitmap32 flat(c.width, c.height, 0xC8336699);
        Bitmap32 out;
        // Even radius 100 on a 1 × 1 picture gives an output of the same size, with every read
        // mirrored back onto the picture.
        ASSERT_TRUE(SkinPolishFilter(flat, out, SkinPolishKernel(static_cast<float>(c.radius))));
        ASSERT_EQ(out.Width(), c.width);
        ASSERT_EQ(out.Height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_LE(LargestChannelGap(out.Pixel(x, y), 0xC8336699), 1) << x << "," << y;
    }
    // A two-row picture: each column of two pixels is blurred between its two pixels.
    Bitmap32 stripes(5, 2, 0xFF000000);
    for (int x = 0; x < 5; ++x) stripes.SetPixel(x, 1, 0xFFFFFFFF);
    Bitmap32 out;
    // Radius 30 on a two-row picture mixes each column's black and white rows almost equally, so
    // both land near the middle value.
    ASSERT_TRUE(SkinPolishFilter(stripes, out, SkinPolishKernel(30)));
    EXPECT_NEAR(RedComponent(out.Pixel(2, 0)), 128, 8);
    EXPECT_NEAR(RedComponent(out.Pixel(2, 1)), 128, 8);

    Bitmap32 untouched(3, 3, 0xFF112233);
    // An empty source fails and leaves the output bitmap exactly as it was.
    EXPECT_FALSE(SkinPolishFilter(Bitmap32(), untouched, SkinPolishKernel(5)));
    EXPECT_EQ(untouched, Bitmap32(3, 3, 0xFF112233));
}

TEST(SkinBrushes, PaintingConvergesToTheEffectAndTheEraserBackToThePicture) {
    const Bitmap32 photo = test::MakePhotoLike(80, 60);
    Bitmap32 polishWork = photo;
    // The polish brush takes radius 7; the whitening brush tints with white.
    SkinPolishBrush polish(polishWork, 7);
    Bitmap32 whitenWork = photo;
    SkinWhiteningBrush whiten(whitenWork, 0xFFFFFFFF);
    for (auto [brush, work] :
         {std::pair<SkinBrush*, Bitmap32*>{&polish, &polishWork}, {&whiten, &whitenWork}}) {
        EXPECT_EQ(*work, photo) << "the skin brushes start on the picture";
        brush->setSize(16);
        brush->setFeather(6);
        // A single press at the centre applies the effect at full weight there and leaves a far
        // pixel untouched.
        brush->press(40, 30);
        brush->release();
        EXPECT_EQ(work->Pixel(40, 30), brush->effect().Pixel(40, 30)) << "full weight";
        EXPECT_EQ(work->Pixel(10, 10), photo.Pixel(10, 10));
        // Forty dabs at one spot bring x from 33 to 47 within 1 of the effect.
        for (int i = 0; i < 40; ++i) brush->paintAt(40, 30);
        for (int x = 33; x <= 47; ++x)
            EXPECT_LE(LargestChannelGap(work->Pixel(x, 30), brush->effect().Pixel(x, 30)), 1) << x;

        // Changing the mode clears the mask to opaque black, so painting starts afresh.
        brush->setMode(BrushMode::Eraser);
        EXPECT_EQ(brush->mask(), Bitmap32(80, 60, 0xFF000000)) << "a new mode, an unpainted mask";
        // Erasing at the same spot brings the pixels back to the photo.
        for (int i = 0; i < 40; ++i) brush->paintAt(40, 30);
        for (int x = 33; x <= 47; ++x)
            EXPECT_LE(LargestChannelGap(work->Pixel(x, 30), photo.Pixel(x, 30)), 1) << x;
    }
}

TEST(SkinBrushes, ANewAmountBlursThePictureWithItsStrokesAndClearsTheMask) {
    const Bitmap32 photo = test::MakePhotoLike(50, 40);
    Bitmap32 work = photo;
    SkinPolishBrush polish(work, 3);
    polish.setSize(10);
    polish.press(25, 20);
    polish.release();
    const Bitmap32 stroked = work;
    // 200 is clamped to 100. The new effect is the filter of the stroked picture with a radius-100
    // kernel, so the strokes already made are blurred further.
    polish.setAmount(200);
    EXPECT_EQ(polish.amount(), 100);
    Bitmap32 expected;
    ASSERT_TRUE(SkinPolishFilter(stroked, expected, SkinPolishKernel(100)));
    EXPECT_EQ(polish.effect(), expected);
    EXPECT_EQ(polish.mask(), Bitmap32(50, 40, 0xFF000000));
    // The working picture only changes when the next stroke blends the new effect in.
    EXPECT_EQ(work, stroked) << "the picture itself waits for strokes";
}

} // namespace
} // namespace ornell
