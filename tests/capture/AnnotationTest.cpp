/*
 * Tests annotating a captured region. It compares the shapes the capture makes with the editor's
 * own, and checks how toolbar buttons on a CaptureWindow add, select, delete, reset and save
 * objects. These objects lie on an AnnotationSurface laid over the selection. SelectedCapture
 * builds an offscreen capture window over a known 640 x 480 picture with the 300 x 200 selection
 * at 50,40 already dragged. Its press helper finds toolbar buttons by object name.
 */
#include "KnownPicture.h"
#include "TempDir.h"
#include "capturewindow/AnnotationSurface.h"
#include "capturewindow/CaptureWindow.h"

#include "scene/ImageObject.h"
#include "scene/ShapeObject.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ornell::capture {
namespace {

const QSize kScreen(640, 480);
const QRect kSelection(50, 40, 300, 200);

QImage Screen() {
    return test::KnownPicture(kScreen.width(), kScreen.height())
        .convertToFormat(QImage::Format_ARGB32);
}

// A capture window with a selection dragged out, offscreen.
struct SelectedCapture {
    SelectedCapture()
        : window(ScreenGrab{Screen(), {}, QRect(QPoint(0, 0), kScreen)}) {
        window.show();
        // The dragged rectangle ends one pixel short of the pointer, as in the window's own tests.
        drag(kSelection.topLeft(), kSelection.bottomRight() + QPoint(2, 2));
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QTest::mouseMove(&window, to);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    }
    void press(const char* button) {
        // The ASSERT in a void helper returns only from press. The test itself goes on without the
        // click.
        auto* found = window.toolbar()->findChild<QToolButton*>(button);
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }
    CaptureWindow window;
};

// For the same path, each shape kind from the capture's maker is compared with the editor's maker.
// Size and shadow are fixed for each kind, and the outline matches the editor's except for Line,
// which is 5.
TEST(CaptureAnnotationTest, ShapesAreTheEditorsWithThickerLinesAndShadowedBubbles) {
    struct Case {
        AddedShape shape;
        QSizeF size;
        bool shadow;
    };
    const Case cases[] = {
        {AddedShape::Text, {200, 80}, false},
        {AddedShape::Rectangle, {200, 80}, false},
        {AddedShape::Arrow, {200, 20}, false},
        {AddedShape::Line, {200, 40}, false},
        {AddedShape::RoundBubble, {200, 140}, true},
        {AddedShape::RectangleBubble, {200, 200}, true},
        {AddedShape::CloudBubble, {200, 200}, true},
        {AddedShape::Symbol, {100, 100}, true},
    };
    for (const Case& c : cases) {
        const auto shape = MakeAnnotationShape(c.shape, QStringLiteral("M0 0 L10 0 L5 8 Z"));
        const auto editors = makeAddedShape(c.shape, QStringLiteral("M0 0 L10 0 L5 8 Z"));
        EXPECT_EQ(QSizeF(shape->width(), shape->height()), c.size) << int(c.shape);
        EXPECT_EQ(shape->findEffect("shadow") != nullptr, c.shadow) << int(c.shape);
        EXPECT_EQ(shape->outlineThickness(),
                  c.shape == AddedShape::Line ? 5.0 : editors->outlineThickness())
            << int(c.shape);
    }
}

TEST(CaptureAnnotationTest, AnArrowCoversTheSelectionWithASurfaceAndFreezesTheSelection) {
    SelectedCapture capture;
    // There is no surface before a shape button is pressed. The first shape creates the surface
    // over the selection, with the arrow as its only child, and selects it.
    EXPECT_EQ(capture.window.annotation(), nullptr);
    capture.press("arrowButton");
    AnnotationSurface* surface = capture.window.annotation();
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->isVisible());
    EXPECT_EQ(surface->geometry(), kSelection);
    ASSERT_EQ(surface->background().childCount(), 1);
    EXPECT_EQ(surface->selected(), surface->background().child(0));

    // The frozen screen no longer reacts: a new drag leaves the selection.
    capture.drag({400, 300}, {500, 400});
    EXPECT_EQ(capture.window.selection(), kSelection);

    // region() renders the surface. It differs from the plain screen copy because of the arrow,
    // and rendering leaves nothing selected.
    const QImage annotated = capture.window.region();
    EXPECT_EQ(annotated.size(), kSelection.size());
    EXPECT_NE(annotated.convertToFormat(QImage::Format_ARGB32), Screen().copy(kSelection))
        << "the arrow is drawn into the region";
    EXPECT_EQ(surface->selected(), nullptr) << "no selection marks in the region";
}

TEST(CaptureAnnotationTest, SaveWritesTheRegionWithItsObjects) {
    const ornell::test::TempDir dir;
    const QString path = QString::fromStdString(dir.Path()) + "/annotated.png";
    SelectedCapture capture;
    // The callback answers the save question with the temporary path and leaves the file type at
    // SaveChoice's default.
    capture.window.setAskSaveName(
        [&](const QString&, const QString&) { return std::optional(SaveChoice{path}); });
    capture.press("roundBubbleButton");
    capture.press("textButton");
    // Taken after a bubble and text are added and before saving, so the saved file must match what
    // region() renders. Saving also hides the window.
    const QImage expected = capture.window.region().convertToFormat(QImage::Format_ARGB32);
    capture.press("saveButton");
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_ARGB32), expected);
    EXPECT_FALSE(capture.window.isVisible());
}

TEST(CaptureAnnotationTest, DeleteRemovesTheSelectedObjectAndResetRemovesAll) {
    SelectedCapture capture;
    capture.press("rectangleButton");
    capture.press("ellipseButton");
    capture.press("lineButton");
    AnnotationSurface& surface = *capture.window.annotation();
    ImageObject& background = surface.background();
    ASSERT_EQ(background.childCount(), 3);
    SceneObject* rectangle = background.child(0);
    // After the rectangle is selected by hand and deleted, the other two children stay and the
    // selection moves to the background.
    surface.select(rectangle);
    capture.press("deleteButton");
    ASSERT_EQ(background.childCount(), 2);
    EXPECT_NE(background.child(0), rectangle);
    EXPECT_EQ(surface.selected(), &background);

    // With the background selected, delete removes nothing.
    capture.press("deleteButton");
    EXPECT_EQ(background.childCount(), 2) << "the background itself stays";

    // Reset removes every object, so the rendered region equals the plain screen copy again.
    capture.press("resetButton");
    EXPECT_EQ(background.childCount(), 0);
    EXPECT_EQ(capture.window.region().convertToFormat(QImage::Format_ARGB32),
              Screen().copy(kSelection));
}

TEST(CaptureAnnotationTest, AddingNeedsASelection) {
    CaptureWindow window(ScreenGrab{Screen(), {}, QRect(QPoint(0, 0), kScreen)});
    window.show();
    // Without a selection, addShape creates no surface.
    window.addShape(AddedShape::Arrow);
    EXPECT_EQ(window.annotation(), nullptr);
}

TEST(CaptureAnnotationTest, AnImageLiesAtTheTopLeftAtItsOwnSize) {
    // A surface built straight from the selection's picture. addImage at (0, 0) places the image
    // unscaled at its own 40 x 30.
    AnnotationSurface surface(Screen().copy(kSelection));
    surface.addImage(test::KnownPicture(40, 30), {0, 0});
    ASSERT_EQ(surface.background().childCount(), 1);
    const SceneObject& image = *surface.background().child(0);
    EXPECT_EQ(image.pos(), QPointF(0, 0));
    EXPECT_EQ(QSizeF(image.width(), image.height()), QSizeF(40, 30));
}

} // namespace
} // namespace ornell::capture
