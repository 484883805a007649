#pragma once

#include "common/Files.h"
#include "raster/Bitmap32.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace ornell {

// Picture files. Decoders never throw on bad data: a damaged, truncated or hostile file
// (a picture above kMaxBitmapPixels included) gives nothing, with the reason in *error when
// the caller asks for it and otherwise in the log. JPEG and BMP pictures come with alpha
// 255 everywhere; PNG keeps its alpha. A JPEG's EXIF orientation is applied, so a camera
// picture comes up the way it was taken.
std::optional<Bitmap32> DecodePNG(std::span<const std::uint8_t> data, std::string* error = nullptr);
std::optional<Bitmap32> DecodeJPEG(std::span<const std::uint8_t> data,
                                   std::string* error = nullptr);
std::optional<Bitmap32> DecodeBMP(std::span<const std::uint8_t> data, std::string* error = nullptr);

// Encoders throw std::runtime_error when the library fails.
// The zlib level of PNG files unless asked otherwise: with the Up filter, level 1 writes
// photographs several times faster than the usual level 6, and smaller.
inline constexpr int kDefaultPngLevel = 1;
// PNG at zlib `level` 0..9 (std::invalid_argument otherwise); an opaque picture is stored
// without alpha.
Bytes EncodePNG(const Bitmap32& bitmap, int level = kDefaultPngLevel);
// Whether every pixel has alpha 255; encoders store such pictures without alpha.
bool IsOpaque(const Bitmap32& bitmap);
// Baseline JPEG, alpha dropped, at `quality` 1..100, or the encoder's default quality for 0.
Bytes EncodeJPEG(const Bitmap32& bitmap, int quality = 0);
// Uncompressed BMP, bottom-up; 24 bits (alpha dropped) or 32 bits (alpha kept).
Bytes EncodeBMP(const Bitmap32& bitmap, int bitsPerPixel = 24);

enum class PictureFormat { Unknown, PNG, JPEG, BMP };
// By the file's first bytes.
PictureFormat FormatOfContent(std::span<const std::uint8_t> data);
// By the extension, without regard to letter case: .png, .jpg/.jpeg, .bmp.
PictureFormat FormatOfExtension(const std::string& path);
// The decoder of `format` applied to the data; nothing for an unknown format.
std::optional<Bitmap32> DecodePicture(std::span<const std::uint8_t> data, PictureFormat format,
                                      std::string* error = nullptr);

// A path whose extension does not fit the operation is a mistake of the caller, never of
// the user: callers choose the operation by extension.
class AssertionFailure : public std::logic_error {
public:
    AssertionFailure()
        : std::logic_error("Assertion failure (uIO)") {}
};

// The savers of each format want a path of their extension: SavePNG ".png", SaveJPEG ".jpg"
// or ".jpeg", SaveBMP ".bmp" (letter case ignored). They write through WriteFileAtomically
// and throw on failure.
void SavePNG(const std::string& path, const Bitmap32& bitmap);
void SaveJPEG(const std::string& path, const Bitmap32& bitmap);
void SaveBMP(const std::string& path, const Bitmap32& bitmap, int bitsPerPixel = 24);

// Any picture file, recognised by its content, else by its extension.
std::optional<Bitmap32> LoadPicture(const std::string& path, std::string* error = nullptr);
// Saves by the path's extension; throws std::invalid_argument for any other extension.
void SavePicture(const std::string& path, const Bitmap32& bitmap);

// Files larger than this are not read as pictures.
inline constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t{1} << 30;

namespace detail {
// The shared end of every decoder: hands the reason to the caller or the log.
void ReportDecodeError(const char* decoder, const std::string& reason, std::string* error);
// Refuses sizes that are empty or above kMaxBitmapPixels, with a reason.
bool CheckPictureSize(std::int64_t width, std::int64_t height, std::string& reason);
} // namespace detail

} // namespace ornell
