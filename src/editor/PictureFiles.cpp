/*
 * Reads, writes and names picture files for the editor. loadPictureFile checks the path, bounds
 * the size, decodes with a format hint taken from the name and rejects pictures one pixel or less
 * in a dimension, throwing std::runtime_error with the reason. writePictureFile hands straight to
 * SaveAnyPicture. completeSaveName and pictureArgument are string helpers for the save dialog and
 * the command line.
 */
#include "editor/PictureFiles.h"

#include "common/Files.h"
#include "raster/ImageIO.h"
#include "shell/Lang.h"

#include <QFileInfo>
#include <stdexcept>

namespace ornell {

// The checks run from cheapest to dearest, and kMaxPictureFileBytes bounds both the reported size
// and the read.
Bitmap32 loadPictureFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) throw std::runtime_error("the file does not exist");
    if (!info.isFile()) throw std::runtime_error("it is not a file");
    if (static_cast<std::uint64_t>(info.size()) > kMaxPictureFileBytes)
        throw std::runtime_error("the file is too large to be a picture");
    const auto data = ReadFileBytes(path.toStdString(), kMaxPictureFileBytes);
    if (!data) throw std::runtime_error("the file cannot be read");
    std::string error;
    std::optional<Bitmap32> picture =
        DecodeAnyPicture(*data, FormatHintOf(path.toStdString()), &error);
    if (!picture)
        throw std::runtime_error(error.empty() ? "not a picture this program reads" : error);
    if (picture->Width() <= 1 || picture->Height() <= 1)
        throw std::runtime_error(lang(TextKey::STR_PICTURE_TOO_SMALL)
                                     .arg(picture->Width())
                                     .arg(picture->Height())
                                     .toStdString());
    return std::move(*picture);
}

void writePictureFile(const QString& path, const Bitmap32& picture,
                      const PictureWriteOptions& options) {
    SaveAnyPicture(path.toStdString(), picture, options);
}

QString pictureArgument(const QStringList& arguments) {
    // Index 0 is the program's path, so the search starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (QFileInfo(arguments[i]).isFile()) return arguments[i];
    return {};
}

QString completeSaveName(const QString& name, int typeIndex) {
    // The comparison is on the lower-cased suffix: "x.PNG" stays, "x" as type 2 becomes "x.jpg",
    // and "x.bmp" as type 1 becomes "x.bmp.png".
    const QString extension = QFileInfo(name).suffix().toLower();
    // A name that already ends in an extension of a type we write keeps it: "x.jpeg" saved
    // as JPEG stays "x.jpeg".
    if (extension == "png" || extension == "jpg" || extension == "jpeg") return name;
    switch (typeIndex) {
    case 1:
        return name + ".png";
    case 2:
        return name + ".jpg";
    case 3:
        return extension == "bmp" ? name : name + ".bmp";
    default:
        return name;
    }
}

} // namespace ornell
