#pragma once

#include "raster/Bitmap32.h"

#include <QColor>
#include <QImage>

namespace ornell {

// The bridge between the engine's bitmaps and Qt's images. QImage::Format_ARGB32 has the
// Color32 layout, so a view shares a bitmap's pixels and a copy is a plain copy of rows;
// painting a picture as it is seen goes through the premultiplied format.

// A QImage over the bitmap's pixels; painting on it changes the bitmap. Null for an empty
// bitmap. The bitmap must outlive the image and keep its size meanwhile.
QImage ImageView(Bitmap32& bitmap);
// A read-only QImage over the bitmap's pixels (Qt copies before any change).
QImage ConstImageView(const Bitmap32& bitmap);

// A deep copy of the bitmap as a Format_ARGB32 image.
QImage ToQImage(const Bitmap32& bitmap);
// A deep copy of the bitmap, premultiplied, ready to be drawn.
QImage ToPremultipliedImage(const Bitmap32& bitmap);
// Any image as a bitmap (straight alpha); a null image gives an empty bitmap.
Bitmap32 FromQImage(const QImage& image);

inline QColor ToQColor(Color32 c) {
    return QColor::fromRgba(c);
}

// The whole bitmap resampled to width × height with a smoothing filter (area averaging when
// shrinking, bilinear when growing); alpha is weighted correctly.
Bitmap32 StretchSmooth(const Bitmap32& bitmap, int width, int height);

} // namespace ornell
