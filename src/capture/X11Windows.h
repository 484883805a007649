#pragma once

#include <QRect>

#include <vector>

struct xcb_connection_t;

namespace ornell::capture {

// The rectangles of the visible top-level windows in root-window pixels, topmost first, one
// per window, frames included. Uses the window manager's stacking list when there is one,
// else the X server's own stacking order of the root's children.
std::vector<QRect> X11WindowRects(xcb_connection_t* connection);

} // namespace ornell::capture
