#pragma once

#include "raster/Bitmap32.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ornell {

// The history's own picture file: lossless and quick rather than small. It holds the width,
// the height, the draw mode, the master alpha and every pixel's 32 bits, so that a picture read
// back compares equal to the one stored.
//
// Layout (integers little-endian):
//   magic "ORNHIST\x1A", u32 version (1), u32 width, u32 height, u8 draw mode, u8 master alpha,
//   u16 zero, u32 rows per band, u32 band count, u64 compressed length of each band,
//   u32 CRC-32 of everything before it, then the bands one after another.
// Each band is a zlib stream of its rows; zlib's own Adler-32 guards the pixels. Inside a band,
// each row is stored as four planes (green, red − green, blue − green, alpha) of differences
// to the pixel on the left, which deflate packs far better and faster than raw pixels.
std::vector<std::uint8_t> encodeHistoryPicture(const Bitmap32& picture);

// The picture of an encoded history file. Throws std::runtime_error whose what() gives the
// reason when the data is truncated, damaged or claims more than it holds; it never allocates
// more than the data could honestly decode to.
Bitmap32 decodeHistoryPicture(std::span<const std::uint8_t> data);

// Reads and decodes a history file. Throws std::runtime_error naming the file and the reason.
Bitmap32 readHistoryFile(const std::string& path);

} // namespace ornell
