/*
 * Checks and loads the pictures a collage uses. ReadCollagePicture gives nothing for an
 * unsupported, missing, undecodable or empty picture. ReadCollagePictureOrThrow turns each of
 * these cases into a std::runtime_error naming its owner.
 */
#include "collage/PictureFiles.h"

#include "raster/ImageIO.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace ornell {

bool IsExistingFile(const std::string& fileName) {
    // The error_code overload does not throw; any failure answers false.
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}

bool IsSupportedPictureFile(const std::string& fileName) {
    return FormatOfExtension(fileName) != PictureFormat::Unknown;
}

std::optional<Bitmap32> ReadCollagePicture(const std::string& fileName, std::string* error) {
    if (!IsSupportedPictureFile(fileName) || !IsExistingFile(fileName)) return std::nullopt;
    std::optional<Bitmap32> picture = LoadPicture(fileName, error);
    // A picture that decodes to an empty bitmap counts as unreadable.
    if (!picture || picture->Empty()) return std::nullopt;
    return picture;
}

Bitmap32 ReadCollagePictureOrThrow(const std::string& fileName, const std::string& owner) {
    // Existence is checked first, so a missing file of an unsupported type reports the
    // missing-file message.
    if (!IsExistingFile(fileName))
        throw std::runtime_error("[Error] " + owner + " -- Image file is not exists.");
    if (!IsSupportedPictureFile(fileName))
        throw std::runtime_error("[Error] " + owner + " -- Image file is not supported.");
    std::string reason;
    std::optional<Bitmap32> picture = ReadCollagePicture(fileName, &reason);
    if (!picture)
        throw std::runtime_error("[Error] " + owner + " -- Image file cannot be read: " + reason);
    return std::move(*picture);
}

} // namespace ornell
