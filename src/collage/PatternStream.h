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
struct TBadPatternData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads fields from a pattern file in memory; every read is checked against the bytes left.
class TPatternReader {
public:
    explicit TPatternReader(std::span<const std::uint8_t> data)
        : FData(data) {}

    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    TPoint ReadPoint();
    // A count of items of `itemBytes` bytes each that must all still be in the file.
    int ReadCount(std::size_t itemBytes);
    std::size_t Remaining() const { return FData.size() - FPosition; }

private:
    std::span<const std::uint8_t> FData;
    std::size_t FPosition = 0;
};

// Appends fields to a pattern file being written.
class TPatternWriter {
public:
    explicit TPatternWriter(Bytes& out)
        : FOut(out) {}

    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    void WriteUInt32(std::uint32_t value);
    void WritePoint(TPoint p) {
        WriteInt32(p.X);
        WriteInt32(p.Y);
    }

private:
    Bytes& FOut;
};

} // namespace ornell
