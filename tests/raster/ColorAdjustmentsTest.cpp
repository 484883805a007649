/*
 * Pins the colour adjustment filters to worked single-pixel results, plus whole-picture checks for
 * settings that should be neutral. On wraps one colour in a 1 by 1 bitmap, runs the operation in
 * place and returns the pixel, so each expectation reads as input, setting and output.
 * MaxChannelDifference measures the largest difference in any of the four channels, which bounds
 * the rounding of the HSL and HSV round trips.
 */
#include "raster/ColorAdjustments.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// The result of an operation on a single pixel.
template <class Op> Color32 On(Color32 c, Op op) {
    Bitmap32 b(1, 1, c);
    op(b);
    return b.Pixel(0, 0);
}

// The loop runs over a's pixel count, so both bitmaps need at least that many pixels.
int MaxChannelDifference(const Bitmap32& a, const Bitmap32& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.PixelCount(); ++i)
        for (int shift : {0, 8, 16, 24}) {
            const int x = static_cast<int>((a.Bits()[i] >> shift) & 0xFF);
            const int y = static_cast<int>((b.Bits()[i] >> shift) & 0xFF);
            worst = std::max(worst, std::abs(x - y));
        }
    return worst;
}

TEST(AdjustHSLPercent, WorkedColours) {
    struct Case {
        int model;
        double lightness, saturation, hue;
        Color32 in, expected;
    };
    const Color32 red = Rgba(255, 0, 0, 77);
    // The settings are percentages, and 100 leaves a component as it is. A hue setting h turns by
    // (h − 100) × 1.8 degrees. In HSL, Rgba(200, 100, 50) has lightness (200 + 50) / 2 = 125,
    // which is the grey that zero saturation leaves. In HSV, grey 100 at 300 % would reach 300 and
    // clamps to 255.
    const Case cases[] = {
        // A pale pink: S × 0.1, L × 1.2.
        {kModelHSL, 120, 10, 100, red, Rgba(163, 143, 143, 77)},
        // Hue 120 turns by 36 degrees; 0 and 200 by half a circle.
        {kModelHSL, 100, 100, 120, red, Rgba(255, 153, 0, 77)},
        {kModelHSL, 100, 100, 0, red, Rgba(0, 255, 255, 77)},
        {kModelHSL, 100, 100, 200, red, Rgba(0, 255, 255, 77)},
        {kModelHSL, 100, 0, 100, Rgba(200, 100, 50), Gray32(125)},
        // HSV: V halved keeps hue and saturation.
        {kModelHSV, 50, 100, 100, Rgba(200, 100, 50), Rgba(100, 50, 25)},
        {kModelHSV, 100, 100, 200, Rgba(0, 0, 255), Rgba(255, 255, 0)},
        {kModelHSV, 300, 100, 100, Gray32(100), Gray32(255)},
        // Any other model changes nothing.
        {3, 50, 50, 50, Rgba(200, 100, 50), Rgba(200, 100, 50)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(On(c.in,
                     [&](Bitmap32& b) {
                         AdjustHSLPercent(b, c.model, c.lightness, c.saturation, c.hue);
                     }),
                  c.expected)
            << c.model << " " << c.lightness << " " << c.saturation << " " << c.hue;
}

TEST(AdjustHSLPercent, NeutralSettingsChangeAPhotographByRoundingAtMost) {
    const Bitmap32 photo = test::MakePhotoLike(80, 60, 4);
    for (int model : {kModelHSL, kModelHSV}) {
        Bitmap32 b = photo;
        // All three settings at 100 are neutral, so only rounding in the colour-model round trip
        // can move a channel.
        AdjustHSLPercent(b, model, 100, 100, 100);
        EXPECT_LE(MaxChannelDifference(b, photo), 1) << model;
    }
}

TEST(SCurveContrast, BendsTheValueAroundTheMiddle) {
    struct Case {
        int level, more, less;
    };
    // Mode 1 pushes 64 down to 51 and 200 up to 213, and mode 0 moves them the same 13 levels the
    // other way; 0, 128 and 255 stay fixed, and alpha 9 is kept.
    const Case cases[] = {
        {0, 0, 0}, {64, 51, 77}, {128, 128, 128}, {200, 213, 187}, {255, 255, 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(On(Gray32(c.level, 9), [](Bitmap32& b) { SCurveContrast(b, 1); }),
                  Gray32(c.more, 9))
            << c.level;
        EXPECT_EQ(On(Gray32(c.level), [](Bitmap32& b) { SCurveContrast(b, 0); }), Gray32(c.less))
            << c.level;
    }
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    Bitmap32 same = photo;
    SCurveContrast(same, 2);
    EXPECT_LE(MaxChannelDifference(same, photo), 1) << "another mode: no bend";
}

TEST(ChannelContrast, SelectedChannelsAwayFromTheMiddle) {
    // 127 and 128 sit on either side of the middle, so 300 moves them only to 127 and 129 while 20
    // clamps to 0. −100 pulls blue 20 toward the middle, to 61.
    const Color32 c = Rgba(127, 128, 20, 5);
    EXPECT_EQ(On(c, [](Bitmap32& b) { ChannelContrast(b, kRGBChannels, 0); }), c);
    EXPECT_EQ(On(c, [](Bitmap32& b) { ChannelContrast(b, kRGBChannels, 300); }),
              Rgba(127, 129, 0, 5));
    EXPECT_EQ(On(c, [](Bitmap32& b) { ChannelContrast(b, kBlueChannel, -100); }),
              Rgba(127, 128, 61, 5));
    EXPECT_EQ(On(c, [](Bitmap32& b) { ChannelContrast(b, kGreenChannel | kGreyChannel, 300); }),
              Rgba(127, 129, 20, 5))
        << "the grey flag means nothing here";
}

TEST(LevelOperations, WorkedLevels) {
    // The exponent applies to the level scaled to 0..1: 255 × (128/255)² ≈ 64.25 gives 64, and 255
    // × (128/255)^0.8 ≈ 146.9 gives 147.
    EXPECT_EQ(On(Gray32(128), [](Bitmap32& b) { ApplyGamma(b, 2.0f); }), Gray32(64));
    EXPECT_EQ(On(Gray32(128), [](Bitmap32& b) { ApplyGamma(b, 0.8f); }), Gray32(147));
    EXPECT_EQ(On(Gray32(128, 9), [](Bitmap32& b) { ApplyGamma(b, 2.0f, kGreenChannel); }),
              Rgba(128, 64, 128, 9))
        << "only the chosen channel";
    EXPECT_EQ(On(Rgba(0, 250, 100, 3), [](Bitmap32& b) { BrightnessOffset(b, 10); }),
              Rgba(10, 255, 110, 3));
    EXPECT_EQ(On(Rgba(0, 250, 100), [](Bitmap32& b) { BrightnessOffset(b, -120); }),
              Rgba(0, 130, 0));
    // (61 × 200 + 174 × 100 + 21 × 50) >> 8 = 119
    EXPECT_EQ(On(Rgba(200, 100, 50, 8), [](Bitmap32& b) { DesaturateFast(b); }), Gray32(119, 8));
    // 34 on grey 230: red and green pass 255 and stop there.
    EXPECT_EQ(On(Gray32(230, 1), [](Bitmap32& b) { OldPhotoTone(b, 34); }), Rgba(255, 255, 230, 1));
    // The grey is the channel mean, (30 + 60 + 90) / 3 = 60. Red gets twice the amount and green
    // gets the amount once: 60 + 40, 60 + 20, 60. Negative amounts clamp at 0.
    EXPECT_EQ(On(Rgba(30, 60, 90), [](Bitmap32& b) { OldPhotoTone(b, 20); }), Rgba(100, 80, 60));
    EXPECT_EQ(On(Gray32(30), [](Bitmap32& b) { OldPhotoTone(b, -20); }), Rgba(0, 10, 30));
}

TEST(Tints, TowardAColour) {
    const Color32 red = Rgba(255, 0, 0);
    // Each channel becomes (own × (255 − w) + tint × w) / 255 with the fraction dropped: green 100
    // × 127 / 255 = 49.8 gives 49. Alpha 4 is kept.
    EXPECT_EQ(On(Rgba(0, 100, 200, 4), [&](Bitmap32& b) { TintToward(b, red, 128); }),
              Rgba(128, 49, 99, 4));
    EXPECT_EQ(On(Rgba(0, 100, 200), [&](Bitmap32& b) { TintToward(b, red, 0); }),
              Rgba(0, 100, 200));
    EXPECT_EQ(On(Rgba(0, 100, 200), [&](Bitmap32& b) { TintToward(b, red, 255); }), red);

    const Color32 teal = Rgba(10, 120, 130);
    // Unflipped, luminance L weights the tint and 255 − L weights the pixel's own level, so white
    // takes the tint and black stays. Passing true swaps the weights, which tints the dark end
    // instead.
    EXPECT_EQ(On(Gray32(255, 6), [&](Bitmap32& b) { TintByLuminance(b, teal, false); }),
              SetAlpha(teal, 6));
    EXPECT_EQ(On(Gray32(0), [&](Bitmap32& b) { TintByLuminance(b, teal, false); }), Gray32(0));
    EXPECT_EQ(On(Gray32(0), [&](Bitmap32& b) { TintByLuminance(b, teal, true); }), teal);
    EXPECT_EQ(On(Gray32(255), [&](Bitmap32& b) { TintByLuminance(b, teal, true); }), Gray32(255));
    // Grey 100 has luminance 100: (100 × 10 + 155 × 100) div 255 = 64, ...
    EXPECT_EQ(On(Gray32(100), [&](Bitmap32& b) { TintByLuminance(b, teal, false); }),
              Rgba(64, 107, 111));
}

TEST(AutoGamma, MapsTheMeanToMidGrey) {
    EXPECT_EQ(On(Gray32(64, 200), [](Bitmap32& b) { AutoGamma(b); }), Gray32(128, 200));
    // The mean of the colour channels is 80, so the exponent is ln(128/255) / ln(80/255) ≈ 0.594.
    // That sends 10 to about 37.2, so 37, and 200 to about 220.6, so 221.
    EXPECT_EQ(On(Rgba(10, 200, 30), [](Bitmap32& b) { AutoGamma(b); }), Rgba(37, 221, 71));
    // A mean of 0 or 255 has no gamma: the picture stays as it is.
    for (Color32 c : {Gray32(0), Gray32(255, 3), Rgba(0, 0, 0, 0)})
        EXPECT_EQ(On(c, [](Bitmap32& b) { AutoGamma(b); }), c);
    // An empty bitmap has no mean to map; it must stay empty.
    Bitmap32 empty;
    AutoGamma(empty);
    EXPECT_TRUE(empty.Empty());
}

} // namespace
} // namespace ornell
