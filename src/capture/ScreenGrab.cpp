#include "capture/ScreenGrab.h"

#include "capture/CaptureError.h"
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
    return !value.isEmpty();
}

QScreen* ScreenUnderPointer() {
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) return screen;
    return QGuiApplication::primaryScreen();
}

// The windows in the picture's pixels: X gives them in device pixels of the whole desktop.
std::vector<QRect> WindowsOn(const QScreen& screen, qreal scale) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return {};
    const QPoint origin = screen.geometry().topLeft() * scale;
    std::vector<QRect> windows = X11WindowRects(x11->connection());
    for (QRect& window : windows) window.translate(-origin);
    return windows;
}

} // namespace

void RequireDisplay() {
    if (Set("WAYLAND_DISPLAY") && !Set("DISPLAY"))
        throw CaptureError("screenshots on a Wayland desktop without X11 are not supported yet");
    if (!Set("DISPLAY")) throw CaptureError("no display to capture: DISPLAY is not set");
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        throw CaptureError("cannot reach the X display '" + qgetenv("DISPLAY").toStdString() + "'");
}

ScreenGrab GrabScreen() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        throw CaptureError("screenshots need the X11 desktop; the platform is '" +
                           QGuiApplication::platformName().toStdString() + "'");
    QScreen* screen = ScreenUnderPointer();
    if (!screen) throw CaptureError("the X server reports no screen");
    ScreenGrab grab;
    grab.picture = screen->grabWindow(0).toImage();
    if (grab.picture.isNull()) throw CaptureError("the X server gave no picture of the screen");
    grab.picture = grab.picture.convertToFormat(QImage::Format_ARGB32);
    grab.picture.setDevicePixelRatio(1);
    grab.windows = WindowsOn(*screen, screen->devicePixelRatio());
    grab.screenGeometry = screen->geometry();
    return grab;
}

} // namespace ornell::capture
