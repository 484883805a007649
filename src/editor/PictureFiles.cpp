#include "editor/PictureFiles.h"

#include "common/Files.h"
#include "raster/ImageIO.h"
#include "rasterqt/BitmapImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <stdexcept>

namespace ornell {
namespace {

// The quality of saved JPEGs: high, without the size of a lossless file.
constexpr int kSaveJpegQuality = 92;

std::optional<Bitmap32> readWithQt(const QString& path, std::string& error) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        error = reader.error() == QImageReader::UnsupportedFormatError
                    ? "not a picture this program reads"
                    : reader.errorString().toStdString();
        return std::nullopt;
    }
    return FromQImage(image);
}

void writeWithQt(const std::string& path, const Bitmap32& picture, const char* format) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(ToQImage(picture)))
        throw std::runtime_error("cannot encode " + path + ": " +
                                 writer.errorString().toStdString());
    WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(encoded.constData()),
                                        static_cast<std::size_t>(encoded.size())));
}

} // namespace

Bitmap32 loadPictureFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) throw std::runtime_error("the file does not exist");
    if (!info.isFile()) throw std::runtime_error("it is not a file");
    if (static_cast<std::uint64_t>(info.size()) > kMaxPictureFileBytes)
        throw std::runtime_error("the file is too large to be a picture");
    const auto data = ReadFileBytes(path.toStdString(), kMaxPictureFileBytes);
    if (!data) throw std::runtime_error("the file cannot be read");
    const PictureFormat format = FormatOfContent(*data);
    std::string error;
    std::optional<Bitmap32> picture = format == PictureFormat::Unknown
                                          ? readWithQt(path, error)
                                          : DecodePicture(*data, format, &error);
    if (!picture)
        throw std::runtime_error(error.empty() ? "not a picture this program reads" : error);
    return std::move(*picture);
}

std::optional<Bitmap32> readPictureFile(const QString& path) {
    try {
        return loadPictureFile(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void writePictureFile(const QString& path, const Bitmap32& picture) {
    const QString extension = QFileInfo(path).suffix().toLower();
    const std::string file = path.toStdString();
    if (extension == "jpg" || extension == "jpeg")
        WriteFileAtomically(file, EncodeJPEG(picture, kSaveJpegQuality));
    else if (extension == "tif" || extension == "tiff")
        writeWithQt(file, picture, "tiff");
    else
        SavePicture(file, picture);
}

QString pictureArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (QFileInfo(arguments[i]).isFile()) return arguments[i];
    return {};
}

QString completeSaveName(const QString& name, int typeIndex) {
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
