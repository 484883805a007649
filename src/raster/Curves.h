#pragma once

#include "raster/LookupTable.h"
#include "raster/ToneTable.h"

#include <array>
#include <cstdint>

namespace ornell {

inline constexpr int kCurvePoints = 17;
inline constexpr int kSmoothCurve = 0; // a spline through the control points
inline constexpr int kFreeCurve = 1;   // hand-drawn: the curve array is used as it is

// A control point; x = −1 marks an empty slot.
struct CurvePoint {
    std::int32_t x = -1, y = -1;
    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

struct CurveChannel {
    std::int32_t type = kSmoothCurve;
    std::array<CurvePoint, kCurvePoints> points;
    LevelTable curve; // the output level of each input level
    friend bool operator==(const CurveChannel&, const CurveChannel&) = default;
};

// The curves model: five channels (0 value, 1 red, 2 green, 3 blue, 4 alpha), each a curve
// of type smooth or free with up to 17 control points. Channel numbers outside 0..4 are
// ignored by every setter.
class CurvesModel {
public:
    // Every channel reset and smooth.
    CurvesModel();

    // curve[i] = i; every point empty except point 0 = (0, 0) and point 16 = (255, 255).
    void ResetChannel(int channel);
    void ResetAll();

    // which: 0 sets x, 1 sets y. Calls with an index outside 0..16 or which outside 0..1 are
    // ignored.
    void SetPoint(int channel, int index, int value, int which);
    // A channel outside 0..4 reads as channel 0.
    int GetCurveType(int channel) const;
    void SetCurveType(int channel, int type);

    // Rebuilds a smooth channel's curve from its points: flat before the first used point and
    // from the last one on, Catmull-Rom segments between (in slot order), each point exact.
    // Does nothing for a free channel or one without points. Points outside 0..255 are
    // taken at the nearest level.
    void CalculateCurve(int channel);

    // The level v (0..1) through the curves a table channel uses (see EvaluateToneChannels),
    // each curve interpolated linearly between its levels.
    double Evaluate(int channelCount, int channel, double v) const;

    const CurveChannel& Channel(int channel) const { return m_channels.at(channel); }
    CurveChannel& Channel(int channel) { return m_channels.at(channel); }

    friend bool operator==(const CurvesModel&, const CurvesModel&) = default;

private:
    std::array<CurveChannel, kToneChannels> m_channels;
};

} // namespace ornell
