#pragma once

#include <QImage>

namespace ornell {

// The tile of the checkerboard that says "transparent" under every picture the program
// shows: on the design surface and in the tool windows alike.
QImage checkerboardTile();

} // namespace ornell
