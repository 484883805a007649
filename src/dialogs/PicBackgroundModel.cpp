/*
 * Turns a background choice into the bitmap for a new picture, and makes the striped tile that
 * fill swatches start with.
 */
#include "dialogs/PicBackgroundModel.h"

#include <algorithm>

namespace ornell {

int clampNewPictureSide(int value) {
    // Pulls a side into the new-picture range: 5000 becomes 1024 and 10 becomes 32.
    return std::clamp(value, kNewPictureMinimum, kNewPictureMaximum);
}

Bitmap32 makeBackground(const BackgroundChoice& choice) {
    const int width = clampNewPictureSide(choice.width);
    const int height = clampNewPictureSide(choice.height);
    switch (choice.fill) {
    case BackgroundFill::Color:
        return Bitmap32(width, height, SetAlpha(choice.color, 255));
    case BackgroundFill::Image:
        // Tiles step by the picture's own size from the top-left corner: a 300×200 picture on
        // 800×500 is drawn at x 0, 300, 600 and y 0, 200, 400. The emptiness test comes first, so
        // the loops never step by the size of an empty picture.
        if (!choice.picture.Empty()) {
            Bitmap32 tiled(width, height);
            for (int y = 0; y < height; y += choice.picture.Height())
                for (int x = 0; x < width; x += choice.picture.Width())
                    tiled.Draw(x, y, choice.picture);
            return tiled;
        }
        break;
    case BackgroundFill::Empty:
    case BackgroundFill::None:
        break;
    }
    // An Image fill with no picture also ends here, the same as Empty and None.
    return Bitmap32(width, height, 0x00FFFFFF);
}

Bitmap32 defaultFillPattern() {
    // Soft diagonal stripes in two warm tones, seamless when tiled.
    constexpr int size = 32;
    Bitmap32 pattern(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pattern.SetPixel(x, y,
                             ((x + y) / 8) % 2 ? Rgba(0xE8, 0xC0, 0x90) : Rgba(0xC8, 0x90, 0x60));
    return pattern;
}

} // namespace ornell
