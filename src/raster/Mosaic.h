#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// Cuts the picture into cells of `cell` x `cell` pixels from the top-left corner (the last
// column and row of cells cut by the edges); every pixel takes its cell's top-left pixel.
// A cell size below 1 does nothing.
void Mosaic(Bitmap32& bitmap, int cell);

// Draws the tile (by its own draw mode) side by side from the top-left corner until the
// target is covered. An empty tile does nothing.
void TileOnto(Bitmap32& target, const Bitmap32& tile);

} // namespace ornell
