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

std::optional<Bitmap32> readWithQt(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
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

std::optional<Bitmap32> readPictureFile(const QString& path) {
    const std::string file = path.toStdString();
    const auto data = ReadFileBytes(file, kMaxPictureFileBytes);
    if (!data) return std::nullopt;
    const PictureFormat format = FormatOfContent(*data);
    return format == PictureFormat::Unknown ? readWithQt(path) : DecodePicture(*data, format);
}

void writePictureFile(const QString& path, const Bitmap32& picture) {
    const QString extension = QFileInfo(path).suffix().toLower();
    const std::string file = path.toStdString();
    if (extension == "jpg" || extension == "jpeg")
        WriteFileAtomically(file, EncodeJPEG(picture, kSaveJpegQuality));
    else if (extension == "bmp")
        WriteFileAtomically(file, EncodeBMP(picture));
    else if (extension == "png")
        WriteFileAtomically(file, EncodePNG(picture));
    else if (extension == "tif" || extension == "tiff")
        writeWithQt(file, picture, "tiff");
    else
        throw std::invalid_argument("no encoder for " + file);
}

QString pictureArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (QFileInfo(arguments[i]).isFile()) return arguments[i];
    return {};
}

QString completeSaveName(const QString& name, int filterIndex) {
    const QString extension = QFileInfo(name).suffix().toLower();
    if (extension == "png" || extension == "jpg") return name;
    switch (filterIndex) {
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
