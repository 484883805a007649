#pragma once

#include "raster/Bitmap32.h"

#include <string>

namespace ornell {

// Saving the picture of a collage page.

enum class CollageFileType { PNG, JPEG };

// The name the picture is written under: the chosen type's extension (".png" or ".jpg")
// is appended to a name without one and replaces any other (".jpeg" included), compared
// without regard to letter case.
std::string CollageSaveName(const std::string& chosen, CollageFileType type);

// PNG keeps the alpha; JPEG shows the picture over opaque white. Written atomically.
// An empty (0 x 0) picture writes nothing and answers false. Throws std::runtime_error
// (or std::system_error) when encoding or writing fails.
bool SaveCollagePicture(const std::string& path, const Bitmap32& picture, CollageFileType type);

} // namespace ornell
