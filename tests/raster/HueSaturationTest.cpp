/*
 * Tests the integer hue, saturation and lightness code. AdjustHSL and AdjustHSV write an adjusted
 * copy of a source bitmap into a destination of the same size, and they clamp the shifted hue.
 * ShiftHueSaturation instead turns the hue round the circle, and with no shift it returns the
 * picture unchanged. RGBToHLSInt and RGBToHSVInt are checked at whole degrees and 1/255 steps.
 * Most cases run on a one-pixel bitmap, so each expected colour can be worked out by hand.
 */
#include "raster/HueSaturation.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

using Adjustment = void (*)(const Bitmap32&, Bitmap32&, int, int, int);

// Each case gives the adjustment, the input colour, the three shifts and the exact colour expected
// after the integer round trip.
TEST(AdjustHueSaturation, WorkedColours) {
    struct Case {
        Adjustment adjust;
        Color32 in;
        int hue, saturation, lightness;
        Color32 expected;
    };
    // Keeping the two function pointers as named constants lets the failure message compare
    // c.adjust against them and print which model failed.
    const Adjustment hsl = AdjustHSL, hsv = AdjustHSV;
    const Case cases[] = {
        // Whole degrees and 1/255 steps move some colours by one step with no shift at all.
        {hsl, Rgba(60, 253, 230), 0, 0, 0, Rgba(59, 253, 230)},
        {hsl, Gray32(128), 0, 0, 0, Gray32(128)},
        {hsl, Rgba(255, 0, 0), 180, 0, 0, Rgba(1, 255, 255)},
        {hsl, Rgba(200, 100, 50), 0, -128, 0, Rgba(137, 121, 113)},
        // Greys get saturation 1, not 0, and stay grey.
        {hsl, Gray32(90), 77, -128, 0, Gray32(90)},
        {hsl, Gray32(0), 0, 0, 50, Gray32(50)},
        {hsl, Gray32(255), 0, 0, 50, Gray32(255)},
        // The hue is clamped, not wrapped: magenta (300) + 100 ends at 360, red (L is 128).
        {hsl, Rgba(255, 0, 255), 100, 0, 0, Rgba(255, 1, 1)},
        {hsl, Rgba(255, 85, 0), -100, 0, 0, Rgba(255, 1, 1)},
        {hsl, Rgba(255, 0, 255, 17), -180, 0, 0, Rgba(1, 255, 1, 17)},
        // S = 255 × 150 / 200 rounds to 191, H = 20; back: p = 51, t = 101.
        {hsv, Rgba(200, 100, 50), 0, 0, 0, Rgba(200, 101, 51)},
        {hsv, Gray32(90, 5), 120, 0, 0, Gray32(90, 5)},
        {hsv, Gray32(90), 120, 0, 40, Gray32(130)},
        {hsv, Rgba(255, 0, 0), 120, 0, 0, Rgba(0, 255, 0)},
        {hsv, Rgba(255, 0, 0), 0, -255, 0, Gray32(255)},
        {hsv, Rgba(255, 0, 255), 100, 0, 0, Rgba(255, 0, 0)},
    };
    for (const Case& c : cases) {
        // The same one-pixel bitmap is passed as both source and destination, so every case also
        // runs the adjustment in place.
        Bitmap32 b(1, 1, c.in);
        c.adjust(b, b, c.hue, c.saturation, c.lightness);
        EXPECT_EQ(b.Pixel(0, 0), c.expected)
            << (c.adjust == hsl ? "HSL " : "HSV ") << std::hex << c.in << std::dec << " " << c.hue
            << " " << c.saturation << " " << c.lightness;
    }
}

// With no shift, the integer HSL round trip may still move a channel, so each channel may differ
// by up to 2, while alpha must pass through exactly.
TEST(AdjustHSL, NoShiftMovesAPhotographByAtMostAStep) {
    const Bitmap32 photo = test::MakePhotoLike(60, 40);
    Bitmap32 out(60, 40);
    AdjustHSL(photo, out, 0, 0, 0);
    for (std::size_t i = 0; i < photo.PixelCount(); ++i) {
        const Color32 a = photo.Bits()[i], b = out.Bits()[i];
        EXPECT_LE(std::abs(RedComponent(a) - RedComponent(b)), 2) << i;
        EXPECT_LE(std::abs(GreenComponent(a) - GreenComponent(b)), 2) << i;
        EXPECT_LE(std::abs(BlueComponent(a) - BlueComponent(b)), 2) << i;
        EXPECT_EQ(AlphaComponent(a), AlphaComponent(b));
    }
}

// Worked case (200, 100, 50): L = (200 + 50) / 2 = 125, and since L is below 128, S = 255 × 150 /
// 250 = 153. Greys get hue 0 and saturation 0.
TEST(RGBToHLSInt, WholeDegreesAndSteps) {
    struct Case {
        Color32 in;
        HLSInt expected;
    };
    const Case cases[] = {
        {Rgba(255, 0, 0), {0, 128, 255}},
        {Rgba(0, 255, 0), {120, 128, 255}},
        {Rgba(0, 0, 255), {240, 128, 255}},
        {Rgba(255, 0, 255), {300, 128, 255}},
        {Gray32(77), {0, 77, 0}},
        {Rgba(200, 100, 50), {20, 125, 153}},
        {Rgba(60, 253, 230), {173, 156, 250}},
    };
    for (const Case& c : cases) {
        const HLSInt hls = RGBToHLSInt(c.in);
        EXPECT_EQ(hls.h, c.expected.h) << std::hex << c.in;
        EXPECT_EQ(hls.l, c.expected.l) << std::hex << c.in;
        EXPECT_EQ(hls.s, c.expected.s) << std::hex << c.in;
    }
    // The alpha comes first and survives the conversion. A saturation of 0 gives a grey whose
    // level is the lightness.
    EXPECT_EQ(HLSIntToColor32(0x40, 0, 77, 0), Gray32(77, 0x40));
}

TEST(RGBToHSVInt, RoundsHalvesAwayFromZero) {
    // (0 − 1) × 60 / 120 = −0.5 rounds to −1, so the hue is 359, not 0.
    const HSVInt a = RGBToHSVInt(Rgba(120, 0, 1));
    EXPECT_EQ(a.h, 359);
    EXPECT_EQ(a.s, 255);
    EXPECT_EQ(a.v, 120);
    // 1 × 60 / 120 = +0.5 rounds to 1.
    EXPECT_EQ(RGBToHSVInt(Rgba(120, 1, 0)).h, 1);
    // 255 × 1 / 2 = 127.5 rounds to 128.
    EXPECT_EQ(RGBToHSVInt(Rgba(2, 1, 1)).s, 128);
    // Black has no hue, saturation or value, so all three components must be zero.
    const HSVInt black = RGBToHSVInt(Gray32(0));
    EXPECT_EQ(black.h + black.s + black.v, 0);
}

TEST(ShiftHueSaturation, TheHueTurnsRoundTheCircleInBothModels) {
    struct Case {
        HueModel model;
        Color32 in;
        int hue;
        Color32 expected;
    };
    const Case cases[] = {
        // Magenta (300) + 100 is orange (40), where the clamping adjustments stop at red.
        {HueModel::HSL, Rgba(255, 0, 255), 100, Rgba(255, 170, 1)},
        {HueModel::HSV, Rgba(255, 0, 255), 100, Rgba(255, 170, 0)},
        // Orange-red (20) − 100 is violet (280), not red.
        {HueModel::HSL, Rgba(255, 85, 0, 17), -100, Rgba(170, 1, 255, 17)},
        {HueModel::HSV, Rgba(255, 85, 0), -100, Rgba(170, 0, 255)},
        // Inside the circle the result is the clamping adjustment's.
        {HueModel::HSL, Rgba(255, 0, 0), 180, Rgba(1, 255, 255)},
        {HueModel::HSV, Rgba(255, 0, 0), 120, Rgba(0, 255, 0)},
    };
    // ShiftHueSaturation returns a new bitmap rather than writing into a destination.
    for (const Case& c : cases) {
        const Bitmap32 shifted = ShiftHueSaturation(Bitmap32(1, 1, c.in), c.model, c.hue, 0, 0);
        EXPECT_EQ(shifted.Pixel(0, 0), c.expected) << (c.model == HueModel::HSL ? "HSL " : "HSV ")
                                                   << std::hex << c.in << std::dec << " " << c.hue;
    }
}

// A zero shift must give back the exact input, even on the two planted pixels that a plain
// conversion round trip would alter.
TEST(ShiftHueSaturation, NoShiftIsThePictureItself) {
    Bitmap32 photo = test::MakePhotoLike(30, 20);
    photo.SetPixel(0, 0, Rgba(60, 253, 230)); // the HLS round trip would give (59, 253, 230)
    photo.SetPixel(1, 0, Rgba(200, 100, 50)); // the HSV round trip would give (200, 101, 51)
    EXPECT_EQ(ShiftHueSaturation(photo, HueModel::HSL, 0, 0, 0), photo);
    EXPECT_EQ(ShiftHueSaturation(photo, HueModel::HSV, 0, 0, 0), photo);
}

// The 5×4 source and the 4×5 destination hold the same number of pixels but have different shapes.
// Both adjustments must leave the destination as it was.
TEST(HueSaturation, DifferentSizesDoNothing) {
    const Bitmap32 source = test::MakePhotoLike(5, 4);
    Bitmap32 dest(4, 5, 0x12345678);
    const Bitmap32 before = dest;
    AdjustHSL(source, dest, 10, 10, 10);
    AdjustHSV(source, dest, 10, 10, 10);
    EXPECT_EQ(dest, before);
}

} // namespace
} // namespace ornell
