#include "raster/ColorAdjustments.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// The result of an operation on a single pixel.
template <class Op> TColor32 On(TColor32 c, Op op) {
    TBitmap32 b(1, 1, c);
    op(b);
    return b.Pixel(0, 0);
}

int MaxChannelDifference(const TBitmap32& a, const TBitmap32& b) {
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
        TColor32 in, expected;
    };
    const TColor32 red = Color32(255, 0, 0, 77);
    const Case cases[] = {
        // A pale pink: S × 0.1, L × 1.2.
        {kModelHSL, 120, 10, 100, red, Color32(163, 143, 143, 77)},
        // Hue 120 turns by 36 degrees; 0 and 200 by half a circle.
        {kModelHSL, 100, 100, 120, red, Color32(255, 153, 0, 77)},
        {kModelHSL, 100, 100, 0, red, Color32(0, 255, 255, 77)},
        {kModelHSL, 100, 100, 200, red, Color32(0, 255, 255, 77)},
        {kModelHSL, 100, 0, 100, Color32(200, 100, 50), Gray32(125)},
        // HSV: V halved keeps hue and saturation.
        {kModelHSV, 50, 100, 100, Color32(200, 100, 50), Color32(100, 50, 25)},
        {kModelHSV, 100, 100, 200, Color32(0, 0, 255), Color32(255, 255, 0)},
        {kModelHSV, 300, 100, 100, Gray32(100), Gray32(255)},
        // Any other model changes nothing.
        {3, 50, 50, 50, Color32(200, 100, 50), Color32(200, 100, 50)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(On(c.in,
                     [&](TBitmap32& b) {
                         AdjustHSLPercent(b, c.model, c.lightness, c.saturation, c.hue);
                     }),
                  c.expected)
            << c.model << " " << c.lightness << " " << c.saturation << " " << c.hue;
}

TEST(AdjustHSLPercent, NeutralSettingsChangeAPhotographByRoundingAtMost) {
    const TBitmap32 photo = test::MakePhotoLike(80, 60, 4);
    for (int model : {kModelHSL, kModelHSV}) {
        TBitmap32 b = photo;
        AdjustHSLPercent(b, model, 100, 100, 100);
        EXPECT_LE(MaxChannelDifference(b, photo), 1) << model;
    }
}

TEST(SCurveContrast, BendsTheValueAroundTheMiddle) {
    struct Case {
        int level, more, less;
    };
    const Case cases[] = {
        {0, 0, 0}, {64, 51, 77}, {128, 128, 128}, {200, 213, 187}, {255, 255, 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(On(Gray32(c.level, 9), [](TBitmap32& b) { SCurveContrast(b, 1); }),
                  Gray32(c.more, 9))
            << c.level;
        EXPECT_EQ(On(Gray32(c.level), [](TBitmap32& b) { SCurveContrast(b, 0); }), Gray32(c.less))
            << c.level;
    }
    const TBitmap32 photo = test::MakePhotoLike(40, 30);
    TBitmap32 same = photo;
    SCurveContrast(same, 2);
    EXPECT_LE(MaxChannelDifference(same, photo), 1) << "another mode: no bend";
}

TEST(ChannelContrast, SelectedChannelsAwayFromTheMiddle) {
    const TColor32 c = Color32(127, 128, 20, 5);
    EXPECT_EQ(On(c, [](TBitmap32& b) { ChannelContrast(b, kRGBChannels, 0); }), c);
    EXPECT_EQ(On(c, [](TBitmap32& b) { ChannelContrast(b, kRGBChannels, 300); }),
              Color32(127, 129, 0, 5));
    EXPECT_EQ(On(c, [](TBitmap32& b) { ChannelContrast(b, csBlue, -100); }),
              Color32(127, 128, 61, 5));
    EXPECT_EQ(On(c, [](TBitmap32& b) { ChannelContrast(b, csGreen | csGrayscale, 300); }),
              Color32(127, 129, 20, 5))
        << "the grey flag means nothing here";
}

TEST(LevelOperations, WorkedLevels) {
    EXPECT_EQ(On(Gray32(128), [](TBitmap32& b) { ApplyGamma(b, 2.0f); }), Gray32(64));
    EXPECT_EQ(On(Gray32(128), [](TBitmap32& b) { ApplyGamma(b, 0.8f); }), Gray32(147));
    EXPECT_EQ(On(Gray32(128, 9), [](TBitmap32& b) { ApplyGamma(b, 2.0f, csGreen); }),
              Color32(128, 64, 128, 9))
        << "only the chosen channel";
    EXPECT_EQ(On(Color32(0, 250, 100, 3), [](TBitmap32& b) { BrightnessOffset(b, 10); }),
              Color32(10, 255, 110, 3));
    EXPECT_EQ(On(Color32(0, 250, 100), [](TBitmap32& b) { BrightnessOffset(b, -120); }),
              Color32(0, 130, 0));
    // (61 × 200 + 174 × 100 + 21 × 50) >> 8 = 119
    EXPECT_EQ(On(Color32(200, 100, 50, 8), [](TBitmap32& b) { DesaturateFast(b); }),
              Gray32(119, 8));
    // 34 on grey 230: red and green pass 255 and stop there.
    EXPECT_EQ(On(Gray32(230, 1), [](TBitmap32& b) { OldPhotoTone(b, 34); }),
              Color32(255, 255, 230, 1));
    EXPECT_EQ(On(Color32(30, 60, 90), [](TBitmap32& b) { OldPhotoTone(b, 20); }),
              Color32(100, 80, 60));
    EXPECT_EQ(On(Gray32(30), [](TBitmap32& b) { OldPhotoTone(b, -20); }), Color32(0, 10, 30));
}

TEST(Tints, TowardAColour) {
    const TColor32 red = Color32(255, 0, 0);
    EXPECT_EQ(On(Color32(0, 100, 200, 4), [&](TBitmap32& b) { TintToward(b, red, 128); }),
              Color32(128, 49, 99, 4));
    EXPECT_EQ(On(Color32(0, 100, 200), [&](TBitmap32& b) { TintToward(b, red, 0); }),
              Color32(0, 100, 200));
    EXPECT_EQ(On(Color32(0, 100, 200), [&](TBitmap32& b) { TintToward(b, red, 255); }), red);

    const TColor32 teal = Color32(10, 120, 130);
    EXPECT_EQ(On(Gray32(255, 6), [&](TBitmap32& b) { TintByLuminance(b, teal, false); }),
              SetAlpha(teal, 6));
    EXPECT_EQ(On(Gray32(0), [&](TBitmap32& b) { TintByLuminance(b, teal, false); }), Gray32(0));
    EXPECT_EQ(On(Gray32(0), [&](TBitmap32& b) { TintByLuminance(b, teal, true); }), teal);
    EXPECT_EQ(On(Gray32(255), [&](TBitmap32& b) { TintByLuminance(b, teal, true); }), Gray32(255));
    // Grey 100 has luminance 100: (100 × 10 + 155 × 100) div 255 = 64, ...
    EXPECT_EQ(On(Gray32(100), [&](TBitmap32& b) { TintByLuminance(b, teal, false); }),
              Color32(64, 107, 111));
}

TEST(AutoGamma, MapsTheMeanToMidGrey) {
    EXPECT_EQ(On(Gray32(64, 200), [](TBitmap32& b) { AutoGamma(b); }), Gray32(128, 200));
    EXPECT_EQ(On(Color32(10, 200, 30), [](TBitmap32& b) { AutoGamma(b); }), Color32(37, 221, 71));
    // A mean of 0 or 255 has no gamma: the picture stays as it is.
    for (TColor32 c : {Gray32(0), Gray32(255, 3), Color32(0, 0, 0, 0)})
        EXPECT_EQ(On(c, [](TBitmap32& b) { AutoGamma(b); }), c);
    TBitmap32 empty;
    AutoGamma(empty);
    EXPECT_TRUE(empty.Empty());
}

} // namespace
} // namespace ornell
