#pragma once

namespace ornell {

// Which colour channels an operation changes: a bit set of red 1, green 2, blue 4 and grey 8.
// With grey the blue channel's result is written to all three colour channels and the other
// bits do not matter.
enum ChannelFlag : unsigned {
    kRedChannel = 1,
    kGreenChannel = 2,
    kBlueChannel = 4,
    kGreyChannel = 8
};
using ChannelSet = unsigned;

inline constexpr ChannelSet kRGBChannels = kRedChannel | kGreenChannel | kBlueChannel;

} // namespace ornell
