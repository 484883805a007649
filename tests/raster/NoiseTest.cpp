/*
 * Tests ColourNoise and MonoNoise. Each visible channel gets a draw below the amount minus half
 * the amount, clamped to 0..255, with alpha kept. ColourNoise draws red, green, then blue for each
 * pixel, while MonoNoise applies one offset to all three. Pixels with alpha 0 are skipped without
 * drawing, so the generator's state shows which pixels were visited.
 */
#include "raster/Noise.h"

#include "PhotoLike.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// The next number a generator gives, to tell whether anything was drawn from it.
int Peek(Random random) {
    // The generator is taken by value, so the caller's copy is not advanced. The wide bound makes
    // two differing states unlikely to yield the same number.
    return random.Below(1 << 30);
}

// Amount 1 draws Below(1) = 0 and subtracts 1/2 = 0, so it draws yet changes nothing. Amounts 0
// and below return before any draw.
TEST(Noise, AmountsBelowTwoChangeNothingAndZeroDrawsNothing) {
    const Bitmap32 photo = test::MakePhotoLike(16, 9);
    for (auto* noise : {&ColourNoise, &MonoNoise})
        for (int amount : {-5, 0, 1}) {
            Bitmap32 b = photo;
            Random random(7);
            noise(b, amount, random);
            EXPECT_EQ(b, photo) << amount;
            const bool drew = Peek(random) != Peek(Random(7));
            EXPECT_EQ(drew, amount == 1) << amount;
        }
}

TEST(Noise, TransparentPixelsAreSkippedWithoutDrawing) {
    Bitmap32 clear(10, 10, 0x00808080);
    Random random(3);
    ColourNoise(clear, 50, random);
    MonoNoise(clear, 50, random);
    EXPECT_EQ(clear, Bitmap32(10, 10, 0x00808080));
    EXPECT_EQ(Peek(random), Peek(Random(3)));
}

TEST(ColourNoise, DrawsRedGreenBlueInOrderForVisiblePixels) {
    // Pixel 1 is transparent and takes no draws; alpha is kept.
    Bitmap32 b(3, 1);
    b.SetPixel(0, 0, Rgba(100, 100, 100, 200));
    b.SetPixel(1, 0, Rgba(100, 100, 100, 0));
    b.SetPixel(2, 0, Rgba(100, 100, 100, 255));
    Random random(11), expected(11);
    ColourNoise(b, 40, random);
    for (int x : {0, 2}) {
        // With amount 40, each channel becomes 100 − 20 + its draw.
        const int r = expected.Below(40), g = expected.Below(40), bl = expected.Below(40);
        EXPECT_EQ(b.Pixel(x, 0), Rgba(80 + r, 80 + g, 80 + bl, x == 0 ? 200 : 255)) << x;
    }
    EXPECT_EQ(b.Pixel(1, 0), Rgba(100, 100, 100, 0));
}

// Amount 100 on grey 128 must reach exactly 128 − 50 and 128 − 50 + 99. With amount 300, white
// falls at most to 105 and black rises at most to 149, both clamped.
TEST(Noise, SpreadIsBelowTheAmountAroundMinusHalfAndClamped) {
    for (bool mono : {false, true}) {
        Bitmap32 grey(200, 100, Gray32(128));
        Random random(1);
        (mono ? MonoNoise : ColourNoise)(grey, 100, random);
        int low = 255, high = 0;
        for (std::size_t i = 0; i < grey.PixelCount(); ++i) {
            const Color32 c = grey.Bits()[i];
            low = std::min({low, RedComponent(c), GreenComponent(c), BlueComponent(c)});
            high = std::max({high, RedComponent(c), GreenComponent(c), BlueComponent(c)});
            if (mono) {
                ASSERT_EQ(RedComponent(c), GreenComponent(c));
                ASSERT_EQ(RedComponent(c), BlueComponent(c));
            }
        }
        EXPECT_EQ(low, 128 - 50) << mono;
        EXPECT_EQ(high, 128 + 49) << mono;

        Bitmap32 white(50, 50, 0xFFFFFFFF), black(50, 50, 0xFF000000);
        (mono ? MonoNoise : ColourNoise)(white, 300, random);
        (mono ? MonoNoise : ColourNoise)(black, 300, random);
        for (std::size_t i = 0; i < white.PixelCount(); ++i) {
            ASSERT_GE(BlueComponent(white.Bits()[i]), 255 - 150) << "clamped, never wrapped";
            ASSERT_LE(BlueComponent(black.Bits()[i]), 149);
        }
    }
}

} // namespace
} // namespace ornell
