#pragma once

#include "raster/Bitmap32.h"

#include <string>

namespace ornell {

// The small pictures of the pattern selector: a pattern's shapes in their colours on white,
// kPatternPreviewSide pixels on the longer side.

inline constexpr int kPatternPreviewSide = 60;

struct PreviewSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PreviewSize&, const PreviewSize&) = default;
};

// The preview size of a designWidth x designHeight pattern; 0 x 0 for a design without area
// (an empty pattern, or one that could not be read), which has no proportions to keep.
PreviewSize PatternPreviewSize(int designWidth, int designHeight);

// The preview of a pattern file; an empty bitmap for a file that cannot be read as a
// pattern or holds no shapes.
Bitmap32 MakePatternPreview(const std::string& fileName);

} // namespace ornell
