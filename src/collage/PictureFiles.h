#pragma once

#include "raster/Bitmap32.h"

#include <optional>
#include <string>

namespace ornell {

// True for an existing regular file (or a link to one).
bool IsExistingFile(const std::string& fileName);

// The pictures the collage takes: files ending in .bmp, .jpg, .jpeg or .png (letter case
// ignored).
bool IsSupportedPictureFile(const std::string& fileName);

// The picture of an existing supported file, or nothing (missing, unsupported or not
// decodable). Why a file did not decode goes to *error when asked for, else to the log.
std::optional<Bitmap32> ReadCollagePicture(const std::string& fileName,
                                           std::string* error = nullptr);

// The same for a picture a collage object is made from: throws std::runtime_error with
// "[Error] <owner> -- Image file is not exists." for a missing file, "... is not
// supported." for another extension and "... cannot be read: <why>" for a file that does
// not decode. `owner` names the class and operation, such as "JointImage.Create".
Bitmap32 ReadCollagePictureOrThrow(const std::string& fileName, const std::string& owner);

} // namespace ornell
