/*
 * Helpers for editor tests that answer modal windows by polling, build histories and editor
 * windows inside temporary folders, wait for editor work and make marked pictures. OnNextModal and
 * OnEveryModal each own a parentless 10 ms timer that looks for the application's active modal
 * widget and hands it to a callback, so destroying the object ends the polling. CatchMessage is
 * built on OnNextModal. The temporary folders are function-local statics, made on the first call
 * and kept until the program ends.
 */
#include "EditorTesting.h"

#include "editor/PictureHistory.h"

#include "TempDir.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell::test {

// Polling keeps working while a dialog's own event loop blocks the caller, because the timer is
// served by whichever loop is running.
OnNextModal::OnNextModal(std::function<void(QWidget*)> act)
    : m_timer(std::make_unique<QTimer>()) {
    m_timer->setInterval(10);
    // The lambda captures the timer itself, not this object, so it can stop polling without going
    // through OnNextModal.
    QTimer* timer = m_timer.get();
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Polling stops before act runs, so a callback that spins the event loop is not handed the
        // same modal again on the next tick.
        timer->stop();
        act(modal);
    });
    m_timer->start();
}

OnNextModal::~OnNextModal() = default;

OnEveryModal::OnEveryModal(std::function<void(QWidget*)> act)
    : m_timer(std::make_unique<QTimer>()) {
    m_timer->setInterval(10);
    // QPointer goes null when the answered widget is destroyed, so a new modal at the same address
    // is still answered. The same dialog object opened again with no other modal in between is not
    // answered twice.
    auto answered = std::make_shared<QPointer<QWidget>>();
    QObject::connect(m_timer.get(), &QTimer::timeout, [answered, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered->data()) return;
        *answered = modal;
        act(modal);
    });
    m_timer->start();
}

OnEveryModal::~OnEveryModal() = default;

// m_text is declared before m_catch, so the string exists before the timer starts and the callback
// can write it. Any modal is closed, but text is only taken from a QMessageBox.
CatchMessage::CatchMessage()
    : m_catch([this](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) m_text = box->text();
        modal->close();
    }) {}

std::unique_ptr<PictureHistory> testHistory() {
    // One root for the whole program; each PictureHistory makes its own folder beneath it.
    static const TempDir root;
    return std::make_unique<PictureHistory>(root.Path());
}

std::unique_ptr<EditorWindow> showEditor() {
    static const TempDir data, settings;
    // A value already set in the environment wins. The variables must be set before the
    // EditorWindow is constructed.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.Path()));
    if (qEnvironmentVariableIsEmpty("ORNELL_SETTINGS_DIR"))
        qputenv("ORNELL_SETTINGS_DIR", QByteArray::fromStdString(settings.Path()));
    auto editor = std::make_unique<EditorWindow>(testHistory());
    editor->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(editor.get());
    // Runs pending layout and paint events, so the returned window is laid out; whether it was
    // exposed is not checked.
    QApplication::processEvents();
    return editor;
}

void waitForWork(const EditorWindow& editor) {
    // Waits up to 60 s; EXPECT rather than ASSERT lets the calling test go on and report further
    // failures.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor.isBusy(); }, 60000))
        << "the editor's work did not end";
    QApplication::processEvents();
}

Bitmap32 markedPicture(int width, int height, Color32 base) {
    Bitmap32 picture(width, height, base);
    // The four corners get separate values. For a width or height of 1 some corners coincide and
    // later calls overwrite earlier ones; a 1×1 picture keeps only the last value.
    picture.SetPixel(0, 0, 0xFFFF0000);
    picture.SetPixel(width - 1, 0, 0xFF00FF00);
    picture.SetPixel(0, height - 1, 0xFF0000FF);
    picture.SetPixel(width - 1, height - 1, 0x80FFFFFF);
    return picture;
}

} // namespace ornell::test
