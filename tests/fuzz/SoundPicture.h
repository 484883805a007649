#pragma once

#include "FuzzCheck.h"
#include "raster/Bitmap32.h"

#include <optional>

namespace ornell::fuzz {

// A decoder gives nothing or a picture that has a size, stays within kMaxBitmapPixels and
// holds exactly its pixels.
inline void RequireSoundPicture(const std::optional<Bitmap32>& picture) {
    if (!picture) return;
    const std::int64_t width = picture->Width(), height = picture->Height();
    Require(width > 0 && height > 0, "a decoded picture has no size");
    Require(width * height <= kMaxBitmapPixels, "a decoded picture is above kMaxBitmapPixels");
    Require(picture->PixelCount() == static_cast<std::size_t>(width * height),
            "a decoded picture's pixels do not match its size");
}

} // namespace ornell::fuzz
