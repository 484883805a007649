#pragma once

#include "editor/EditorWindow.h"
#include "raster/Bitmap32.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace ornell {

class PictureHistory;

namespace test {

// Runs `act` on the next modal window that opens (a dialog or a message box), from the
// event loop that shows it, as long as the answer lives.
class OnNextModal {
public:
    explicit OnNextModal(std::function<void(QWidget*)> act);
    ~OnNextModal();
    OnNextModal(const OnNextModal&) = delete;
    OnNextModal& operator=(const OnNextModal&) = delete;

private:
    std::unique_ptr<QTimer> m_timer;
};

// Runs `act` on every modal window that opens while the answer lives, once each.
class OnEveryModal {
public:
    explicit OnEveryModal(std::function<void(QWidget*)> act);
    ~OnEveryModal();
    OnEveryModal(const OnEveryModal&) = delete;
    OnEveryModal& operator=(const OnEveryModal&) = delete;

private:
    std::unique_ptr<QTimer> m_timer;
};

// The text of the next message box, which it closes; empty while none came.
class CatchMessage {
public:
    CatchMessage();
    const QString& text() const { return m_text; }

private:
    QString m_text;
    OnNextModal m_catch;
};

// A history in a private folder of this test program.
std::unique_ptr<PictureHistory> testHistory();

// An editor window on the offscreen screen, shown, with its page laid out, its history in a
// private folder and the user's settings in a folder of the test program.
std::unique_ptr<EditorWindow> showEditor();

// Waits until the editor's background work is done (the event loop runs meanwhile).
void waitForWork(const EditorWindow& editor);

// A picture with a few distinct pixels and one half-transparent pixel.
Bitmap32 markedPicture(int width, int height, Color32 base);

} // namespace test
} // namespace ornell
