#pragma once

#include <QImage>
#include <string>

namespace ornell {

// The picture of an image-list thumbnail, made on a worker thread: the file's picture
// fitted into a size x size box (its proportions kept), premultiplied for drawing. A JPEG
// is decoded at a reduced size rather than whole. A null image for a file that cannot be
// read or decoded, with the reason in *error.
QImage MakeThumbnail(const std::string& fileName, int size, std::string* error = nullptr);

} // namespace ornell
