#include "cli/CliError.h"
#include "cli/Commands.h"
#include "raster/ImageIO.h"

namespace ornell::cli {

Bitmap32 ReadPicture(const std::string& path) {
    std::string error;
    auto picture = LoadPicture(path, &error);
    if (!picture) throw Failure("cannot read " + error);
    return std::move(*picture);
}

void CheckPictureName(const std::string& path) {
    if (FormatOfExtension(path) == PictureFormat::Unknown)
        throw UsageError("cannot write " + path +
                         ": the name must end in .png, .jpg, .jpeg or .bmp");
}

void WritePicture(const std::string& path, const Bitmap32& picture) {
    CheckPictureName(path);
    try {
        SavePicture(path, picture);
    } catch (const std::exception& e) {
        throw Failure(std::string("cannot write ") + path + ": " + e.what());
    }
}

} // namespace ornell::cli
