#pragma once

#include "editor/PicDesigner.h"
#include "raster/Bitmap32.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace ornell::test {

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

// An editor window on the offscreen screen, shown, with its page laid out.
std::unique_ptr<EditorWindow> showEditor();

// A picture with a few distinct pixels and one half-transparent pixel, so that history
// files keep it exactly (PNG).
Bitmap32 markedPicture(int width, int height, Color32 base);

} // namespace ornell::test
