// Shows the image joint page with three photographs stacked, the middle one selected, and
// writes a screenshot of it. Not a test. Usage: joint_page_demo screenshot.png [picture...]
// (without pictures it makes three photograph-like ones).
#include "CollageTesting.h"
#include "TempDir.h"

#include "collagewindows/ImageJointPage.h"
#include "collagewindows/ImageJointView.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollArea>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace ornell;
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: joint_page_demo screenshot.png [picture...]\n");
        return 2;
    }
    test::TempDir temp;
    std::vector<std::string> pictures(argv + 2, argv + argc);
    if (pictures.empty()) {
        const int sizes[][2] = {{640, 420}, {480, 640}, {640, 360}};
        for (unsigned i = 0; i < 3; ++i) {
            pictures.push_back(temp / ("photo" + std::to_string(i) + ".jpg"));
            test::WritePhotoJpeg(pictures.back(), sizes[i][0], sizes[i][1], i + 1);
        }
    }

    ImageJointPage page(temp / "data/");
    QObject::connect(&page, &ImageJointPage::problem,
                     [](const QString& message) { std::printf("%s\n", qPrintable(message)); });
    page.resize(760, 1000);
    page.setZoom(0.5);
    page.show();
    page.addImages(pictures);
    QTest::mouseClick(&page.view(), Qt::LeftButton, {}, page.view().imageCentre(1));
    test::WaitUntil([] { return false; }, 300);

    const bool saved = page.grab().save(QString::fromLocal8Bit(argv[1]));
    std::printf("joined %d x %d, saved: %d\n", page.joint().CanvasWidth(),
                page.joint().CanvasHeight(), saved);
    return saved ? 0 : 1;
}
