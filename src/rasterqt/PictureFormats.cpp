/*
 * Chooses the codec for reading and writing pictures. Reading tries three steps in order. First
 * comes the program's own content detection (FormatOfContent). Next an ISO media 'ftyp' brand test
 * sends HEIF to libheif and AVIF to libavif. Last come Qt's readers, with the extension as a hint.
 * Writing maps the lower-cased extension to a WrittenFormat and encodes with the matching encoder.
 * It copies photo metadata into JPEG output when asked, then writes the file atomically.
 */
#include "rasterqt/PictureFormats.h"

#include "common/ByteOrder.h"
#include "common/Log.h"
#include "common/Text.h"
#include "raster/PhotoMetadata.h"
#include "rasterqt/AvifDecoder.h"
#include "rasterqt/HeifDecoder.h"
#include "rasterqt/QtPictureCodec.h"

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace ornell {

namespace {

enum class WrittenFormat { Unknown, PNG, JPEG, BMP, TIFF, WebP };

// Matching is exact against the lower-cased extension. "Photo.JPG" gives JPEG, while ".jpe" or a
// name with no extension gives Unknown.
WrittenFormat WrittenFormatOf(const std::string& path) {
    static const struct {
        const char* extension;
        WrittenFormat format;
    } kExtensions[] = {
        {"png", WrittenFormat::PNG},   {"jpg", WrittenFormat::JPEG}, {"jpeg", WrittenFormat::JPEG},
        {"bmp", WrittenFormat::BMP},   {"tif", WrittenFormat::TIFF}, {"tiff", WrittenFormat::TIFF},
        {"webp", WrittenFormat::WebP},
    };
    const std::string extension = FormatHintOf(path);
    for (const auto& entry : kExtensions)
        if (extension == entry.extension) return entry.format;
    return WrittenFormat::Unknown;
}

enum class IsoMedia { None, HEIF, AVIF };

// HEIF and AVIF files are ISO media files that open with an 'ftyp' box naming their brands;
// a file that lists an AVIF brand holds AV1 pictures whatever else it lists.
IsoMedia IsoMediaOf(std::span<const std::uint8_t> data) {
    // At least 16 bytes are needed to hold the box size, 'ftyp', the major brand and the minor
    // version.
    if (data.size() < 16 || std::memcmp(&data[4], "ftyp", 4) != 0) return IsoMedia::None;
    // The declared box size is capped at the data's length, so brand reads never pass the end. A
    // declared size below 12 leaves no brand to read.
    const std::size_t boxSize = std::min<std::size_t>(data.size(), BigEndian32(data.data()));
    const auto hasBrand = [&](std::initializer_list<const char*> brands) {
        // The major brand sits at offset 8 and the compatible brands start at 16. The first step
        // of 8 skips the minor version at 12. With a box size of 24, the loop reads offsets 8, 16
        // and 20.
        for (std::size_t at = 8; at + 4 <= boxSize; at += at == 8 ? 8 : 4)
            for (const char* brand : brands)
                if (std::memcmp(&data[at], brand, 4) == 0) return true;
        return false;
    };
    if (hasBrand({"avif", "avis"})) return IsoMedia::AVIF;
    if (hasBrand({"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"}))
        return IsoMedia::HEIF;
    return IsoMedia::None;
}

Bytes Encode(const Bitmap32& picture, WrittenFormat format, const PictureWriteOptions& options) {
    switch (format) {
    case WrittenFormat::PNG:
        return EncodePNG(picture, options.pngLevel);
    case WrittenFormat::JPEG:
        return EncodeJPEG(picture, options.quality);
    case WrittenFormat::BMP:
        return EncodeBMP(picture);
    case WrittenFormat::TIFF:
        return EncodeWithQt(picture, "tiff");
    case WrittenFormat::WebP:
        return EncodeWithQt(picture, "webp", options.quality);
    case WrittenFormat::Unknown:
        break;
    }
    // Unknown, or any value outside the enum, falls out of the switch and throws here.
    throw std::invalid_argument("unknown picture format");
}

} // namespace

std::string FormatHintOf(const std::string& path) {
    // path::extension includes the dot, which substr(1) drops. "archive.tar.gz" gives "gz", and
    // ".hidden" has no extension, so it gives "".
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.empty() ? std::string() : AsciiLower(extension.substr(1));
}

bool CanWritePictureAs(const std::string& path) {
    return WrittenFormatOf(path) != WrittenFormat::Unknown;
}

std::optional<Bitmap32> DecodeAnyPicture(std::span<const std::uint8_t> data,
                                         const std::string& formatHint, std::string* error) {
    // Whatever FormatOfContent recognises is decoded by the program's own codecs and never reaches
    // the ISO media test or Qt.
    if (const PictureFormat ours = FormatOfContent(data); ours != PictureFormat::Unknown)
        return DecodePicture(data, ours, error);
    switch (IsoMediaOf(data)) {
    case IsoMedia::HEIF:
        return DecodeHEIF(data, error);
    case IsoMedia::AVIF:
        return DecodeAVIF(data, error);
    case IsoMedia::None:
        break;
    }
    // Anything not recognised by content goes to Qt, where formatHint helps formats that have no
    // signature.
    return DecodeWithQt(data, formatHint, error);
}

std::optional<Bitmap32> LoadAnyPicture(const std::string& path, std::string* error) {
    const auto bytes = ReadFileBytes(path, kMaxPictureFileBytes);
    // LoadPicture knows why a file cannot be read (missing, a folder, too large).
    if (!bytes) return LoadPicture(path, error);
    std::string reason;
    auto picture = DecodeAnyPicture(*bytes, FormatHintOf(path), &reason);
    // The decoder's reason is reported again under the file's path, so the message names the file.
    if (!picture) detail::ReportDecodeError(path.c_str(), reason, error);
    return picture;
}

void SaveAnyPicture(const std::string& path, const Bitmap32& picture,
                    const PictureWriteOptions& options) {
    const WrittenFormat format = WrittenFormatOf(path);
    if (format == WrittenFormat::Unknown)
        throw std::invalid_argument("cannot save " + path + ": the name must end in " +
                                    kWritablePictureExtensions);
    // Encoding comes first because CopyPhotoMetadata works on the finished JPEG bytes.
    Bytes bytes = Encode(picture, format, options);
    // Metadata is copied only into JPEG output. For every other format, metadataFrom is ignored.
    if (format == WrittenFormat::JPEG && !options.metadataFrom.empty()) {
        // A metadata failure costs only the metadata. It is logged, and the picture is still
        // written.
        try {
            CopyPhotoMetadata(options.metadataFrom, bytes);
        } catch (const std::exception& e) {
            LogLine("uIO: " + path +
                    " is written without the metadata of its original: " + e.what());
        }
    }
    WriteFileAtomically(path, bytes);
}

} // namespace ornell
