#include "rasterqt/QtPictureCodec.h"

#include "raster/ImageIO.h"
#include "rasterqt/BitmapImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <stdexcept>
#include <string_view>

namespace ornell {

namespace {

// Qt refuses to allocate more than this for one decoded image: the bytes of the largest
// picture we hold, so that Qt's own guard stops nothing we would take.
constexpr int kAllocationLimitMiB = static_cast<int>(kMaxBitmapPixels * 4 >> 20);
// TIFF files are compressed losslessly with LZW (Qt's choice 1), which every reader knows.
constexpr int kTiffLzw = 1;

// Qt shows as much of a cut-off GIF as arrived, without an error. A whole GIF ends with its
// trailer byte, sometimes followed by zero bytes of padding.
bool IsWholeGif(std::span<const std::uint8_t> data) {
    auto end = data.end();
    while (end != data.begin() && *(end - 1) == 0) --end;
    return end != data.begin() && *(end - 1) == 0x3B;
}

std::optional<Bitmap32> Decode(QImageReader& reader, std::span<const std::uint8_t> data,
                               std::string& reason) {
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMiB);
    if (!reader.canRead()) {
        reason = "not a picture this program reads";
        return std::nullopt;
    }
    const QSize size = reader.size();
    if (size.isValid() && !detail::CheckPictureSize(size.width(), size.height(), reason))
        return std::nullopt;
    QImage image;
    if (!reader.read(&image)) {
        reason = reader.errorString().toStdString();
        return std::nullopt;
    }
    if (!detail::CheckPictureSize(image.width(), image.height(), reason)) return std::nullopt;
    if (reader.format() == "gif" && !IsWholeGif(data)) {
        reason = "the file is truncated";
        return std::nullopt;
    }
    return FromQImage(image);
}

} // namespace

std::optional<Bitmap32> DecodeWithQt(std::span<const std::uint8_t> data,
                                     const std::string& formatHint, std::string* error) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                               static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray::fromStdString(formatHint));
    std::string reason;
    auto picture = Decode(reader, data, reason);
    if (!picture) {
        // Named by the format Qt recognised, when it recognised one.
        const std::string name = reader.format().isEmpty()
                                     ? std::string("Qt image reader")
                                     : reader.format().toUpper().toStdString();
        detail::ReportDecodeError(name.c_str(), reason, error);
    }
    return picture;
}

Bytes EncodeWithQt(const Bitmap32& picture, const char* format, int quality) {
    if (picture.Empty()) throw std::runtime_error(std::string(format) + ": the picture is empty");
    QImage image = ToQImage(picture);
    if (IsOpaque(picture)) image.convertTo(QImage::Format_RGB888);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (std::string_view(format) == "tiff") writer.setCompression(kTiffLzw);
    if (!writer.write(image))
        throw std::runtime_error(std::string(format) +
                                 " encoder: " + writer.errorString().toStdString());
    return Bytes(encoded.begin(), encoded.end());
}

} // namespace ornell
