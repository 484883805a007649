#pragma once

#include <cstdint>
#include <vector>

namespace ornell {

// What a warp stamp does with the pixels under it: push them along the drag, or, held
// still, pull them toward the centre, push them out, twirl them or grow lobes.
enum class WarpTool { Warp, ZoomIn, ZoomOut, TwirlClockwise, TwirlCounterClockwise, Flower };

// The settings of the warp brush, each with its range and start.
struct WarpBrushSettings {
    static constexpr int kMinSize = 5;
    static constexpr int kMaxSize = 500;
    static constexpr int kMaxPercent = 100;
    static constexpr int kMinPinch = -100;

    WarpTool tool = WarpTool::Warp;
    int size = 100;     // the stamp's side in pixels, kMinSize..kMaxSize
    int pressure = 50;  // 0..100
    int feather = 12;   // 0..100
    int pinch = 0;      // −100..100
    int parameter = 20; // 0..100: softness of the zooms, strength of the twirls, lobes of flower
};

// The profile of the round brush over coordinates normalised to −1..1 (single precision):
// 0 outside the unit circle; inside, a pinch factor (a hard-edged plateau toward +1, a point
// toward −1), a feather factor falling linearly to the rim over `feather`, times pressure.
class WarpBrushProfile {
public:
    WarpBrushProfile(float pressure, float pinch, float feather);
    float weight(float x, float y) const;

private:
    float m_pressure;
    float m_pinch;
    float m_feather;
};

// The tool's parameter from its 0..100 setting: 1 − value / 100 for the zooms, value / 100 for
// the twirls, round(value / 100 × 16 + 1) lobes for flower; unused by warp.
float WarpToolParameter(WarpTool tool, int value);

// Moves the polar point (r, θ) as `tool` does with parameter p; warp leaves it.
void WarpPolar(WarpTool tool, float p, float& r, float& theta);

// The displacement of one stamp: for every point of an S × S square, a vector in pixels
// (16.16 fixed point). For warp it holds the brush weight on both axes, a factor for the drag.
struct WarpMesh {
    int size = 0;
    std::vector<std::int32_t> x;
    std::vector<std::int32_t> y;
};

WarpMesh MakeWarpMesh(const WarpBrushSettings& settings);

} // namespace ornell
