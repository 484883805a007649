// Draws a pattern on the designer page as a user would (a shape of every style, one curve
// bent, one shape turned and recoloured, one shape selected with a handle taken) and writes
// a picture of the page; then, with a second name, a picture of the rubber band of a
// regular polygon being dragged out, and with a third name the pattern file. Not a test.
// Usage: pattern_designer_demo page.png [band.png [pattern.ppdf]]
#include "TempDir.h"

#include "collagewindows/PatternDesignerPage.h"
#include "collagewindows/PatternDesignerView.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <cstdio>

namespace {

using namespace ornell;

void Drag(PatternDesignerView& view, Point from, Point to) {
    QTest::mousePress(&view, Qt::LeftButton, {}, view.toView(from));
    QTest::mouseMove(&view, view.toView({(from.x + to.x) / 2, (from.y + to.y) / 2}));
    QTest::mouseMove(&view, view.toView(to));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, view.toView(to));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: pattern_designer_demo page.png [band.png [pattern.ppdf]]\n");
        return 2;
    }
    test::TempDir data;
    PatternDesignerPage page(data.Path());
    page.resize(1000, 640);
    page.show();
    PatternDesignerView& view = page.view();
    auto* styles = page.findChild<QComboBox*>("shapeStyleBox");

    styles->setCurrentIndex(0);
    Drag(view, {10, 10}, {190, 150});
    page.setFillColor(0xFFFFDB72);
    styles->setCurrentIndex(1);
    Drag(view, {300, 90}, {380, 90});
    page.setFillColor(0xFFB6D172);
    styles->setCurrentIndex(2);
    page.designer().SetStyleEdges(6);
    Drag(view, {100, 290}, {100, 220});
    page.setFillColor(0xFF77CABB);
    styles->setCurrentIndex(3);
    Drag(view, {300, 300}, {380, 360});
    Drag(view, {300, 240}, {250, 200}); // bends the curve at its top
    page.setFillColor(0xFFA5DAF9);
    styles->setCurrentIndex(4);
    Drag(view, {20, 170}, {180, 215});
    page.perform(&PatternDesigner::Rotate90CW);
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.toView({100, 80}));
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.toView({190, 150}));
    QTest::qWait(200);

    bool saved = page.grab().save(argv[1]);
    std::printf("shapes: %d\n", page.designer().Pattern().ShapeCount());
    if (argc == 4) saved = page.savePattern(argv[3]) && saved;
    if (argc >= 3) {
        styles->setCurrentIndex(2);
        QTest::mousePress(&view, Qt::LeftButton, {}, view.toView({200, 390}));
        QTest::mouseMove(&view, view.toView({250, 340}));
        QTest::qWait(200);
        saved = page.grab().save(argv[2]) && saved;
        QTest::mouseRelease(&view, Qt::LeftButton, {}, view.toView({250, 340}));
    }
    std::printf("saved: %d\n", saved);
    return saved ? 0 : 1;
}
