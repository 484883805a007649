#pragma once

#include <QImage>

namespace ornell::capture::test {

// A picture no two neighbouring pixels of which are alike, so any shift, scaling or colour
// change in a screenshot of it shows.
inline QImage KnownPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
    return picture;
}

} // namespace ornell::capture::test
