/*
 * Checks the channel-selective brightness, contrast and inversion operations, lightening toward
 * white, weighted desaturation, flipping, and the constexpr InvertColor32, using one-row bitmaps
 * built pixel by pixel and worked numbers.
 */
#include "raster/PixelOperations.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// A one-row bitmap of the given pixels.
Bitmap32 Row(std::initializer_list<Color32> pixels) {
    Bitmap32 b(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (Color32 c : pixels) b.SetPixel(x++, 0, c);
    return b;
}

std::vector<Color32> Pixels(const Bitmap32& b) {
    return {b.Bits(), b.Bits() + b.PixelCount()};
}

TEST(AdjustContrast, WorkedLevels) {
    struct Case {
        int amount, level, expected;
    };
    // Each case is a contrast amount, a grey level fed to all three channels, and the level
    // expected back; alpha 99 must pass through unchanged.
    const Case cases[] = {
        {300, 128, 129},  {300, 200, 255},  {300, 20, 0}, {300, 127, 127}, {-300, 0, 149},
        {-300, 255, 105}, {-300, 127, 127}, {0, 77, 77},  {-30, 250, 236}, {-30, 3, 17},
    };
    for (const Case& c : cases) {
        const Bitmap32 source = Row({Rgba(c.level, c.level, c.level, 99)});
        Bitmap32 dest(1, 1);
        AdjustContrast(source, dest, c.amount, kRGBChannels);
        EXPECT_EQ(dest.Pixel(0, 0), Rgba(c.expected, c.expected, c.expected, 99))
            << c.amount << " on " << c.level;
        // Amount 0 must leave each already adjusted level as it is.
        AdjustContrastInPlace(dest, 0);
        EXPECT_EQ(RedComponent(dest.Pixel(0, 0)), c.expected);
    }
}

TEST(ChannelSelection, UnselectedChannelsAreCopiedAndGreyUsesBlue) {
    const Bitmap32 source = Row({Rgba(10, 100, 200, 7), Rgba(250, 0, 128, 255)});
    Bitmap32 dest(2, 1);
    // Red 10 + 60 = 70, and blue 200 + 60 = 260 clamps to 255; green and alpha come through
    // untouched.
    AdjustBrightness(source, dest, 60, kRedChannel | kBlueChannel);
    EXPECT_EQ(Pixels(dest), (std::vector{Rgba(70, 100, 255, 7), Rgba(255, 0, 188, 255)}));
    // With the grey flag the result is grey built from blue: 200 − 60 = 140 and 128 − 60 = 68,
    // whatever the red flag says.
    AdjustBrightness(source, dest, -60, kGreyChannel | kRedChannel);
    EXPECT_EQ(Pixels(dest), (std::vector{Gray32(140, 7), Gray32(68, 255)}));
    // Grey contrast on blues 200 and 128 gives 255 and 129, the same as the worked levels for
    // amount 300.
    AdjustContrast(source, dest, 300, kGreyChannel);
    EXPECT_EQ(Pixels(dest), (std::vector{Gray32(255, 7), Gray32(129, 255)}));

    Bitmap32 inverted = source;
    // Only green inverts: 255 − 100 = 155 and 255 − 0 = 255.
    InvertChannels(inverted, kGreenChannel);
    EXPECT_EQ(Pixels(inverted), (std::vector{Rgba(10, 155, 200, 7), Rgba(250, 255, 128)}));
    inverted = source;
    // Grey inversion uses blue: 255 − 200 = 55 and 255 − 128 = 127.
    InvertChannels(inverted, kGreyChannel);
    EXPECT_EQ(Pixels(inverted), (std::vector{Gray32(55, 7), Gray32(127)}));
}

TEST(ChannelSelection, DifferentSizesDoNothing) {
    const Bitmap32 source = test::MakePhotoLike(5, 4);
    // 4 × 5 has the same pixel count as 5 × 4, so the refusal must come from the dimensions
    // themselves.
    Bitmap32 dest(4, 5, 0x12345678);
    const Bitmap32 before = dest;
    AdjustBrightness(source, dest, 50, kRGBChannels);
    AdjustContrast(source, dest, 50, kRGBChannels);
    EXPECT_EQ(dest, before);
}

TEST(LightenTowardWhite, MovesByAShareOfTheDistanceToWhite) {
    Bitmap32 b = Row({Rgba(55, 200, 255, 3), Gray32(0)});
    LightenTowardWhite(b, 100); // 55 + 100 × 200 / 255 = 55 + 78
    // Channels already at 255 stay at 255, and a black grey pixel moves the full 100.
    EXPECT_EQ(Pixels(b), (std::vector{Rgba(133, 221, 255, 3), Gray32(100)}));
    b = Row({Gray32(200)});
    LightenTowardWhite(b, -100); // −5500 / 255 truncates to −21
    EXPECT_EQ(b.Pixel(0, 0), Gray32(179));
    Bitmap32 empty;
    LightenTowardWhite(empty, 50);
    EXPECT_TRUE(empty.Empty());
}

TEST(Desaturate, WeightedGreyRoundedToEven) {
    // The alpha-0 red pixel is expected back unchanged, while the same red with alpha 1 turns
    // grey.
    Bitmap32 b = Row(
        {Rgba(255, 0, 0, 0), Rgba(255, 0, 0, 1), Gray32(77, 30), Rgba(10, 20, 30), Rgba(0, 0, 50)});
    Desaturate(b);
    // 0.299 × 255 = 76.245; 0.299 × 10 + 0.587 × 20 + 0.114 × 30 = 18.15; 0.114 × 50 = 5.7.
    EXPECT_EQ(Pixels(b), (std::vector{Rgba(255, 0, 0, 0), Gray32(76, 1), Gray32(77, 30), Gray32(18),
                                      Gray32(6)}));
}

TEST(FlipBitmap, MirrorsAndTwiceIsTheOriginal) {
    Bitmap32 b(3, 2);
    for (int i = 0; i < 6; ++i) b.Bits()[i] = Gray32(i);
    Bitmap32 h = b;
    FlipBitmap(h, kFlipHorizontal);
    EXPECT_EQ(Pixels(h),
              (std::vector{Gray32(2), Gray32(1), Gray32(0), Gray32(5), Gray32(4), Gray32(3)}));
    Bitmap32 v = b;
    FlipBitmap(v, kFlipVertical);
    EXPECT_EQ(Pixels(v),
              (std::vector{Gray32(3), Gray32(4), Gray32(5), Gray32(0), Gray32(1), Gray32(2)}));
    Bitmap32 other = b;
    FlipBitmap(other, 0);
    // Modes 0 and 3 are neither horizontal nor vertical, and both must leave the bitmap as it was.
    FlipBitmap(other, 3);
    EXPECT_EQ(other, b);

    // Odd dimensions put a middle column and a middle row on the mirror axis, where they must stay
    // in place.
    const Bitmap32 photo = test::MakePhotoLike(41, 37);
    for (int mode : {kFlipHorizontal, kFlipVertical}) {
        Bitmap32 twice = photo;
        FlipBitmap(twice, mode);
        // Checks that one flip really changes the photo, so the next assertion is not passing
        // trivially.
        EXPECT_NE(twice, photo);
        FlipBitmap(twice, mode);
        EXPECT_EQ(twice, photo) << mode;
    }
}

TEST(InvertColor32, KeepsAlpha) {
    // Each colour byte becomes 255 minus itself (0x10 becomes 0xEF), and alpha 0x80 stays.
    static_assert(InvertColor32(0x80102030u) == 0x80EFDFCFu);
    static_assert(InvertColor32(InvertColor32(0x12345678u)) == 0x12345678u);
}

} // namespace
} // namespace ornell
