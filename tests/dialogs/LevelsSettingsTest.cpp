/*
 * Checks LevelsSettings, which holds a gamma and input and output levels for each channel. The
 * gray handle's position and the gamma are two views of one value: moving the handle between the
 * low and high inputs sets the gamma, and setGamma moves the handle back. Equal inputs freeze
 * both, every value is clamped to its range, and inputRamp turns a channel into a 256-entry table.
 */
#include "dialogs/LevelsSettings.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(LevelsSettings, TheGrayHandleAndTheGammaFollowEachOther) {
    struct Case {
        int low, high;
        double level, gamma;
    };
    // Expected gammas run from 10 at the low input through 1 midway to 0.1 at the high input. A
    // quarter of the way, 63.75 of 0..255, gives 3.16, and a level outside the inputs, 20 or 240
    // on 100..200, takes the end value.
    const Case cases[] = {
        {0, 255, 0, 10.0},     {0, 255, 127.5, 1.0}, {0, 255, 255, 0.1},
        {0, 255, 63.75, 3.16}, {100, 200, 150, 1.0}, {100, 200, 125, 3.16},
        {100, 200, 175, 0.32}, {100, 200, 20, 10.0}, {100, 200, 240, 0.1},
    };
    for (const Case& c : cases) {
        LevelsSettings settings;
        settings.setHighInput(2, c.high);
        settings.setLowInput(2, c.low);
        settings.moveGrayHandle(2, c.level);
        EXPECT_DOUBLE_EQ(settings.channel(2).gamma, c.gamma)
            << c.low << ".." << c.high << " at " << c.level;
        EXPECT_EQ(settings.channel(1), LevelsChannel()) << "other channels untouched";
    }
    LevelsSettings settings;
    settings.setLowInput(0, 100);
    settings.setHighInput(0, 200);
    for (auto [gamma, level] : {std::pair{10.0, 100.0}, {1.0, 150.0}, {0.1, 200.0}}) {
        settings.setGamma(0, gamma);
        EXPECT_DOUBLE_EQ(settings.grayHandle(0), level) << gamma;
    }
}

TEST(LevelsSettings, EqualInputsLeaveTheGammaAlone) {
    // Half the way between equal inputs is 0: the handle's gamma would be 0 / 0.
    LevelsSettings settings;
    settings.setLowInput(1, 80);
    settings.setHighInput(1, 80);
    settings.setGamma(1, 2.5);
    settings.moveGrayHandle(1, 80);
    settings.moveGrayHandle(1, 200);
    settings.stepGrayHandle(1, 16);
    EXPECT_EQ(settings.channel(1), (LevelsChannel{2.5, 80, 80, 0, 255}));
    EXPECT_DOUBLE_EQ(settings.grayHandle(1), 80.0);
}

TEST(LevelsSettings, ValuesStayInTheirRanges) {
    LevelsSettings settings;
    settings.setGamma(3, 0.0);
    settings.setLowOutput(3, -5);
    settings.setHighOutput(3, 300);
    settings.setLowInput(3, -1);
    settings.setHighInput(3, 256);
    // Gamma clamps to 0.1 and every level to 0..255, just as the later 12 clamps to 10.
    EXPECT_EQ(settings.channel(3), (LevelsChannel{0.1, 0, 255, 0, 255}));
    settings.setGamma(3, 12.0);
    EXPECT_DOUBLE_EQ(settings.channel(3).gamma, 10.0);
}

TEST(LevelsSettings, TheInputRampShowsTheInputRangeAndGamma) {
    LevelsSettings settings;
    settings.setLowInput(0, 50);
    settings.setHighInput(0, 150);
    settings.setGamma(0, 0.5);
    // Inputs at or below 50 map to 0 and those at or above 150 to 255; 100 sits halfway and lands
    // on 63.75, rounded to 64.
    const LevelTable ramp = settings.inputRamp(0);
    EXPECT_EQ(ramp[0], 0);
    EXPECT_EQ(ramp[50], 0);
    EXPECT_EQ(ramp[100], 64) << "(0.5)^2 of 255";
    EXPECT_EQ(ramp[150], 255);
    EXPECT_EQ(ramp[255], 255);
}

} // namespace
} // namespace ornell
