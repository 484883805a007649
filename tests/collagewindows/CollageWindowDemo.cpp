// Shows the collage window as a user would leave it, for a look on a screen: six pictures in
// a pattern of six shapes, one turned, one re-cropped in the region view, then saves the
// page. With --pattern the pictures go into that pattern file's shapes instead. Not a test.
// Usage: collage_window_demo [--pattern=FILE] saved.png picture...
#include "CollageTesting.h"

#include "collage/PatternPuzzle.h"
#include "collagewindows/CollageWindow.h"
#include "collagewindows/ImageManager.h"
#include "collagewindows/ImageThumbnail.h"
#include "collagewindows/PatternCollageView.h"
#include "collagewindows/PatternPage.h"
#include "collagewindows/PatternSelector.h"
#include "collagewindows/RegionSelector.h"
#include "shell/Application.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

using namespace ornell;

// The first pattern with as many shapes as there are pictures.
int PatternWithShapes(const PatternSelector& selector, int shapes) {
    for (std::size_t i = 0; i < selector.Files().size(); ++i) {
        PatternPuzzle pattern;
        if (pattern.LoadFromFile(selector.Files()[i]) && pattern.ShapeCount() == shapes)
            return static_cast<int>(i);
    }
    return -1;
}

void ClickShape(PatternPage& page, int shape) {
    QTest::mouseClick(&page.view(), Qt::LeftButton, {}, page.view().shapeCentre(shape));
}

void Drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const std::string patternOption = "--pattern=";
    std::string patternFile;
    if (argc > 1 && std::string(argv[1]).starts_with(patternOption)) {
        patternFile = std::string(argv[1]).substr(patternOption.size());
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: collage_window_demo [--pattern=FILE] saved.png picture...\n");
        return 2;
    }
    std::vector<std::string> pictures(argv + 2, argv + argc);
    CollageWindow window;
    window.resize(1280, 800);
    centreOnScreen(window);
    window.show();
    PatternPage& page = window.patternPage();

    PatternSelector& selector = page.selector();
    if (patternFile.empty()) {
        const int pattern = PatternWithShapes(selector, static_cast<int>(pictures.size()));
        if (pattern < 0) return 1;
        patternFile = selector.Files()[static_cast<std::size_t>(pattern)];
        selector.SetPage(pattern / PatternSelector::kPerPage);
        QTest::mouseClick(&selector, Qt::LeftButton, {},
                          selector.cellRect(pattern % PatternSelector::kPerPage).center());
    } else {
        page.loadPattern(patternFile);
    }

    window.addImages(pictures);
    test::WaitUntil(
        [&] { return window.imageManager().PendingCount() == 0 && page.pendingPictures() == 0; });

    // It turns the second shape's picture and re-crops the fourth's.
    if (page.collage().Pattern().ShapeCount() < 4) {
        std::fprintf(stderr, "the demo needs a pattern of at least four shapes\n");
        return 2;
    }
    ClickShape(page, 1);
    page.rotateSelectedImage(true);
    ClickShape(page, 3);
    RegionSelector& region = page.regionSelector();
    const QPoint corner = region.regionBox().bottomRight().toPoint();
    Drag(&region, corner, corner - QPoint(40, 40));
    const QPoint middle = region.regionBox().center().toPoint();
    Drag(&region, middle, middle + QPoint(30, 25));
    QTest::mouseClick(&window.imageManager().Thumbnail(3), Qt::LeftButton, {}, QPoint(50, 50));

    const bool saved = window.savePicture(argv[1], CollageFileType::PNG);
    std::printf("pattern %s\nsaved: %d\nready\n", patternFile.c_str(), saved);
    std::fflush(stdout);
    QTimer::singleShot(30000, &application, &QApplication::quit);
    return application.exec();
}
