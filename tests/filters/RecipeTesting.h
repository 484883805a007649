#pragma once

#include "filters/FilterCatalogue.h"
#include "raster/Random.h"

#include <cstdint>
#include <string_view>

namespace ornell::test {

// The named filter through the dispatcher, its random draws from a generator seeded with
// `seed`.
inline Bitmap32 ApplyFilter(const Bitmap32& picture, std::string_view name,
                            std::uint64_t seed = 1) {
    Random random(seed);
    return ApplyFilterByName(picture, name, {.random = random, .reseedBandsFromClock = false});
}

// FNV-1a over the size and every pixel, to freeze a result in a line.
inline std::uint64_t Checksum(const Bitmap32& picture) {
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&](std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    add(static_cast<std::uint32_t>(picture.Width()));
    add(static_cast<std::uint32_t>(picture.Height()));
    for (std::size_t i = 0; i < picture.PixelCount(); ++i) add(picture.Bits()[i]);
    return hash;
}

} // namespace ornell::test
