#pragma once

#include "raster/Bitmap32.h"
#include "raster/ImageIO.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ornell {

// Every picture format the program reads and writes, for the command line and the editor.
// Reading decides by content: PNG, JPEG and BMP through our own codecs, HEIC through
// libheif, AVIF through libavif, anything else through Qt's image plugins (TIFF, GIF, WebP,
// ICO...). Writing decides by the file name's extension.

// JPEG and WebP quality unless asked otherwise: high, without the size of a lossless file.
inline constexpr int kDefaultPictureQuality = 92;

struct PictureWriteOptions {
    // JPEG and WebP, 1..100.
    int quality = kDefaultPictureQuality;
    // PNG's zlib level, 0..9.
    int pngLevel = kDefaultPngLevel;
    // A picture file whose EXIF, IPTC and XMP a JPEG output takes on ("" for none).
    std::string metadataFrom;
};

// The extensions pictures can be written as, for messages.
inline constexpr const char* kWritablePictureExtensions =
    ".png, .jpg, .jpeg, .bmp, .tif, .tiff or .webp";
// Whether the path ends in one of kWritablePictureExtensions (letter case ignored).
bool CanWritePictureAs(const std::string& path);

// The hint DecodeAnyPicture takes for a file: its extension without the dot, lower-cased
// ("" when the name has none).
std::string FormatHintOf(const std::string& path);

// The picture in the data; `formatHint` (an extension without the dot, or "") helps formats
// that have no signature. Nothing with the reason for anything unreadable (see ImageIO.h).
std::optional<Bitmap32> DecodeAnyPicture(std::span<const std::uint8_t> data,
                                         const std::string& formatHint,
                                         std::string* error = nullptr);
// The picture in the file; the reason names the file.
std::optional<Bitmap32> LoadAnyPicture(const std::string& path, std::string* error = nullptr);

// Writes the picture by the path's extension through WriteFileAtomically. Metadata that
// cannot be copied is logged and the picture written without it. Throws
// std::invalid_argument for an extension not in kWritablePictureExtensions and
// std::runtime_error when encoding or writing fails.
void SaveAnyPicture(const std::string& path, const Bitmap32& picture,
                    const PictureWriteOptions& options = {});

// The open dialogs' file types: every format the decoders read.
inline constexpr const char* kOpenFilter =
    "Images (*.jpg *.jpeg *.png *.heic *.heif *.avif *.webp *.tif *.tiff *.bmp *.gif *.ico "
    "*.JPG *.JPEG *.PNG *.HEIC *.HEIF *.AVIF *.WEBP *.TIF *.TIFF *.BMP *.GIF *.ICO);;"
    "All files (*)";

} // namespace ornell
