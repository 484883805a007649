#pragma once

#include "raster/LookupTable.h"

#include <cmath>
#include <vector>

namespace ornell {

// What curves and levels share: a model of five channels (0 value, 1 red, 2 green, 3 blue,
// 4 alpha), each a function f_j of a level v in 0..1, evaluated for a table of N channels.

inline constexpr int kToneChannels = 5;

// The level v through the channels a table channel `channel` of `channelCount` uses: with
// more than two table channels, table channel c is model channel c + 1 followed by the value
// channel 0; with fewer, model channel c alone. The value channel never touches the alpha
// channel of a two- or four-channel table.
template <class ChannelFunction>
double EvaluateToneChannels(int channelCount, int channel, double v, ChannelFunction f) {
    int j = channelCount > 2 ? channel + 1 : channel;
    while (j >= 0) {
        if (j == 0 && (channelCount == 2 || channelCount == 4) && channel == channelCount - 1)
            break;
        v = f(j, v);
        j -= channel + 1;
    }
    return v;
}

// floor(x + 0.5) clamped to 0..255; anything not a number gives 0.
inline std::uint8_t ToneLevel(double x) {
    const double v = std::floor(x + 0.5);
    return static_cast<std::uint8_t>(v >= 255.0 ? 255 : v >= 0.0 ? v : 0);
}

// table[c][k] = floor(255 × evaluate(N, c, k / 255) + 0.5) clamped, for c < N.
template <class Model>
std::vector<LevelTable> BuildToneTable(const Model& model, int channelCount) {
    std::vector<LevelTable> table(static_cast<std::size_t>(channelCount));
    for (int c = 0; c < channelCount; ++c)
        for (int k = 0; k < 256; ++k)
            table[c][k] = ToneLevel(255.0 * model.Evaluate(channelCount, c, k / 255.0));
    return table;
}

// The red, green and blue tables of a table of three or more channels.
inline RGBTable RGBTableOf(const std::vector<LevelTable>& table) {
    return {table.at(0), table.at(1), table.at(2)};
}

} // namespace ornell
