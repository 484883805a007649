#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace ornell::capture {

// What the capture window freezes: the screen the pointer is on, at its full pixel
// resolution, and the windows on it in the screen picture's pixels, topmost first.
struct ScreenGrab {
    QImage picture;
    std::vector<QRect> windows;
    // The screen's place on the desktop in Qt's (scaled) coordinates.
    QRect screenGeometry;
};

// Throws CaptureError, saying why, when no X display can be reached. Call before creating a
// Qt application on the xcb platform, which would otherwise end the process.
void RequireDisplay();

// Needs a QGuiApplication on the xcb platform, or on Wayland, where the desktop portal takes
// the picture and no windows are listed. Throws CaptureError when no screenshot is given.
ScreenGrab GrabScreen();

} // namespace ornell::capture
