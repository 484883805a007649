#pragma once

#include "common/Files.h"

#include <string>

namespace ornell {

// The EXIF, IPTC and XMP of the picture file `source`, written into `jpeg` (a whole JPEG
// file in memory) through libexiv2. The copy describes the new picture: its orientation is
// 1, because readers have already turned the pixels upright; its pixel sizes are the new
// ones; the old embedded thumbnail, which would show the picture before any change, is left
// out. A source of a kind libexiv2 does not know, or without metadata, leaves `jpeg` as it
// is. Throws std::runtime_error with the reason when the metadata cannot be read or written;
// `jpeg` is then unchanged.
void CopyPhotoMetadata(const std::string& source, Bytes& jpeg);

} // namespace ornell
