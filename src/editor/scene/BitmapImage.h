#pragma once

#include "raster/Bitmap32.h"

#include <QImage>

namespace ornell {

// The bridge between the engine's bitmaps and Qt's images. Format_ARGB32 has the TColor32
// layout, so conversions are plain copies; painting goes through the premultiplied format.

// A deep copy of the bitmap as a Format_ARGB32 image.
QImage ToQImage(const TBitmap32& bitmap);
// A deep copy of the bitmap, premultiplied, ready to be drawn.
QImage ToPremultipliedImage(const TBitmap32& bitmap);
// Any image as a bitmap (straight alpha); a null image gives an empty bitmap.
TBitmap32 FromQImage(const QImage& image);

// The whole bitmap resampled to width × height with a smoothing filter (area averaging when
// shrinking, bilinear when growing); alpha is weighted correctly.
TBitmap32 StretchSmooth(const TBitmap32& bitmap, int width, int height);

} // namespace ornell
