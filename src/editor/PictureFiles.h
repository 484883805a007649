#pragma once

#include "raster/Bitmap32.h"
#include "rasterqt/PictureFormats.h"

#include <QString>
#include <QStringList>

namespace ornell {

// The picture files of the editor: every format the command line reads (PictureFormats.h),
// JPEG turned upright by its EXIF orientation. Throws std::runtime_error saying why
// (missing, unreadable, too large, damaged, not a picture, or one pixel or less wide or high,
// too small to edit) when the file gives no picture to work on.
Bitmap32 loadPictureFile(const QString& path);

// Writes by the extension, letter case ignored: .jpg/.jpeg JPEG (with the quality and the
// metadata of the options), .bmp BMP, .png PNG, .tif/.tiff TIFF, .webp WebP. The file appears
// whole or not at all. Throws when the extension has no encoder or the file cannot be
// written.
void writePictureFile(const QString& path, const Bitmap32& picture,
                      const PictureWriteOptions& options = {});

// The save dialog's file types and how its chosen name is completed: unless the name ends
// in .png, .jpg or .jpeg (any case), type 1 appends ".png", type 2 ".jpg", and type 3 ".bmp"
// when the name does not already end in .bmp.
inline constexpr const char* kSaveFilters =
    "Portable Network Graphics (*.png);;JPEG Image File (*.jpg *.jpeg);;"
    "Bitmap Image File (*.bmp)";
QString completeSaveName(const QString& name, int typeIndex);

// The picture a command line names: the first argument after the program's path that is an
// existing file, or empty.
QString pictureArgument(const QStringList& arguments);

} // namespace ornell
