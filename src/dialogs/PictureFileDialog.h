#pragma once

#include "raster/Bitmap32.h"

#include <optional>

class QLabel;
class QWidget;

namespace ornell {

// Asks for a PNG, JPEG or BMP file for a fill swatch and reads it; nothing when the user
// cancels or the file cannot be read.
std::optional<Bitmap32> askForFillPicture(QWidget* owner);

// Shows a picture in a swatch label, scaled to fit it.
void showSwatch(QLabel& swatch, const Bitmap32& picture);

} // namespace ornell
