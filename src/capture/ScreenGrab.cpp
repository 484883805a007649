/*
 * Takes the screen the pointer is on and lists its windows, choosing the path from Qt's platform
 * name. On xcb, Qt grabs the screen and X11WindowRects lists the window rectangles, shifted into
 * the picture's pixels. On Wayland, the portal's whole-desktop shot is cropped to that screen, and
 * no windows are listed. RequireDisplay checks the environment and does a test connection to the X
 * server, so a missing display becomes a CaptureError instead of Qt ending the process.
 */
#include "capture/ScreenGrab.h"

#include "capture/CaptureError.h"
#include "capture/PortalScreenshot.h"
#include "capture/X11Windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <memory>

namespace ornell::capture {

namespace {

bool Set(const char* variable) {
    const QByteArray value = qgetenv(variable);
    // An empty value counts as not set, the same as an absent variable.
    return !value.isEmpty();
}

QScreen* ScreenUnderPointer() {
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) return screen;
    // The pointer can be outside every screen's geometry, for example in a gap between screens;
    // the primary screen is used then, and it can itself be null.
    return QGuiApplication::primaryScreen();
}

// The windows in the picture's pixels: X gives them in device pixels of the whole desktop.
std::vector<QRect> WindowsOn(const QScreen& screen, qreal scale) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return {};
    // Qt's screen geometry is in scaled units while X reports device pixels, so the origin is
    // scaled first: a screen at (1920,0) with scale 2 gives (3840,0), and an X window at
    // (4000,100) ends up at (160,100).
    const QPoint origin = screen.geometry().topLeft() * scale;
    std::vector<QRect> windows = X11WindowRects(x11->connection());
    for (QRect& window : windows) window.translate(-origin);
    return windows;
}

} // namespace

void RequireDisplay() {
    // A Wayland session with no DISPLAY has no XWayland to reach, so it is refused before any
    // connection is tried.
    if (Set("WAYLAND_DISPLAY") && !Set("DISPLAY"))
        throw CaptureError("screenshots on a Wayland desktop without X11 are not supported yet");
    if (!Set("DISPLAY")) throw CaptureError("no display to capture: DISPLAY is not set");
    // The test connection is closed by the deleter whether the check throws or passes; xcb_connect
    // with null arguments reads DISPLAY.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        throw CaptureError("cannot reach the X display '" + qgetenv("DISPLAY").toStdString() + "'");
}

namespace {

// The portal pictures the whole desktop: the part of the screen under the pointer, at the
// portal's scale.
ScreenGrab FromPortal(const QScreen& screen) {
    const QImage desktop = PortalScreenshot();
    const QRect virtualGeometry = screen.virtualGeometry();
    // The scale assumes the portal's picture spans the virtual desktop's width: 3840 wide logical
    // space and a 7680 pixel image give 2, so a 1920x1080 screen at (1920,0) becomes the part
    // (3840,0,3840,2160).
    const qreal scale = qreal(desktop.width()) / virtualGeometry.width();
    const QRect geometry = screen.geometry();
    const QRect part(((geometry.topLeft() - virtualGeometry.topLeft()) * scale),
                     geometry.size() * scale);
    // The compositor lists no windows: picking a window by a click is off.
    return {desktop.copy(part), {}, geometry};
}

} // namespace

ScreenGrab GrabScreen() {
    const QString platform = QGuiApplication::platformName();
    // Prefix matching also accepts Qt's Wayland platform variants, such as "wayland-egl".
    const bool wayland = platform.startsWith(QLatin1String("wayland"));
    if (platform != QLatin1String("xcb") && !wayland)
        throw CaptureError("screenshots need an X11 or Wayland desktop; the platform is '" +
                           platform.toStdString() + "'");
    QScreen* screen = ScreenUnderPointer();
    if (!screen) throw CaptureError("the display reports no screen");
    if (wayland) return FromPortal(*screen);
    ScreenGrab grab;
    // Window 0 grabs the whole screen, at the screen's device pixel resolution.
    grab.picture = screen->grabWindow(0).toImage();
    if (grab.picture.isNull()) throw CaptureError("the X server gave no picture of the screen");
    grab.picture = grab.picture.convertToFormat(QImage::Format_ARGB32);
    // A ratio of 1 makes Qt treat each image pixel as one device pixel, which keeps the picture in
    // the same coordinates as the window rectangles.
    grab.picture.setDevicePixelRatio(1);
    grab.windows = WindowsOn(*screen, screen->devicePixelRatio());
    grab.screenGeometry = screen->geometry();
    return grab;
}

} // namespace ornell::capture
