#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The sizes a new picture may have.
inline constexpr int kNewPictureMinimum = 32;
inline constexpr int kNewPictureMaximum = 1024;

enum class BackgroundFill { None, Empty, Image, Color };

// The answers of the background dialog: how to fill a new picture and its size.
struct BackgroundChoice {
    BackgroundFill fill = BackgroundFill::None;
    Color32 color = 0xFFFFFFFF;
    Bitmap32 picture;
    int width = 800;
    int height = 500;
};

int clampNewPictureSide(int value);

// The new picture: fully transparent for Empty (and None), the colour fully opaque, or the
// picture repeated as tiles from the top-left corner.
Bitmap32 makeBackground(const BackgroundChoice& choice);

// The pattern the fill swatches of the frame and background dialogs start with.
Bitmap32 defaultFillPattern();

} // namespace ornell
