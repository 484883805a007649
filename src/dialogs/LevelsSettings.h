#pragma once

#include "raster/Levels.h"

namespace ornell {

// The levels tool's settings: for the value channel (0) and red, green and blue (1..3) an
// input range with a gamma between its ends and an output range, kept in the ranges the
// tool's handles allow. The black input never passes the white one nor the reverse; the
// output ends may cross, which inverts the channel. Alpha (4) is never touched.
class LevelsSettings {
public:
    static constexpr int kChannels = 4;
    static constexpr double kMinimumGamma = 0.1;
    static constexpr double kMaximumGamma = 10.0;

    const LevelsChannel& channel(int channel) const { return m_levels.Channel(channel); }
    const LevelsModel& levels() const { return m_levels; }

    // 0..white input.
    void setLowInput(int channel, int level);
    // Black input..255.
    void setHighInput(int channel, int level);
    // kMinimumGamma..kMaximumGamma.
    void setGamma(int channel, double gamma);
    // 0..255 each.
    void setLowOutput(int channel, int level);
    void setHighOutput(int channel, int level);

    // The gray handle sits between the black and white inputs, at the middle for gamma 1,
    // on the black input for gamma 10 and on the white one for 0.1, in levels.
    double grayHandle(int channel) const;
    // Puts the gray handle at `level` (held between the inputs) and takes its gamma, to two
    // decimals. Inputs at one level leave no room for it and change nothing.
    void moveGrayHandle(int channel, double level);
    // Moves the gray handle by `levels`, and further when the gamma's two decimals would not
    // change, so that every step of the keyboard shows.
    void stepGrayHandle(int channel, int levels);

    void resetChannel(int channel);
    void resetAll();
    // Red, green and blue each clip about 0.6 % of their pixels at each end; the value
    // channel is reset.
    void autoLevels(const Histogram& histogram);

    // The eyedroppers. On a colour channel the picked colour's level in it becomes the black
    // or white input, or the gray picker sets the gamma that brings that level to the
    // colour's brightness. On the value channel each of red, green and blue takes its own
    // level of the colour, so the colour becomes black, neutral gray or white; the value
    // channel itself stays.
    void pickBlack(int channel, Color32 colour);
    void pickGray(int channel, Color32 colour);
    void pickWhite(int channel, Color32 colour);

    // What each level of the channel becomes through its input range and gamma, for the ramp
    // under the histogram.
    LevelTable inputRamp(int channel) const;

    // The levels applied to the picture as the levels tool does. A per-pixel tool: the scale
    // changes nothing.
    Bitmap32 apply(const Bitmap32& picture, double scale) const;

private:
    // The channels a pick on `channel` changes.
    template <class Pick> void pickEach(int channel, Color32 colour, Pick pick);

    LevelsModel m_levels;
};

} // namespace ornell
