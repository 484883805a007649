/*
 * Builds the shared frame of the settings windows: a fixed-size column of the subclass's body
 * layout, a hidden message line and a right-aligned Close button. showUnder() fills, sizes, places
 * and activates the window. Losing activation closes it, and hiding clears the message, so each
 * opening starts with no old message.
 */
#include "collagewindows/SettingsWindow.h"

#include "dialogs/Named.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace ornell {

void SilenceEditsOf(QWidget& widget) {
    // findChildren searches all descendants, so edits inside nested widgets are silenced too.
    for (QLineEdit* edit : widget.findChildren<QLineEdit*>()) edit->blockSignals(true);
}

SettingsWindow::SettingsWindow(const QString& caption, QWidget* parent, bool stayOnTop)
    : QDialog(parent)
    , m_body(new QVBoxLayout)
    , m_message(named("message", new QLabel(this))) {
    setWindowTitle(caption);
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (stayOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setModal(false);

    m_message->setWordWrap(true);
    m_message->hide();
    auto* close = named("closeButton", new QPushButton("Close", this));
    // Kept from being the default button, so Enter pressed in a field does not close the window.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &SettingsWindow::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* column = new QVBoxLayout(this);
    // The window takes its layout's size and refits when the message line shows or hides.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(m_body);
    column->addWidget(m_message);
    column->addLayout(buttons);
}

SettingsWindow::~SettingsWindow() {
    SilenceEditsOf(*this);
}

void SettingsWindow::showUnder(QWidget* button) {
    onShow();
    // Sized after onShow() has filled the controls, so the placement uses the final frame size.
    adjustSize();
    if (button) {
        const QPoint anchor = button->mapToGlobal(QPoint(button->width(), button->height()));
        move(placement(anchor, frameGeometry().size(), button->screen()->availableGeometry()));
    }
    show();
    raise();
    activateWindow();
}

QPoint SettingsWindow::placement(const QPoint& anchor, const QSize& size, const QRect& screen) {
    // The right edges meet, held on the screen: anchor (1900, 1000), size 300 × 200 and a 1920 ×
    // 1080 screen at 0,0 give x = 1600 and y = min(1000, 880) = 880.
    const int x = std::max(screen.left(), std::min(anchor.x() - size.width(),
                                                   screen.left() + screen.width() - size.width()));
    const int y = std::max(screen.top(),
                           std::min(anchor.y(), screen.top() + screen.height() - size.height()));
    return {x, y};
}

void SettingsWindow::tell(const QString& message) {
    m_message->setText(message);
    m_message->show();
}

QString SettingsWindow::message() const {
    return m_message->isHidden() ? QString() : m_message->text();
}

bool SettingsWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && isVisible()) close();
    return QDialog::event(event);
}

void SettingsWindow::hideEvent(QHideEvent* event) {
    m_message->hide();
    QDialog::hideEvent(event);
}

} // namespace ornell
