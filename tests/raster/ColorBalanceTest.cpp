/*
 * Checks ColorBalance, which keeps the picture it was built from, per-range colour settings and
 * three 256-entry lookup tables derived from them. SetRange selects a range, and the value setters
 * write into that range only; Tables exposes the red, green and blue maps. Apply passes the kept
 * picture through the tables into a target. It can optionally restore each pixel's original
 * lightness using the integer HLS helpers.
 */
#include "raster/ColorBalance.h"
#include "raster/HueSaturation.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(ColorBalance, NeutralValuesWithoutPreservingLuminosityChangeNothing) {
    const Bitmap32 photo = test::MakePhotoLike(50, 40, 2);
    ColorBalance balance(photo);
    balance.SetPreserveLuminosity(false);
    Bitmap32 target = photo;
    balance.Apply(target);
    EXPECT_EQ(target, photo);

    // Preserving luminosity goes through the integer HLS round trip.
    balance.SetPreserveLuminosity(true);
    // The target already equals the photo, and the expectation is built from the photo, so this
    // checks only the lightness-restoring path.
    balance.Apply(target);
    for (std::size_t i = 0; i < photo.PixelCount(); ++i) {
        const Color32 c = photo.Bits()[i];
        const HLSInt hls = RGBToHLSInt(c);
        // The lightness comes from the original pixel, (max + min) / 2 with integer division,
        // while hue comes from its HLS conversion and saturation is clamped to 1..255.
        const int l = (std::max({RedComponent(c), GreenComponent(c), BlueComponent(c)}) +
                       std::min({RedComponent(c), GreenComponent(c), BlueComponent(c)})) /
                      2;
        ASSERT_EQ(target.Bits()[i],
                  HLSIntToColor32(AlphaComponent(c), hls.h, l, std::clamp(hls.s, 1, 255)))
            << i;
    }
}

TEST(ColorBalance, EachRangeMovesItsOwnLevels) {
    struct Case {
        int range, cyanRed;
        std::vector<std::pair<int, int>> red; // level -> balanced level
    };
    // A balanced level is the level plus value × weight, rounded and clamped to 0..255. For
    // example, 32 + 100 × (1.075 − 1/3) = 106.2 gives 106, and 127 − 100 × 0.667 = 60.3 gives 60.
    const Case cases[] = {
        // Highlights add with curve(i) = 1.075 − 1 / (i / 16 + 1).
        {2, 100, {{32, 106}, {128, 224}, {0, 7}, {250, 255}}},
        // Subtracting in the highlights uses the bell 0.667 × (1 − ((i − 127) / 127)²).
        {2, -100, {{127, 60}, {0, 0}, {254, 254}}},
        {1, 100, {{128, 195}, {0, 0}, {255, 254}}},
        // The shadows subtract with curve(255 − i): strongest on dark levels.
        {0, -100, {{10, 0}, {128, 32}, {255, 248}}},
        {0, 100, {{127, 194}, {0, 0}}},
    };
    for (const Case& c : cases) {
        ColorBalance balance{Bitmap32()};
        balance.SetRange(c.range);
        balance.SetCyanRed(c.cyanRed);
        for (auto [in, out] : c.red)
            EXPECT_EQ(balance.Tables()[0][in], out) << c.range << " " << c.cyanRed << " " << in;
        // Only cyan–red was set, so the green and blue maps stay the identity.
        for (int i = 0; i < 256; ++i) {
            EXPECT_EQ(balance.Tables()[1][i], i);
            EXPECT_EQ(balance.Tables()[2][i], i);
        }
    }
}

TEST(ColorBalance, RangesAddUpInOrderAndKeepTheirOwnValues) {
    ColorBalance balance{Bitmap32()};
    // Range 1 is selected until SetRange chooses another.
    EXPECT_EQ(balance.Range(), 1);
    balance.SetRange(0);
    balance.SetYellowBlue(40);
    balance.SetRange(2);
    balance.SetYellowBlue(-40);
    balance.SetRange(7); // ignored
    EXPECT_EQ(balance.Range(), 2);
    EXPECT_EQ(balance.YellowBlue(), -40);
    // Each range keeps its own values: switching back to range 0 reads its 40 again, and cyan–red,
    // never set, reads 0.
    balance.SetRange(0);
    EXPECT_EQ(balance.YellowBlue(), 40);
    EXPECT_EQ(balance.CyanRed(), 0);
    // Level 100: shadows +40 × bell(100) = +25.5 → 125; then highlights −40 × bell(125) =
    // −26.7 → 98.
    EXPECT_EQ(balance.Tables()[2][100], 98);
}

TEST(ColorBalance, ApplyKeepsTheTargetsAlphaAndSizesItLikeTheCopy) {
    Bitmap32 picture(2, 1);
    picture.SetPixel(0, 0, Rgba(32, 10, 20, 255));
    picture.SetPixel(1, 0, Rgba(128, 10, 20, 90));
    ColorBalance balance(picture);
    balance.SetPreserveLuminosity(false);
    balance.SetRange(2);
    balance.SetCyanRed(100);

    Bitmap32 target(2, 1, Rgba(1, 2, 3, 40));
    balance.Apply(target);
    // The target has the picture's size, so its alpha 40 survives, while colours come from the
    // picture through the highlight table: red 32 becomes 106 and 128 becomes 224.
    EXPECT_EQ(target.Pixel(0, 0), Rgba(106, 10, 20, 40));
    EXPECT_EQ(target.Pixel(1, 0), Rgba(224, 10, 20, 40));

    // A target of another size has no alpha to keep: it takes the picture's.
    Bitmap32 fresh;
    balance.Apply(fresh);
    EXPECT_EQ(fresh.Pixel(0, 0), Rgba(106, 10, 20, 255));
    EXPECT_EQ(fresh.Pixel(1, 0), Rgba(224, 10, 20, 90));
}

} // namespace
} // namespace ornell
