/*
 * Reads and writes picture files for the commands. It turns loader and saver errors into Failure,
 * and output names that cannot be written into UsageError. WritableName maps a name to one that
 * can be written by swapping its extension.
 */
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "common/Text.h"

#include <filesystem>

namespace ornell::cli {

Bitmap32 ReadPicture(const std::string& path) {
    std::string error;
    auto picture = LoadAnyPicture(path, &error);
    if (!picture) throw Failure("cannot read " + error);
    return std::move(*picture);
}

void CheckPictureName(const std::string& path) {
    if (!CanWritePictureAs(path))
        throw UsageError("cannot write " + path + ": the name must end in " +
                         kWritablePictureExtensions);
}

std::string WritableName(const std::string& name) {
    if (CanWritePictureAs(name)) return name;
    std::filesystem::path path(name);
    const std::string extension = AsciiLower(path.extension().string());
    const bool photograph = extension == ".heic" || extension == ".heif" || extension == ".avif";
    // Example: "shot.HEIC" lowercases to ".heic" and becomes "shot.jpg". Any other name that
    // cannot be written, including one with no extension, gets ".png".
    return path.replace_extension(photograph ? ".jpg" : ".png").string();
}

void WritePicture(const std::string& path, const Bitmap32& picture,
                  const PictureWriteOptions& options) {
    CheckPictureName(path);
    try {
        // Any std::exception from the saver is reported as a Failure that names the path.
        SaveAnyPicture(path, picture, options);
    } catch (const std::exception& e) {
        throw Failure(std::string("cannot write ") + path + ": " + e.what());
    }
}

} // namespace ornell::cli
