/*
 * Tests the levels tone mapping. A LevelsModel holds each channel's gamma, input range and output
 * range, and BuildToneTable turns it into one 256-entry table per colour. AutoLevels sets the
 * inputs from a Histogram, and LevelsTool applies the selected channel's settings from its copy of
 * a picture. Model channel 0 is a value channel applied after each colour's own mapping, and
 * channels 1 to 3 land in tables 0 to 2.
 */
#include "raster/Levels.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// Each case sets only channel 1 and reads table 0. The expected values fit 255 × ((in − low)/(high
// − low))^(1/gamma), rounded. For example, in 100 at gamma 1.3 with inputs 50..255 gives
// (50/205)^(1/1.3) ≈ 0.338, and 0.338 × 255 ≈ 86. In the reversed case, 100 gives 200 − 150 ×
// 100/255 ≈ 141.
TEST(LevelsModel, WorkedTables) {
    struct Case {
        LevelsChannel red;
        std::vector<std::pair<int, int>> levels;
    };
    const Case cases[] = {
        {{1.3, 50, 255, 0, 255}, {{0, 0}, {50, 0}, {51, 4}, {100, 86}, {150, 147}, {255, 255}}},
        {{0.75, 25, 150, 0, 255}, {{10, 0}, {25, 0}, {100, 129}, {150, 255}, {200, 255}}},
        // Low output above high output reverses the channel.
        {{1.0, 0, 255, 200, 50}, {{0, 200}, {100, 141}, {255, 50}}},
        // Equal inputs do not divide: u = 255 v − 100.
        {{1.0, 100, 100, 0, 255}, {{99, 0}, {100, 0}, {101, 255}}},
        // Gamma 0 takes no power.
        {{0.0, 0, 255, 0, 255}, {{0, 0}, {77, 77}, {255, 255}}},
    };
    for (const Case& c : cases) {
        LevelsModel levels;
        levels.SetGamma(1, c.red.gamma);
        levels.SetLowInput(1, c.red.lowInput);
        levels.SetHighInput(1, c.red.highInput);
        levels.SetLowOutput(1, c.red.lowOutput);
        levels.SetHighOutput(1, c.red.highOutput);
        const auto table = BuildToneTable(levels, 3);
        for (auto [in, out] : c.levels) EXPECT_EQ(table[0][in], out) << c.red.gamma << " " << in;
        // Table 1 comes from channel 2, which keeps its defaults, so it must stay the identity.
        for (int k = 0; k < 256; ++k) EXPECT_EQ(table[1][k], k) << "green untouched";
    }
}

// Blue's low input of 100 sends 100 to 0 before the value channel's high output of 245 applies, so
// 255 ends at 245 in every table, red included.
TEST(LevelsModel, ValueChannelAppliesAfterEachColour) {
    LevelsModel levels;
    levels.SetHighOutput(0, 245);
    levels.SetLowInput(3, 100);
    levels.SetLowInput(7, 100); // ignored
    const auto table = BuildToneTable(levels, 3);
    EXPECT_EQ(table[0][255], 245);
    EXPECT_EQ(table[1][0], 0);
    EXPECT_EQ(table[2][100], 0);
    EXPECT_EQ(table[2][255], 245);
}

TEST(LevelsModel, AutoLevelsClipsAboutSixPerMilleAtEachEnd) {
    // Red runs 0..255 across and blue the reverse, ten pixels per level out of 2560, while green
    // is 100 everywhere. 0.6 % of 2560 is about 15 pixels, and clipping two levels (20 pixels) at
    // each end leaves inputs 2 and 253.
    Bitmap32 picture(256, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 256; ++x) picture.SetPixel(x, y, Rgba(x, 100, 255 - x, 0));
    LevelsModel levels;
    // The gammas and the output set here are all back to their defaults afterwards, as the
    // expected channels show.
    levels.SetGamma(0, 2.0);
    levels.SetGamma(1, 3.0);
    levels.SetHighOutput(2, 17);
    levels.AutoLevels(Histogram(picture));
    EXPECT_EQ(levels.Channel(0), LevelsChannel()) << "the value channel is reset";
    // Even counts: after two levels 2/256 is nearer 0.6 % than three levels would be.
    EXPECT_EQ(levels.Channel(1), (LevelsChannel{1.0, 2, 253, 0, 255}));
    EXPECT_EQ(levels.Channel(3), (LevelsChannel{1.0, 2, 253, 0, 255}));
    // One level only: both inputs land on it.
    EXPECT_EQ(levels.Channel(2), (LevelsChannel{1.0, 100, 100, 0, 255}));

    // An empty picture gives an empty histogram, and channel 1's inputs both fall to 0.
    levels.AutoLevels(Histogram(Bitmap32()));
    EXPECT_EQ(levels.Channel(1), (LevelsChannel{1.0, 0, 0, 0, 255})) << "no pixels";
}

TEST(LevelsModel, AutoLevelsOnAnEndLevelForgetsEarlierInputs) {
    // Red is all 0 and green all 255: the loops that would move the far input never stop,
    // and inputs set before must not be left beyond the other end.
    LevelsModel levels;
    levels.SetLowInput(1, 50);
    levels.SetHighInput(2, 30);
    levels.SetLowInput(3, 200);
    // Every pixel is red 0, green 255, blue 90, so each colour has exactly one level.
    levels.AutoLevels(Histogram(Bitmap32(4, 3, Rgba(0, 255, 90))));
    EXPECT_EQ(levels.Channel(1), (LevelsChannel{1.0, 0, 0, 0, 255}));
    EXPECT_EQ(levels.Channel(2), (LevelsChannel{1.0, 255, 255, 0, 255}));
    EXPECT_EQ(levels.Channel(3), (LevelsChannel{1.0, 90, 90, 0, 255}));
}

// Row 0 counts each pixel's largest colour component (30, 200, 90 here), and rows 1 to 3 count
// red, green and blue. Alpha, even 0, never keeps a pixel out.
TEST(Histogram, CountsMaximumAndEachChannelIgnoringAlpha) {
    Bitmap32 picture(3, 1);
    picture.SetPixel(0, 0, Rgba(10, 20, 30, 0));
    picture.SetPixel(1, 0, Rgba(10, 200, 30, 255));
    picture.SetPixel(2, 0, Rgba(90, 20, 30, 7));
    const Histogram h(picture);
    EXPECT_EQ(h.counts[0][30], 1);
    EXPECT_EQ(h.counts[0][200], 1);
    EXPECT_EQ(h.counts[0][90], 1);
    EXPECT_EQ(h.counts[1][10], 2);
    EXPECT_EQ(h.counts[2][20], 2);
    EXPECT_EQ(h.counts[3][30], 3);
    std::int64_t total = 0;
    for (auto n : h.counts[2]) total += n;
    EXPECT_EQ(total, 3);

    const Bitmap32 photo = test::MakePhotoLike(123, 77);
    const Histogram big(photo);
    std::int64_t reds = 0;
    for (auto n : big.counts[1]) reds += n;
    EXPECT_EQ(reds, 123 * 77) << "every row counted once, in parallel";
}

// With both inputs at 255, green maps every value to 0, because only values above equal inputs
// reach 255. The mask 0xFFFF00FF clears the green byte, bits 8 to 15, and keeps red, blue and
// alpha. Apply sizes the empty target to the tool's picture.
TEST(LevelsTool, AppliesTheSelectedChannelsSettingsFromItsCopy) {
    const Bitmap32 photo = test::MakePhotoLike(20, 10);
    LevelsTool tool(photo);
    tool.SetChannel(2);
    tool.SetLowInput(255);
    tool.SetHighInput(255);
    tool.SetChannel(9); // ignored
    EXPECT_EQ(tool.Channel(), 2);
    Bitmap32 target;
    tool.Apply(target, kRGBChannels);
    ASSERT_EQ(target.Width(), 20);
    for (std::size_t i = 0; i < photo.PixelCount(); ++i)
        EXPECT_EQ(target.Bits()[i], photo.Bits()[i] & 0xFFFF00FFu) << i;
}

} // namespace
} // namespace ornell
