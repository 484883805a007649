#pragma once

#include <cstdint>

namespace ornell {

// Deflate spends at least two bits on a match of 258 bytes, so one compressed byte turns
// into at most this many: a declared size beyond it is a lie, found before anything is
// allocated.
inline constexpr std::uint64_t kMaxDeflateRatio = 1032;

} // namespace ornell
