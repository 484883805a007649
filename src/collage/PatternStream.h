#pragma once

#include "common/Files.h"
#include "raster/Geometry.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace ornell {

// The little-endian 32-bit fields of pattern files.

// Bad data in a pattern file: a read past its end, a count the file cannot hold, a value
// no shape can take. Reading stops at the first one and the whole file is dropped.
struct BadPatternData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads fields from a pattern file in memory; every read is checked against the bytes left.
class PatternReader {
public:
    explicit PatternReader(std::span<const std::uint8_t> data)
        : m_data(data) {}

    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    Point ReadPoint();
    // A count of items of `itemBytes` bytes each that must all still be in the file.
    int ReadCount(std::size_t itemBytes);
    std::size_t Remaining() const { return m_data.size() - m_position; }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
};

// Appends fields to a pattern file being written.
class PatternWriter {
public:
    explicit PatternWriter(Bytes& out)
        : m_out(out) {}

    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    void WriteUInt32(std::uint32_t value);
    void WritePoint(Point p) {
        WriteInt32(p.x);
        WriteInt32(p.y);
    }

private:
    Bytes& m_out;
};

} // namespace ornell
