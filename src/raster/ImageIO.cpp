/*
 * Loading reads the whole file under the kMaxPictureFileBytes cap, picks the format by the leading
 * bytes and falls back to the extension only when none match, then hands the bytes to that
 * format's decoder. Every loading failure ends in ReportDecodeError, so the reason lands in *error
 * when the caller passes it and in the log otherwise. Saving is chosen by the extension alone:
 * each saver checks its extension with Require and writes through WriteFileAtomically.
 * CheckPictureSize is the size gate the decoders call before allocating a bitmap.
 */
#include "raster/ImageIO.h"

#include "common/Log.h"
#include "common/Text.h"

#include <cstring>
#include <sys/stat.h>

namespace ornell {

namespace detail {

// Joins the name and the reason as "name: reason". When `error` is given it is overwritten and
// nothing is logged; otherwise the line gets the "uIO: " prefix, e.g. "uIO: JPEG: not a JPEG
// file".
void ReportDecodeError(const char* decoder, const std::string& reason, std::string* error) {
    const std::string text = std::string(decoder) + ": " + reason;
    if (error)
        *error = text;
    else
        LogLine("uIO: " + text);
}

bool CheckPictureSize(std::int64_t width, std::int64_t height, std::string& reason) {
    if (width <= 0 || height <= 0) {
        reason = "the picture has no size";
        return false;
    }
    // Each side is checked on its own before the area, so 1 x (kMaxBitmapPixels + 1) fails on the
    // side test; a picture whose sides both pass can still fail on width * height.
    if (width > kMaxBitmapPixels || height > kMaxBitmapPixels ||
        width * height > kMaxBitmapPixels) {
        reason = "the picture is too large (" + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels; at most " + std::to_string(kMaxBitmapPixels) +
                 " pixels are read)";
        return false;
    }
    return true;
}

} // namespace detail

namespace {

// The extension with its dot, lower-cased ("" when the file name has none).
std::string ExtensionOf(const std::string& path) {
    // Only the last dot counts, and only after the last '/': "shots.v2/photo" gives "" (the dot
    // belongs to a folder), "photo.tar.JPG" gives ".jpg".
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return AsciiLower(path.substr(dot));
}

// A failed Require throws AssertionFailure, a std::logic_error, marking a caller's mistake rather
// than bad user input.
void Require(bool condition) {
    if (!condition) throw AssertionFailure();
}

bool IsJpegExtension(const std::string& path) {
    const std::string ext = ExtensionOf(path);
    return ext == ".jpg" || ext == ".jpeg";
}

using Decoder = std::optional<Bitmap32> (*)(std::span<const std::uint8_t>, std::string*);

std::optional<Bytes> ReadPictureFile(const std::string& path, std::string* error) {
    // On failure stat tells the cases apart, in this order: missing, a folder, larger than the
    // cap, otherwise unreadable. The reason is prefixed with the path and the empty optional is
    // passed on unchanged.
    auto bytes = ReadFileBytes(path, kMaxPictureFileBytes);
    if (!bytes) {
        struct stat st {};
        const bool exists = stat(path.c_str(), &st) == 0;
        const std::string reason = !exists               ? "no such file"
                                   : S_ISDIR(st.st_mode) ? "this is a folder"
                                   : static_cast<std::uint64_t>(st.st_size) > kMaxPictureFileBytes
                                       ? "the file is too large"
                                       : "the file cannot be read";
        detail::ReportDecodeError(path.c_str(), reason, error);
    }
    return bytes;
}

std::optional<Bitmap32> DecodeFile(Decoder decode, const Bytes& bytes, const std::string& path,
                                   std::string* error) {
    // The decoder writes its reason here instead of logging it; ReportDecodeError then adds the
    // path, so a broken file gives e.g. "a.jpg: JPEG: too many scans".
    std::string reason;
    auto picture = decode(bytes, &reason);
    if (!picture) detail::ReportDecodeError(path.c_str(), reason, error);
    return picture;
}

// Null for Unknown; every caller tests the result before calling it.
Decoder DecoderFor(PictureFormat format) {
    switch (format) {
    case PictureFormat::PNG:
        return DecodePNG;
    case PictureFormat::JPEG:
        return DecodeJPEG;
    case PictureFormat::BMP:
        return DecodeBMP;
    case PictureFormat::Unknown:
        break;
    }
    return nullptr;
}

} // namespace

// Data shorter than a signature never matches it, so 2 bytes "BM" are BMP but 2 bytes 0xFF 0xD8
// are Unknown.
PictureFormat FormatOfContent(std::span<const std::uint8_t> d) {
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() >= 8 && std::memcmp(d.data(), kPng, 8) == 0) return PictureFormat::PNG;
    if (d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return PictureFormat::JPEG;
    if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') return PictureFormat::BMP;
    return PictureFormat::Unknown;
}

PictureFormat FormatOfExtension(const std::string& path) {
    const std::string ext = ExtensionOf(path);
    if (ext == ".png") return PictureFormat::PNG;
    if (ext == ".jpg" || ext == ".jpeg") return PictureFormat::JPEG;
    if (ext == ".bmp") return PictureFormat::BMP;
    return PictureFormat::Unknown;
}

void SavePNG(const std::string& path, const Bitmap32& bitmap) {
    Require(ExtensionOf(path) == ".png");
    WriteFileAtomically(path, EncodePNG(bitmap));
}

void SaveJPEG(const std::string& path, const Bitmap32& bitmap) {
    Require(IsJpegExtension(path));
    WriteFileAtomically(path, EncodeJPEG(bitmap));
}

void SaveBMP(const std::string& path, const Bitmap32& bitmap, int bitsPerPixel) {
    Require(ExtensionOf(path) == ".bmp");
    WriteFileAtomically(path, EncodeBMP(bitmap, bitsPerPixel));
}

std::optional<Bitmap32> DecodePicture(std::span<const std::uint8_t> data, PictureFormat format,
                                      std::string* error) {
    const Decoder decode = DecoderFor(format);
    // The error pointer goes straight to the decoder, so the reason carries the decoder's name and
    // no path.
    if (decode) return decode(data, error);
    if (error) *error = "not a PNG, JPEG or BMP picture";
    return std::nullopt;
}

std::optional<Bitmap32> LoadPicture(const std::string& path, std::string* error) {
    const auto bytes = ReadPictureFile(path, error);
    if (!bytes) return std::nullopt;
    // Content wins, so a PNG named .jpg still opens as PNG; an unrecognised file named .jpg goes
    // to DecodeJPEG, which then gives its own reason.
    PictureFormat format = FormatOfContent(*bytes);
    if (format == PictureFormat::Unknown) format = FormatOfExtension(path);
    if (const Decoder decode = DecoderFor(format)) return DecodeFile(decode, *bytes, path, error);
    detail::ReportDecodeError(path.c_str(), "not a PNG, JPEG or BMP picture", error);
    return std::nullopt;
}

void SavePicture(const std::string& path, const Bitmap32& bitmap) {
    // The saver's Require cannot fail here, since the format was taken from the same extension;
    // BMP goes out at its default 24 bits.
    switch (FormatOfExtension(path)) {
    case PictureFormat::PNG:
        return SavePNG(path, bitmap);
    case PictureFormat::JPEG:
        return SaveJPEG(path, bitmap);
    case PictureFormat::BMP:
        return SaveBMP(path, bitmap);
    case PictureFormat::Unknown:
        break;
    }
    throw std::invalid_argument("cannot save " + path +
                                ": the name must end in .png, .jpg, .jpeg or .bmp");
}

} // namespace ornell
