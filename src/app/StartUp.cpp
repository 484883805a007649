#include "app/StartUp.h"

#include "app/CommandLineHelp.h"
#include "app/ProgramMode.h"
#include "capturewindow/CaptureWindow.h"
#include "collagewindows/CollageWindow.h"
#include "common/Log.h"
#include "editor/EditorWindow.h"
#include "editor/PictureFiles.h"
#include "rasterqt/BitmapImage.h"
#include "shell/Application.h"
#include "shell/Language.h"
#include "shell/MessageBoxes.h"
#include "shell/Settings.h"

#include <QApplication>
#include <QTimer>

#include <optional>

namespace ornell {

void prepareProcess(int argc, const char* const* argv) {
    LogLine(std::string(kApplicationName) + " starting");
    LogLine("Qt " + std::string(qVersion()));
    loadSettings();
    loadLanguage();
    LogLine("Param Count:" + std::to_string(argc - 1));
    for (int i = 0; i < argc; ++i) LogLine(argv[i]);
}

std::unique_ptr<QMainWindow> createMainWindow(bool photoJoin) {
    if (photoJoin) {
        setApplicationTitle(QString::fromUtf8(kCollageTitle));
        return std::make_unique<CollageWindow>();
    }
    setApplicationTitle(QString::fromUtf8(kEditorTitle));
    return std::make_unique<EditorWindow>();
}

int runOrnellPhoto(int argc, char** argv) {
    if (answerInformationSwitch(argc, argv)) return 0;
    prepareProcess(argc, argv);
    // The switch is read before Qt takes its own options out of the list.
    const bool photoJoin = hasPhotoJoinSwitch(argc, argv);
    const bool captureOnly = hasCaptureSwitch(argc, argv);
    QApplication application(argc, argv);
    // A capture handed to the editor opens the editor on it; otherwise the program ends with
    // the capture.
    std::optional<QImage> captured;
    if (captureOnly) {
        const auto edit = [&captured](const QImage& region) { captured = region; };
        if (!capture::RunScreenCapture(nullptr, edit)) return 1;
        if (!captured) return 0;
    }
    std::unique_ptr<QMainWindow> window;
    try {
        window = createMainWindow(photoJoin && !captured);
    } catch (const std::exception& error) {
        // Nothing to edit with: say why instead of vanishing.
        LogLine(std::string("Cannot start: ") + error.what());
        warn(QString::fromUtf8(error.what()));
        return 1;
    }
    window->show();
    // Once the window has its size: the capture is the picture; or the picture of an editor
    // that ended unexpectedly is offered back, then a picture named on the command line opens
    // as if dropped.
    if (auto* editor = dynamic_cast<EditorWindow*>(window.get())) {
        const QString picture = pictureArgument(QApplication::arguments());
        QTimer::singleShot(0, editor, [editor, picture, captured] {
            if (captured) {
                editor->setPictureFromOutside(FromQImage(*captured));
                return;
            }
            editor->offerRecovery();
            if (!picture.isEmpty()) editor->openDroppedFiles({picture});
        });
    }
    return application.exec();
}

} // namespace ornell
