// The editor's screen capture: the editor steps out of the picture it would otherwise spoil.
#include "editor/EditorWindow.h"

#include "capturewindow/CaptureWindow.h"
#include "rasterqt/BitmapImage.h"

#include <QTimer>

namespace ornell {

namespace {

// Long enough for a compositor to finish fading the hidden editor out before the screen is
// frozen.
constexpr int kHideMilliseconds = 300;

} // namespace

void EditorWindow::captureScreen() {
    hide();
    QTimer::singleShot(kHideMilliseconds, this, [this] {
        capture::RunScreenCapture(
            this, [this](const QImage& region) { setPictureFromOutside(FromQImage(region)); });
        show();
    });
}

} // namespace ornell
