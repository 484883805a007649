#pragma once

#include "common/Files.h"
#include "raster/Curves.h"
#include "raster/LookupTable.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ornell {

// Curves files (".gcv"), little-endian:
//   0     identifier: length byte (20), "RavizezoZozar Curves", filler to 256 bytes
//   256   version, unsigned 32-bit, below 2 (we write 1)
//   260   the lookup table as saved: N arrays of 256 bytes (N = the table's channel count)
//   +256N curve types of channels 0..4, then their 17 points (x, y), signed 32-bit, then
//         their curve arrays (5 × 256 bytes), the selected channel, the histogram scale of
//         the editing view and the selected channel's curve type, each 32-bit.
// With N = 3 a file is 3,020 bytes.

inline constexpr int kCurvesFileVersion = 1;
// Anything larger is not a curves file.
inline constexpr std::uint64_t kCurvesFileMaxBytes = 8192;

// Everything a curves file holds.
struct CurvesDocument {
    std::vector<LevelTable> table; // its size is N
    CurvesModel curves;
    std::int32_t channel = 0;
    std::uint32_t histogramScale = 0;
    std::int32_t curveType = kSmoothCurve;
};

std::size_t CurvesFileSize(int tableChannels);

enum class CurvesFileStatus {
    Loaded,
    WrongHeader,  // not a curves file
    NewerVersion, // version 2 or higher
    Damaged,      // cut short, a point outside 0..255, a channel outside 0..4 or a curve type
                  // that is neither smooth nor free
};

// Reads a whole file into `document`, whose table size gives N. Every field comes from the
// file: on any status other than Loaded `document` is left as it was, and otherwise all of
// it is replaced. Every read is bounded by `bytes`.
CurvesFileStatus ReadCurvesFile(std::span<const std::uint8_t> bytes, CurvesDocument& document);

// The file of `document`, version 1, with zero filler after the identifier.
Bytes WriteCurvesFile(const CurvesDocument& document);

} // namespace ornell
