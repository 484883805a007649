#pragma once

#include <exiv2/exiv2.hpp>
#include <string>

namespace ornell::test {

// Writes what a camera records onto a JPEG file: when, with what, where, which way up
// (orientation 6: turned a quarter clockwise), its size, a thumbnail, and IPTC and XMP
// beside the EXIF.
void TagLikeACamera(const std::string& path);

// The value of an EXIF, IPTC or XMP key as text, or "" when the picture does not hold it.
std::string Tag(const Exiv2::Image& image, const std::string& key);

} // namespace ornell::test
