/*
 * Keeps the levels model within the ranges the handles allow and converts between the gray
 * handle's position and the gamma. Every setter clamps before it writes into m_levels, and the
 * eyedroppers pass each picked component through pickEach into those same setters. The gray handle
 * functions use one mapping in both directions: a power of ten of the handle's offset from the
 * middle of the inputs. apply copies the whole model into a fresh levels tool on every call, so a
 * result depends only on the settings held at that moment.
 */
#include "dialogs/LevelsSettings.h"

#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

// Rounds to hundredths, the precision the gamma box shows: 1.234 becomes 1.23.
double twoDecimals(double gamma) {
    return RoundEven(gamma * 100.0) / 100.0;
}

double limitedGamma(double gamma) {
    return std::clamp(gamma, LevelsSettings::kMinimumGamma, LevelsSettings::kMaximumGamma);
}

// The gamma of the gray handle at `level`, held between the inputs, which differ: 10 at the
// black input, 1 halfway, 0.1 at the white input, a power of ten in between.
double gammaAt(const LevelsChannel& c, double level) {
    // With inputs 0 and 255, half is 127.5: level 127.5 gives 10^0 = 1, level 0 gives 10^1 = 10,
    // and level 255 gives 10^-1 = 0.1. Equal inputs would make half zero, so callers return before
    // reaching this.
    const double half = (c.highInput - c.lowInput) / 2.0;
    const double x = std::clamp(level, double(c.lowInput), double(c.highInput));
    return twoDecimals(std::pow(10.0, -(x - (c.lowInput + half)) / half));
}

} // namespace

void LevelsSettings::setLowInput(int channel, int level) {
    m_levels.SetLowInput(channel, std::clamp(level, 0, m_levels.Channel(channel).highInput));
}

void LevelsSettings::setHighInput(int channel, int level) {
    m_levels.SetHighInput(channel, std::clamp(level, m_levels.Channel(channel).lowInput, 255));
}

void LevelsSettings::setGamma(int channel, double gamma) {
    m_levels.SetGamma(channel, limitedGamma(gamma));
}

void LevelsSettings::setLowOutput(int channel, int level) {
    m_levels.SetLowOutput(channel, std::clamp(level, 0, 255));
}

void LevelsSettings::setHighOutput(int channel, int level) {
    m_levels.SetHighOutput(channel, std::clamp(level, 0, 255));
}

double LevelsSettings::grayHandle(int channel) const {
    const LevelsChannel& c = m_levels.Channel(channel);
    const double half = (c.highInput - c.lowInput) / 2.0;
    // The inverse of gammaAt: gamma 10 gives log 1 and the black input, gamma 1 the middle, and
    // gamma 0.1 gives log -1, which is lowInput + 2·half, the white input.
    return c.lowInput + half * (1.0 - std::log10(c.gamma));
}

void LevelsSettings::moveGrayHandle(int channel, double level) {
    const LevelsChannel& c = m_levels.Channel(channel);
    // Equal inputs would make gammaAt divide by zero.
    if (c.highInput == c.lowInput) return;
    m_levels.SetGamma(channel, gammaAt(c, level));
}

void LevelsSettings::stepGrayHandle(int channel, int levels) {
    const LevelsChannel& c = m_levels.Channel(channel);
    if (levels == 0 || c.highInput == c.lowInput) return;
    const int direction = levels > 0 ? 1 : -1;
    // Near the ends of the gamma range one level can be less than a hundredth of gamma.
    for (double level = grayHandle(channel) + levels;; level += direction) {
        const bool atEnd = level <= c.lowInput || level >= c.highInput;
        const double gamma = gammaAt(c, level);
        // c refers to the model's own channel, so c.gamma is still the gamma before this step.
        if (gamma != c.gamma || atEnd) {
            m_levels.SetGamma(channel, gamma);
            return;
        }
    }
}

void LevelsSettings::resetChannel(int channel) {
    m_levels.ResetChannel(channel);
}

void LevelsSettings::resetAll() {
    m_levels.ResetAll();
}

void LevelsSettings::autoLevels(const Histogram& histogram) {
    m_levels.AutoLevels(histogram);
}

template <class Pick> void LevelsSettings::pickEach(int channel, Color32 colour, Pick pick) {
    const int levels[] = {RedComponent(colour), GreenComponent(colour), BlueComponent(colour)};
    // Channel 0 sends red, green and blue each its own component. Any channel outside 0..3 changes
    // nothing, so alpha is never touched.
    if (channel == 0) {
        for (int c = 1; c <= 3; ++c) pick(c, levels[c - 1]);
    } else if (channel >= 1 && channel <= 3) {
        pick(channel, levels[channel - 1]);
    }
}

void LevelsSettings::pickBlack(int channel, Color32 colour) {
    pickEach(channel, colour, [this](int c, int level) { setLowInput(c, level); });
}

void LevelsSettings::pickWhite(int channel, Color32 colour) {
    pickEach(channel, colour, [this](int c, int level) { setHighInput(c, level); });
}

void LevelsSettings::pickGray(int channel, Color32 colour) {
    const double target = Intensity(colour) / 255.0;
    pickEach(channel, colour, [this, target](int c, int level) {
        const LevelsChannel& levels = m_levels.Channel(c);
        if (levels.highInput == levels.lowInput) return;
        // u is where the level lies in the input range. For example, with inputs 0..255, level 64
        // gives u ≈ 0.251; a target of 0.5 then gives gamma = ln 0.251 / ln 0.5 ≈ 1.99, and
        // setGamma keeps the result within 0.1..10.
        const double u =
            double(level - levels.lowInput) / double(levels.highInput - levels.lowInput);
        // u^(1/gamma) = target; a level at or beyond an input, or a black or white colour,
        // has no such gamma.
        if (u <= 0.0 || u >= 1.0 || target <= 0.0 || target >= 1.0) return;
        setGamma(c, twoDecimals(std::log(u) / std::log(target)));
    });
}

LevelTable LevelsSettings::inputRamp(int channel) const {
    const LevelsChannel& c = m_levels.Channel(channel);
    // The output range plays no part in the ramp. When the inputs are equal, nothing is divided,
    // and the clamp turns the ramp into a step: levels up to the input give 0 and levels above it
    // give 255.
    return MakeLevelTable([&c](int level) {
        double u = level - c.lowInput;
        if (c.highInput != c.lowInput) u /= c.highInput - c.lowInput;
        u = std::clamp(u, 0.0, 1.0);
        if (u > 0.0) u = std::pow(u, 1.0 / c.gamma);
        return static_cast<int>(ToneLevel(u * 255.0));
    });
}

// The scale is ignored. Only the red, green and blue channels are applied.
Bitmap32 LevelsSettings::apply(const Bitmap32& picture, double) const {
    LevelsTool tool(picture);
    tool.Levels() = m_levels;
    Bitmap32 result;
    tool.Apply(result, kRGBChannels);
    return result;
}

} // namespace ornell
