#pragma once

#include "common/Files.h"
#include "raster/Bitmap32.h"

#include <string>

namespace ornell::cli {

// The bytes of a pattern: a path ending in .ppdf, or the name of a built-in pattern
// ("Pattern0001"). Failure when there is no such file or pattern.
Bytes ReadPatternBytes(const std::string& pattern);

// The corner and edge pieces of built-in frame n (1 .. kBuiltinFrames).
struct FramePieces {
    Bitmap32 corner;
    Bitmap32 edge;
};
inline constexpr int kBuiltinFrames = 11;
FramePieces ReadBuiltinFrame(int n);

// The picture as it can be written to `path`: JPEG and BMP files hold no transparency, so
// there the picture lies on opaque white, as the collage saves it.
Bitmap32 FlattenForFile(const Bitmap32& picture, const std::string& path);

// Throws Failure unless `path` names an existing picture file the collage takes.
void CheckCollagePicture(const std::string& path);

} // namespace ornell::cli
