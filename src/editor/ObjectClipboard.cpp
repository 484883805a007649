#include "editor/ObjectClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ornell {
namespace {

constexpr const char* kPngType = "image/png";

QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void putObjectOnClipboard(const QString& objectText, const QImage& picture) {
    auto data = std::make_unique<QMimeData>();
    data->setData(kObjectMimeType, objectText.toUtf8());
    if (!picture.isNull()) data->setData(kPngType, pngBytes(picture));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

// The desktop's clipboard offers an image as image/png (and other types) when a program
// asks for it, so a large picture is encoded only when it is pasted.
void putPictureOnClipboard(const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
}

QString clipboardObjectText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kObjectMimeType)) return {};
    return QString::fromUtf8(data->data(kObjectMimeType));
}

QImage clipboardPicture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || data->hasFormat(kObjectMimeType)) return {};
    if (data->hasImage()) return qvariant_cast<QImage>(data->imageData());
    if (data->hasFormat(kPngType)) return QImage::fromData(data->data(kPngType), "PNG");
    return {};
}

} // namespace ornell
