/*
 * Pins down three raster adjustments pixel by pixel: the channel mixer's per-output weights,
 * clamping, rounding and monochrome mode; the gradient map, which takes grey levels from one
 * picture and paints table colours into another; and Apply Image, which blends a chosen source
 * channel into a target under a mode, opacity and channel set. The bitmaps are tiny so that every
 * expected value can be worked by hand.
 */
#include "raster/ApplyImage.h"
#include "raster/ChannelMixer.h"
#include "raster/GradientMap.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

// A fresh mixer is an identity: each output keeps its own channel, and alpha, even 0, is carried
// over unchanged.
TEST(ChannelMixer, DefaultsPassColoursThrough) {
    const ChannelMixer mixer;
    for (Color32 c : {Rgba(1, 2, 3, 4), Rgba(255, 128, 0), Gray32(77, 0)})
        EXPECT_EQ(mixer.Mix(c), c);
}

TEST(ChannelMixer, WeightedSumInSinglePrecisionRoundedToEven) {
    ChannelMixer mixer;
    mixer.SetRed(0.5f);
    mixer.SetGreen(0.5f);
    mixer.SetConstant(0.1f);
    // 50 + 25 + 0.1 × 255 = 100.5 in floats, rounded to even.
    EXPECT_EQ(mixer.Mix(Rgba(100, 50, 10, 33)), Rgba(100, 50, 10, 33));
    // Weight setters act on the output channel selected here. With 2, blue, SetBlue(-1) gives blue
    // = −10, which clamps to 0.
    mixer.SetOutputChannel(2);
    mixer.SetBlue(-1.0f);
    mixer.SetOutputChannel(5); // ignored
    EXPECT_EQ(mixer.OutputChannel(), 2);
    EXPECT_EQ(mixer.Mix(Rgba(100, 50, 10)), Rgba(100, 50, 0)) << "clamped at 0";
    mixer.SetOutputChannel(1);
    mixer.SetGreen(3.0f);
    // Red keeps its earlier weights: 0.5×100 + 0.5×90 + 25.5 = 120.5, rounded to even 120. Green
    // is 3×90 = 270, clamped to 255.
    EXPECT_EQ(mixer.Mix(Rgba(100, 90, 10)), Rgba(120, 255, 0)) << "clamped at 255";
}

TEST(ChannelMixer, MonochromeSharesOneMix) {
    ChannelMixer mixer;
    // In monochrome mode all three outputs share the selected output's mix, here red's identity,
    // so the result is grey 200 with alpha 9 kept.
    mixer.SetMonochrome(true);
    EXPECT_EQ(mixer.Mix(Rgba(200, 100, 50, 9)), Gray32(200, 9)) << "grey from the red channel";
    // Weight edits made while monochrome change that shared mix.
    mixer.SetGreen(1.0f);
    mixer.SetRed(0.0f);
    EXPECT_EQ(mixer.Mix(Rgba(200, 100, 50)), Gray32(100));
    EXPECT_EQ(mixer.MonochromeMix(), (ChannelMixer::MixWeights{0, 1, 0, 0}));

    // Selecting blue before switching monochrome on makes blue's own mix the shared one.
    ChannelMixer blue;
    blue.SetOutputChannel(2);
    blue.SetMonochrome(true);
    EXPECT_EQ(blue.Mix(Rgba(200, 100, 50)), Gray32(50)) << "the selected output's mix";
}

// The row form is vectorised; it must give each pixel's own mix, clamps and ties included.
TEST(ChannelMixer, RowEqualsEachPixel) {
    ChannelMixer mixer;
    mixer.SetRed(0.86f);
    mixer.SetBlue(0.18f);
    mixer.SetOutputChannel(1);
    mixer.SetRed(-0.5f);
    mixer.SetGreen(1.5f);
    mixer.SetConstant(0.1f);
    mixer.SetOutputChannel(2);
    mixer.SetRed(0.5f);
    mixer.SetBlue(0.5f);
    // Each of the three outputs gets distinct weights, including a negative one and a constant,
    // over 67 × 9 = 603 pixels.
    Bitmap32 picture = test::MakePhotoLike(67, 9, 4, true);
    std::vector<Color32> expected(picture.Bits(), picture.Bits() + picture.PixelCount());
    for (Color32& c : expected) c = mixer.Mix(c);
    // MixRow rewrites the buffer in place. The per-pixel results were taken beforehand from a
    // copy.
    mixer.MixRow(picture.Bits(), static_cast<int>(picture.PixelCount()));
    EXPECT_EQ(std::vector<Color32>(picture.Bits(), picture.Bits() + picture.PixelCount()),
              expected);
}

TEST(GradientMap, GreyLevelPicksTheColour) {
    std::vector<Color32> table(256);
    // Every level maps to a distinct colour with alpha 0, so the output shows which index was
    // chosen and that the target keeps its own alpha, 60.
    for (int i = 0; i < 256; ++i) table[i] = Rgba(i, 255 - i, 7, 0);
    Bitmap32 picture(2, 1);
    // Both expected levels match the truncated mean of R, G and B: 63/3 = 21, and 764/3 = 254.67
    // gives 254.
    picture.SetPixel(0, 0, Rgba(10, 20, 33)); // g = 21
    picture.SetPixel(1, 0, Rgba(255, 255, 254, 0));
    // The levels come from this picture, not from the target that Map paints: the target is
    // uniform, yet its pixels come out different.
    const GradientMap map(picture);

    Bitmap32 target(2, 1, Rgba(9, 9, 9, 60));
    map.Map(target, table, false);
    EXPECT_EQ(target.Pixel(0, 0), Rgba(21, 234, 7, 60));
    EXPECT_EQ(target.Pixel(1, 0), Rgba(254, 1, 7, 60));
    // Reversed, level 21 reads entry 255 − 21 = 234, Rgba(234, 21, 7).
    map.Map(target, table, true);
    EXPECT_EQ(target.Pixel(0, 0), Rgba(234, 21, 7, 60));

    const Bitmap32 before = target;
    // A table shorter than 256 entries, a target of another size and an empty target each leave
    // their target as it was.
    map.Map(target, std::span(table).first(255), false);
    Bitmap32 other(3, 1);
    map.Map(other, table, false);
    Bitmap32 empty;
    map.Map(empty, table, false);
    EXPECT_EQ(target, before);
    EXPECT_EQ(other, Bitmap32(3, 1)) << "a target of another size is left alone";
}

// One Apply Image run on 1 × 1 bitmaps: its settings, the channel set passed to Apply, and the
// source, target and expected pixels.
struct ApplyCase {
    const char* what;
    int sourceChannel;
    bool invert, preserve;
    int opacity, mode;
    ChannelSet channels;
    Color32 source, target, expected;
};

TEST(ApplyImageSettings, WorkedPixels) {
    const Color32 src = Rgba(200, 100, 50, 255), dst = Rgba(10, 20, 30, 255);
    // Worked values: inverted blue is 255 − 50 = 205; half-transparent white over black gives 255
    // × 128 / 255 = 128; mode 4 on 100 and 25 gives √(100 × 25) = 50.
    const ApplyCase cases[] = {
        {"normal replaces", 0, false, false, 255, 0, 7, src, dst, src},
        {"multiply by white keeps", 0, false, false, 255, 1, 7, Gray32(255), dst, dst},
        {"opacity 0 keeps", 0, false, false, 0, 0, 7, src, dst, dst},
        {"red channel as grey", 1, false, false, 255, 0, 7, src, dst, Gray32(200)},
        {"blue channel inverted", 3, true, false, 255, 0, 7, src, dst, Gray32(205)},
        {"alpha channel, blended opaque", 4, false, false, 255, 0, 7, Rgba(1, 2, 3, 100),
         Rgba(10, 20, 30, 0), Gray32(100)},
        {"red only, simple blend", 0, false, false, 255, 0, kRedChannel, src, Rgba(10, 20, 30, 40),
         Rgba(200, 20, 30, 40)},
        {"preserve transparency keeps alpha", 0, false, true, 255, 0, 7, src, Rgba(10, 20, 30, 0),
         Rgba(200, 100, 50, 0)},
        {"composite sets alpha", 0, false, false, 255, 0, 7, src, Rgba(10, 20, 30, 0), src},
        {"grey", 0, false, false, 255, 0, kGreyChannel, src, Rgba(10, 20, 30, 7), Gray32(119, 7)},
        {"half-transparent source, simple", 0, false, false, 255, 0, kRedChannel | kGreenChannel,
         Rgba(255, 255, 255, 128), Gray32(0), Rgba(128, 128, 0)},
        {"half-transparent source, composite", 0, false, false, 255, 0, 7, Rgba(255, 255, 255, 128),
         Gray32(0), Gray32(128)},
        {"apply 4 is geometric mean", 0, false, false, 255, 4, 7, Gray32(100), Gray32(25),
         Gray32(50)},
    };
    for (const ApplyCase& c : cases) {
        ApplyImageSettings apply;
        apply.sourceChannel = c.sourceChannel;
        apply.invert = c.invert;
        apply.preserveTransparency = c.preserve;
        apply.opacity = c.opacity;
        apply.blendMode = c.mode;
        Bitmap32 target(1, 1, c.target);
        // The source is a fresh bitmap each time, and the target is changed in place.
        apply.Apply(Bitmap32(1, 1, c.source), target, c.channels);
        EXPECT_EQ(target.Pixel(0, 0), c.expected)
            << c.what << std::hex << " got " << target.Pixel(0, 0);
    }
}

TEST(ApplyImageSettings, MasterAlphaAndSameBitmapAndSizes) {
    ApplyImageSettings apply;
    apply.blendMode = 0;
    Bitmap32 white(1, 1, Gray32(255));
    // masterAlpha weights the whole source: white at 128 over black in normal mode gives grey 128.
    white.masterAlpha = 128;
    Bitmap32 target(1, 1, Gray32(0));
    apply.Apply(white, target, kRGBChannels);
    EXPECT_EQ(target.Pixel(0, 0), Gray32(128));

    // Multiply of a picture onto itself, read before written.
    const Bitmap32 photo = test::MakePhotoLike(30, 20);
    Bitmap32 self = photo;
    apply.blendMode = 1;
    // Source and target are one bitmap. The result must match multiplying a separate copy, and
    // must differ from the photo.
    apply.Apply(self, self, kRGBChannels);
    Bitmap32 separate = photo;
    apply.Apply(photo, separate, kRGBChannels);
    EXPECT_EQ(self, separate);
    EXPECT_NE(self, photo);

    // A target whose size differs from the source is left untouched.
    Bitmap32 other(3, 3, Gray32(5));
    apply.Apply(photo, other, kRGBChannels);
    EXPECT_EQ(other, Bitmap32(3, 3, Gray32(5)));
}

} // namespace
} // namespace ornell
