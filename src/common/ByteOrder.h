#pragma once

#include <cstdint>

namespace ornell {

// Unsigned numbers stored in files, read from bytes the caller has checked are there.
inline std::uint32_t LittleEndian16(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8;
}

inline std::uint32_t LittleEndian32(const std::uint8_t* p) {
    return LittleEndian16(p) | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

inline std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

} // namespace ornell
