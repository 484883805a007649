// Shows the free collage page as a user would leave it, for a look on a screen: five
// photographs with borders and shadows scattered over a background picture, one of them in
// the instant-photo frame and one selected, then saves the page's picture. Not a test.
// Usage: free_collage_demo saved.png [picture...] (without pictures it makes five
// photograph-like ones).
#include "CollageTesting.h"
#include "TempDir.h"

#include "collagewindows/BackgroundSelector.h"
#include "collagewindows/FreeCollagePage.h"
#include "collagewindows/FreeCollageView.h"
#include "collagewindows/PickerCells.h"
#include "raster/ImageIO.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace ornell;
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: free_collage_demo saved.png [picture...]\n");
        return 2;
    }
    test::TempDir temp;
    std::vector<std::string> pictures(argv + 2, argv + argc);
    if (pictures.empty()) {
        const int sizes[][2] = {{640, 480}, {480, 640}, {600, 400}, {500, 500}, {640, 360}};
        for (unsigned i = 0; i < 5; ++i) {
            pictures.push_back(temp / ("photo" + std::to_string(i) + ".jpg"));
            test::WritePhotoJpeg(pictures.back(), sizes[i][0], sizes[i][1], i + 11);
        }
    }
    std::filesystem::create_directories(temp / "data/Backgrounds");
    test::WritePhotoJpeg(temp / "data/Backgrounds/meadow.jpg", 1600, 1000, 42);

    FreeCollagePage page(temp / "data/");
    QObject::connect(&page, &FreeCollagePage::problem,
                     [](const QString& message) { std::printf("%s\n", qPrintable(message)); });
    page.resize(1200, 760);
    page.move(20, 20);
    page.show();
    PickerCells& cells = page.backgroundSelector().cells();
    QTest::mouseClick(&cells, Qt::LeftButton, {}, cells.cellRect(0).center());

    page.addImages(pictures);
    FreeCollage& collage = page.collage();
    collage.Generator().Seed(5);
    page.toolButton(FreeTool::Random).click();
    // The instant-photo frame on the second picture, the fourth chosen and half-transparent.
    const auto clickPicture = [&](int index) {
        const PointF32 centre = collage.Image(index).Center();
        QTest::mouseClick(
            &page.view(), Qt::LeftButton, {},
            page.view()
                .canvasToView({static_cast<int>(centre.x), static_cast<int>(centre.y)})
                .toPoint());
    };
    clickPicture(1);
    page.change([](FreeCollage& c) { c.SetSelectedBorderStyle(2); });
    clickPicture(3);
    page.change([](FreeCollage& c) { c.SetSelectedOpacity(200); });

    SavePNG(argv[1], page.picture());
    std::printf("canvas %d x %d, pictures %d, selected %d\nready\n", collage.CanvasWidth(),
                collage.CanvasHeight(), collage.Count(), collage.SelectedIndex());
    std::fflush(stdout);
    QTimer::singleShot(30000, &application, &QApplication::quit);
    return application.exec();
}
