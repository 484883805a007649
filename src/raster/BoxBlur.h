#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// Blurs every row `passes` times, then every column `passes` times, with a window of
// 2 * radius + 1 pixels, the edge pixels repeated beyond the ends. Colours are averaged
// weighted by alpha (premultiplied with truncation), so a fully transparent area becomes
// transparent black. Nothing happens when radius <= 0.
void BoxBlur(Bitmap32& bitmap, int radius, int passes);

} // namespace ornell
