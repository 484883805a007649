#pragma once

#include "raster/Bitmap32.h"
#include "raster/Channels.h"
#include "raster/Histogram.h"
#include "raster/LookupTable.h"
#include "raster/ToneTable.h"

#include <array>
#include <vector>

namespace ornell {

struct LevelsChannel {
    double gamma = 1.0;
    int lowInput = 0;
    int highInput = 255;
    int lowOutput = 0;
    int highOutput = 255;
    friend bool operator==(const LevelsChannel&, const LevelsChannel&) = default;
};

// The levels model: input range, gamma and output range for each of five channels
// (0 value, 1 red, 2 green, 3 blue, 4 alpha). Setters ignore channels outside 0..4.
class LevelsModel {
public:
    void ResetChannel(int channel);
    void ResetAll();

    void SetGamma(int channel, double gamma);
    void SetLowInput(int channel, int level);
    void SetHighInput(int channel, int level);
    void SetLowOutput(int channel, int level);
    void SetHighOutput(int channel, int level);

    // Channel 0 reset; red, green and blue are reset and each gets the input range that
    // clips about 0.6 % of the channel's pixels at each end (a channel of one level L gets
    // L..L). A channel without pixels gets input 0..0.
    void AutoLevels(const Histogram& histogram);

    // The level v (0..1) through the channels a table channel uses (see
    // EvaluateToneChannels): u = (255 v − low in) / (high in − low in) (no division when the
    // two are equal), then u^(1/gamma) keeping the sign (no power for gamma 0), then mapped
    // onto the output range (reversed when low out > high out), divided by 255.
    double Evaluate(int channelCount, int channel, double v) const;

    const LevelsChannel& Channel(int channel) const { return m_channels.at(channel); }

private:
    LevelsChannel* Find(int channel);

    std::array<LevelsChannel, kToneChannels> m_channels;
};

// Levels applied to a picture: keeps its own copy of the picture taken at creation and
// always reads from it.
class LevelsTool {
public:
    explicit LevelsTool(const Bitmap32& picture);

    // 0..4; other numbers are ignored.
    void SetChannel(int channel);
    int Channel() const { return m_channel; }

    // Setters of the selected channel.
    void SetGamma(double gamma) { m_levels.SetGamma(m_channel, gamma); }
    void SetLowInput(int level) { m_levels.SetLowInput(m_channel, level); }
    void SetHighInput(int level) { m_levels.SetHighInput(m_channel, level); }
    void SetLowOutput(int level) { m_levels.SetLowOutput(m_channel, level); }
    void SetHighOutput(int level) { m_levels.SetHighOutput(m_channel, level); }

    void AutoLevels(const Histogram& histogram) { m_levels.AutoLevels(histogram); }

    // Builds the three-channel table, sizes the target like the copy and writes the copy
    // through the table into it.
    void Apply(Bitmap32& target, ChannelSet channels);

    LevelsModel& Levels() { return m_levels; }
    const std::vector<LevelTable>& Table() const { return m_table; }

private:
    Bitmap32 m_picture;
    LevelsModel m_levels;
    int m_channel = 0;
    std::vector<LevelTable> m_table;
};

} // namespace ornell
