#pragma once

namespace ornell {

// Which colour channels an operation changes: a bit set of red 1, green 2, blue 4 and grey 8.
// With grey the blue channel's result is written to all three colour channels and the other
// bits do not matter.
enum TChannel : unsigned { csRed = 1, csGreen = 2, csBlue = 4, csGrayscale = 8 };
using TChannelSet = unsigned;

inline constexpr TChannelSet kRGBChannels = csRed | csGreen | csBlue;

} // namespace ornell
