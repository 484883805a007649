/*
 * Bridges Bitmap32 and QImage. The two view functions wrap a bitmap's pixel buffer without copying
 * it. The copying and premultiplying functions build on the read-only view, and FromQImage copies
 * rows back after converting to Format_ARGB32. StretchSmooth scales through the premultiplied
 * form, so Qt's smooth filter weights each colour by its alpha.
 */
#include "rasterqt/BitmapImage.h"

#include <algorithm>
#include <cstring>

namespace ornell {

QImage ImageView(Bitmap32& bitmap) {
    if (bitmap.Empty()) return {};
    // The stride is width × 4 bytes, computed in qsizetype so that very wide bitmaps do not
    // overflow int.
    return QImage(reinterpret_cast<uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_ARGB32);
}

QImage ConstImageView(const Bitmap32& bitmap) {
    if (bitmap.Empty()) return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_ARGB32);
}

QImage ToQImage(const Bitmap32& bitmap) {
    return ConstImageView(bitmap).copy();
}

QImage ToPremultipliedImage(const Bitmap32& bitmap) {
    return ConstImageView(bitmap).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Bitmap32 FromQImage(const QImage& image) {
    if (image.isNull()) return {};
    // An image already in Format_ARGB32 is used as it is. Any other format, including the
    // premultiplied one, is converted first so that rows can be copied byte for byte.
    const QImage straight = image.format() == QImage::Format_ARGB32
                                ? image
                                : image.convertToFormat(QImage::Format_ARGB32);
    Bitmap32 bitmap(straight.width(), straight.height());
    for (int y = 0; y < straight.height(); ++y)
        std::memcpy(bitmap.ScanLine(y), straight.constScanLine(y),
                    static_cast<std::size_t>(bitmap.Width()) * sizeof(Color32));
    return bitmap;
}

Bitmap32 StretchSmooth(const Bitmap32& bitmap, int width, int height) {
    // An empty source or a non-positive size gives a blank bitmap of the requested size, with
    // negative dimensions treated as 0.
    if (bitmap.Empty() || width <= 0 || height <= 0)
        return Bitmap32(std::max(width, 0), std::max(height, 0));
    return FromQImage(ToPremultipliedImage(bitmap).scaled(width, height, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation));
}

} // namespace ornell
