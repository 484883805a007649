/*
 * Thin wrappers over Qt's application-wide display name, plus a helper that centres a window on
 * the screen it is on.
 */
#include "shell/Application.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ornell {

void setApplicationTitle(const QString& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

QString applicationTitle() {
    return QGuiApplication::applicationDisplayName();
}

} // namespace ornell

namespace ornell {

void centreOnScreen(QWidget& window) {
    // A window not yet on a screen is centred on the primary one; with no screen at all, it stays
    // where it is.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame geometry includes the title bar and borders, so the whole window is centred, not
    // just its contents.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace ornell
