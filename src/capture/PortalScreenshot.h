#pragma once

#include <QImage>

namespace ornell::capture {

// A screenshot of the whole desktop from the desktop portal's Screenshot interface on the
// session bus, without the portal's own dialog: the way on Wayland, where no program may read
// the screen itself. Waits for the portal's answer at most `timeoutMs` milliseconds. Throws
// CaptureError saying why when there is no bus or portal, it refuses, or its file cannot be
// read.
QImage PortalScreenshot(int timeoutMs = 60000);

} // namespace ornell::capture
