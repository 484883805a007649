#include "shell/Application.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ornell {

void SetApplicationTitle(const QString& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

QString ApplicationTitle() {
    return QGuiApplication::applicationDisplayName();
}

} // namespace ornell

namespace ornell {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace ornell
