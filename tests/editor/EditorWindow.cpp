/*
 * Helpers for editor tests. A 10 ms timer hands the first active modal widget to a callback,
 * showEditor gives a shown and exposed editor window, and markedPicture makes a bitmap with its
 * corners set.
 */
#include "EditorWindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace ornell::test {

OnNextModal::OnNextModal(std::function<void(QWidget*)> act)
    : m_timer(std::make_unique<QTimer>()) {
    m_timer->setInterval(10);
    QTimer* timer = m_timer.get();
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Stopped before act so a callback that runs the event loop is not given the same modal
        // again.
        timer->stop();
        act(modal);
    });
    m_timer->start();
}

OnNextModal::~OnNextModal() = default;

std::unique_ptr<EditorWindow> showEditor() {
    // Only set when empty, so a value given from outside is kept.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) qputenv("XDG_DATA_HOME", ORNELL_TEST_DATA);
    auto editor = std::make_unique<EditorWindow>();
    editor->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(editor.get());
    QApplication::processEvents();
    return editor;
}

Bitmap32 markedPicture(int width, int height, Color32 base) {
    // With a width or height of 1 the corners coincide and the later SetPixel calls win.
    Bitmap32 picture(width, height, base);
    picture.SetPixel(0, 0, 0xFFFF0000);
    picture.SetPixel(width - 1, 0, 0xFF00FF00);
    picture.SetPixel(0, height - 1, 0xFF0000FF);
    picture.SetPixel(width - 1, height - 1, 0x80FFFFFF);
    return picture;
}

} // namespace ornell::test
