#pragma once

#include "collage/PatternPuzzle.h"
#include "common/Files.h"

#include <cstdint>
#include <initializer_list>

namespace ornell::test {

// Pattern file bytes written field by field, for files no writer would make.
inline Bytes Fields(std::initializer_list<std::int64_t> values) {
    Bytes bytes;
    for (std::int64_t v : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> shift));
    return bytes;
}

inline constexpr std::int64_t kMagic = 0x50504446;

// The built-in "Pattern0001.ppdf".
Bytes BuiltinPattern(const std::string& name);

// A pattern with one shape of every kind on a 300 x 200 canvas.
PatternPuzzle EveryKind();

} // namespace ornell::test
