#pragma once

#include "raster/Bitmap32.h"
#include "raster/Channels.h"

#include <array>
#include <cstdint>

namespace ornell {

// The output level of each input level 0..255 of one channel.
using LevelTable = std::array<std::uint8_t, 256>;
// The three-channel lookup table that curves, levels and the channel adjustments build: the
// tables of red, green and blue, in that order.
using RGBTable = std::array<LevelTable, 3>;

// table[i] = level(i) for i = 0..255; level gives an int that is clamped to 0..255.
template <class Level> LevelTable MakeLevelTable(Level level) {
    LevelTable table{};
    for (int i = 0; i < 256; ++i) {
        const int v = level(i);
        table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v < 0     ? 0
                                                                       : v > 255 ? 255
                                                                                 : v);
    }
    return table;
}

inline RGBTable SameTableForEachChannel(const LevelTable& table) {
    return {table, table, table};
}

// Every pixel of `source` through the table into `dest`: alpha copied; with kGreyChannel all
// three colour channels become table[blue][source blue]; otherwise each channel in
// `channels` becomes table[channel][level] and the others are copied. Nothing happens unless
// the two bitmaps have the same size; they may be the same bitmap.
void ApplyLookupTable(const Bitmap32& source, Bitmap32& dest, const RGBTable& table,
                      ChannelSet channels);

} // namespace ornell
