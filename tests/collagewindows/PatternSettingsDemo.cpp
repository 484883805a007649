// Shows one of the pattern page's settings windows under its button for a look on a screen,
// then saves the whole screen. Not a test. "textures" and "colors" show the background window
// on that page with an item chosen; "frames" and "canvas" the other two windows.
// Usage: pattern_settings_demo DATA_FOLDER textures|colors|frames|canvas SCREEN.png
#include "collagewindows/CollageWindow.h"
#include "collagewindows/ColorGrid.h"
#include "collagewindows/ImageGrid.h"
#include "collagewindows/PatternBackgroundSettings.h"
#include "collagewindows/PatternPage.h"

#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(
            stderr,
            "usage: pattern_settings_demo DATA_FOLDER textures|colors|frames|canvas SCREEN.png\n");
        return 2;
    }
    const std::string page = argv[2];
    const QString screenFile = QString::fromLocal8Bit(argv[3]);
    ornell::CollageWindow window(nullptr, argv[1]);
    window.move(0, 0);
    window.show();
    QTimer::singleShot(500, [&] {
        ornell::PatternPage& pattern = window.patternPage();
        if (page == "frames" || page == "canvas") {
            (page == "frames" ? pattern.framesButton() : pattern.canvasButton()).click();
            return;
        }
        pattern.backgroundButton().click();
        ornell::PatternBackgroundSettings& settings = pattern.backgroundSettings();
        if (page == "colors") {
            settings.colorChoice().click();
            settings.colors().select(21);
        } else {
            settings.textures().select(5);
        }
    });
    QTimer::singleShot(2000, [&] {
        const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(screenFile);
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
