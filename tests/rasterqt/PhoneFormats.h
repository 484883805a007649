#pragma once

#include "common/Files.h"
#include "raster/Bitmap32.h"

namespace ornell::test {

// Pictures in the formats of today's phones, made with the libraries' own encoders, so that
// tests need no files from elsewhere.

// A HEIC file (HEVC through libheif), opaque.
Bytes EncodeHeic(const Bitmap32& picture);

struct AvifTransform {
    int quarterTurns = 0; // irot: anticlockwise quarter turns, 0..3
    int mirror = -1;      // imir mode: 0 top-bottom, 1 left-right, -1 none
};
// An AVIF file (AV1 through libavif) with the rotation and mirroring given.
Bytes EncodeAvif(const Bitmap32& picture, AvifTransform transform = {});

} // namespace ornell::test
