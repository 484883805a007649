/*
 * Drives three workspace dialogs through the mouse, buttons and setters. FillLightDialog lights
 * the whole picture or only a selected shape or lasso, dimming the outside while a selection is
 * on. PictureSelectionDialog cuts the picture to a selection, and SoftFocusDialog keeps a dragged
 * region sharp and blurs the rest. The helpers show a dialog at a fixed size and zoom, scrolled to
 * the top left, so picture coordinates map to known viewport points; they then click, drag, or
 * press buttons found by object name. Apply bakes the selection's effect into the picture and ends
 * the selection.
 */
#include "PhotoLike.h"
#include "dialogs/FillLight.h"
#include "dialogs/FillLightDialog.h"
#include "dialogs/LassoSelection.h"
#include "dialogs/PictureSelectionDialog.h"
#include "dialogs/PictureView.h"
#include "dialogs/SelectionTool.h"
#include "dialogs/ShapeSelection.h"
#include "dialogs/SoftFocusDialog.h"
#include "shell/Lang.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Shows the window at `zoom`, scrolled to the top left.
void Show(WorkspaceDialog& dialog, double zoom) {
    // A fixed size and waiting for exposure give the view its real viewport before zoom and scroll
    // are set.
    dialog.resize(1000, 750);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.view()->setZoom(zoom);
    dialog.view()->horizontalScrollBar()->setValue(0);
    dialog.view()->verticalScrollBar()->setValue(0);
}

QPoint OnView(WorkspaceDialog& dialog, QPointF picturePoint) {
    // Aiming at the pixel's centre keeps the rounded view point inside that pixel at any zoom.
    return dialog.view()->pictureToView(picturePoint + QPointF(0.5, 0.5)).toPoint();
}

// A click of the left button on picture pixel `at`.
void Click(WorkspaceDialog& dialog, QPointF at) {
    QTest::mouseClick(dialog.view()->viewport(), Qt::LeftButton, {}, OnView(dialog, at));
}

void Drag(WorkspaceDialog& dialog, QPointF from, QPointF to) {
    QWidget* viewport = dialog.view()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, OnView(dialog, from));
    // Eight moves in between let the tool follow the pointer rather than see a jump from press to
    // release.
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(viewport, OnView(dialog, from + (to - from) * i / 8.0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, OnView(dialog, to));
}

void Press(QWidget& dialog, const char* role) {
    // Buttons are looked up by object name, and a missing one fails the test before the click.
    auto* button = dialog.findChild<QAbstractButton*>(role);
    ASSERT_NE(button, nullptr) << role;
    button->click();
}

// Takes the picture by value so the caller's copy stays unlit.
Bitmap32 Lit(Bitmap32 picture, int intensity) {
    FillLight(picture, intensity);
    return picture;
}

TEST(FillLightDialog, WithoutASelectionLightsThePictureAndZeroKeepsIt) {
    const Bitmap32 photo = test::MakePhotoLike(120, 90);
    FillLightDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), lang(TextKey::STR_FILL_LIGHT));
    dialog.load(photo);
    EXPECT_EQ(dialog.view()->zoom(), 1.0);
    EXPECT_EQ(dialog.selectionKind(), SelectionKind::None);
    dialog.setIntensity(100);
    EXPECT_EQ(dialog.workPicture(), Lit(photo, 100));
    dialog.setIntensity(0);
    EXPECT_EQ(dialog.workPicture(), Lit(photo, 100)) << "0 does not restore";
    Press(dialog, "noSelectionButton");
    EXPECT_EQ(dialog.workPicture(), photo) << "None again does";
    dialog.setIntensity(1);
    EXPECT_EQ(dialog.workPicture(), Lit(photo, 1));
    dialog.accept();
    EXPECT_EQ(dialog.workPicture(), Lit(photo, 1));
}

TEST(FillLightDialog, TheZoomListAndTheViewFollowEachOther) {
    FillLightDialog dialog;
    auto* list = dialog.findChild<QComboBox*>("zoomList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 7);
    dialog.load(test::MakePhotoLike(120, 90));
    EXPECT_EQ(list->currentText(), "100%");
    // Seven zoom entries: index 6 is 200% and index 4 is 125%. A zoom that is not in the list,
    // such as 0.33, leaves no entry selected.
    list->setCurrentIndex(6);
    EXPECT_EQ(dialog.view()->zoom(), 2.0);
    dialog.view()->setZoom(1.25);
    EXPECT_EQ(list->currentIndex(), 4);
    dialog.view()->setZoom(0.33);
    EXPECT_EQ(list->currentIndex(), -1);
}

TEST(FillLightDialog, InsideAShapeOnlyAndApplyKeepsIt) {
    const Bitmap32 photo = test::MakePhotoLike(120, 90);
    FillLightDialog dialog;
    dialog.load(photo);
    Press(dialog, "rectangleSelectionButton");
    ASSERT_NE(dialog.selectionTool(), nullptr);
    EXPECT_TRUE(dialog.selectionTool()->antsMarching());
    // Dimmed outside the box 40..80 × 30..60, the picture inside.
    EXPECT_EQ(dialog.workPicture().Pixel(50, 40), photo.Pixel(50, 40));
    EXPECT_EQ(dialog.workPicture().Pixel(5, 5), DimmedOutside(photo.Pixel(5, 5)));
    dialog.setIntensity(60);
    const Bitmap32 lit = Lit(photo, 60);
    EXPECT_EQ(dialog.workPicture().Pixel(50, 40), lit.Pixel(50, 40));
    EXPECT_EQ(dialog.workPicture().Pixel(5, 5), DimmedOutside(photo.Pixel(5, 5)));
    // Apply writes the lit inside into the start picture and leaves the outside as loaded. It also
    // ends the selection, so the work picture shows the same.
    Press(dialog, "applyButton");
    EXPECT_EQ(dialog.selectionKind(), SelectionKind::None);
    EXPECT_EQ(dialog.selectionTool(), nullptr);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool inside = x >= 40 && x < 80 && y >= 30 && y < 60;
            ASSERT_EQ(dialog.startPicture().Pixel(x, y),
                      inside ? lit.Pixel(x, y) : photo.Pixel(x, y))
                << x << "," << y;
        }
    EXPECT_EQ(dialog.workPicture(), dialog.startPicture());
}

// OK with a selection still on keeps the light inside it and nothing of the dimming.
TEST(FillLightDialog, OkWithASelectionKeepsNoDimming) {
    const Bitmap32 photo = test::MakePhotoLike(120, 90);
    FillLightDialog dialog;
    dialog.load(photo);
    Press(dialog, "ellipseSelectionButton");
    dialog.setIntensity(100);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The corner, outside the ellipse, comes back neither dimmed nor lit.
    EXPECT_EQ(dialog.workPicture().Pixel(0, 0), photo.Pixel(0, 0));
    EXPECT_EQ(dialog.workPicture().Pixel(60, 45), Lit(photo, 100).Pixel(60, 45));
}

TEST(FillLightDialog, CancelHandsNothingOver) {
    const Bitmap32 photo = test::MakePhotoLike(60, 40);
    FillLightDialog dialog;
    dialog.load(photo);
    dialog.setIntensity(80);
    Press(dialog, "cancelButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.startPicture(), photo);
}

TEST(FillLightDialog, ALassoDrawnWithTheMouseLightsItsInside) {
    const Bitmap32 photo = test::MakePhotoLike(200, 150);
    FillLightDialog dialog;
    dialog.load(photo);
    Show(dialog, 2);
    Press(dialog, "lassoSelectionButton");
    auto* reset = dialog.findChild<QPushButton*>("lassoResetButton");
    EXPECT_TRUE(reset->isVisible());
    EXPECT_FALSE(dialog.selectionTool()->antsMarching()) << "a lasso marches from its first point";
    // Clicks at three corners, then one on the first point closes the outline.
    for (const QPointF p : {QPointF(20, 20), QPointF(120, 20), QPointF(20, 100), QPointF(21, 21)})
        Click(dialog, p);
    LassoSelection* lasso = dialog.selectionTool()->lassoSelection();
    ASSERT_NE(lasso, nullptr);
    ASSERT_TRUE(lasso->closed());
    EXPECT_TRUE(dialog.selectionTool()->antsMarching());
    EXPECT_EQ(lasso->points().front().point(), (Point{20, 20}));
    EXPECT_EQ(dialog.workPicture().Pixel(150, 120), DimmedOutside(photo.Pixel(150, 120)));
    dialog.setIntensity(100);
    EXPECT_EQ(dialog.workPicture().Pixel(30, 30), Lit(photo, 100).Pixel(30, 30));
    // Dragging the corner at (120, 20) out takes the mask with it.
    EXPECT_FALSE(lasso->inside(130, 25));
    Drag(dialog, {120, 20}, {150, 20});
    EXPECT_TRUE(lasso->inside(130, 25));
    // Reset reopens the lasso, and the work picture returns to the loaded photo.
    reset->click();
    EXPECT_FALSE(lasso->closed());
    EXPECT_EQ(dialog.workPicture(), photo);
    dialog.reject();
}

TEST(FillLightDialog, TheFrameMovesAndStopsAtTheEdge) {
    const Bitmap32 photo = test::MakePhotoLike(300, 300);
    FillLightDialog dialog;
    dialog.load(photo);
    Show(dialog, 1);
    Press(dialog, "rectangleSelectionButton");
    const ShapeSelection* shape = dialog.selectionTool()->shapeSelection();
    // On 300x300 the rectangle starts at 100..200 each way, the middle third, as 40..80 by 30..60
    // did on 120x90.
    ASSERT_EQ(shape->box(), (Rect{100, 100, 200, 200}));
    // Dragging inside moves the box by (-130, +10). The left side stops at 0, so the box keeps its
    // width of 100 and lands at 0..100 by 110..210.
    Drag(dialog, {150, 150}, {20, 160});
    EXPECT_EQ(shape->box(), (Rect{0, 110, 100, 210}));
    // The grip at the bottom right resizes.
    Drag(dialog, {100, 210}, {130, 250});
    EXPECT_EQ(shape->box(), (Rect{0, 110, 130, 250}));
    // (120, 240) is inside the enlarged box, so it shows undimmed.
    EXPECT_EQ(dialog.workPicture().Pixel(120, 240), photo.Pixel(120, 240));
    dialog.reject();
}

TEST(FillLightDialog, TinyPicturesTakeEverySelection) {
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const Bitmap32 picture(w, h, 0xFF405060);
        FillLightDialog dialog;
        dialog.load(picture);
        for (const SelectionKind kind : {SelectionKind::Ellipse, SelectionKind::Rectangle,
                                         SelectionKind::RoundRectangle, SelectionKind::Lasso}) {
            dialog.chooseSelection(kind);
            // Alternating between 1 and 100 makes each Apply change something, and the picture
            // must keep its width for every kind.
            dialog.setIntensity(dialog.intensity() == 100 ? 1 : 100);
            Press(dialog, "applyButton");
            EXPECT_EQ(dialog.startPicture().Width(), w);
        }
    }
}

TEST(PictureSelectionDialog, CutsThePictureToTheSelection) {
    const Bitmap32 photo = test::MakePhotoLike(300, 240);
    PictureSelectionDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), lang(TextKey::STR_PIC_SELECTION));
    dialog.load(photo);
    // Loaded without Show, a 300x240 picture opens at zoom 0.5.
    EXPECT_EQ(dialog.view()->zoom(), 0.5);
    Press(dialog, "ellipseSelectionButton");
    Press(dialog, "applyButton");
    // The ellipse's box is the middle third, 100x80 from (100, 80). The cut picture holds 0 in its
    // corner, outside the ellipse, and the photo's centre at its own centre.
    ASSERT_EQ(dialog.workPicture().Width(), 100);
    ASSERT_EQ(dialog.workPicture().Height(), 80);
    EXPECT_EQ(dialog.workPicture().Pixel(0, 0), 0u);
    EXPECT_EQ(dialog.workPicture().Pixel(50, 40), photo.Pixel(150, 120));
    EXPECT_EQ(dialog.selectionKind(), SelectionKind::None);
    // OK with a rectangle on the cut picture cuts again.
    Press(dialog, "rectangleSelectionButton");
    dialog.accept();
    // The rectangle on the 100x80 result is again the middle third: 33 by 27.
    EXPECT_EQ(dialog.workPicture().Width(), 33);
    EXPECT_EQ(dialog.workPicture().Height(), 27);
}

TEST(PictureSelectionDialog, SmallPicturesTakeNoSelection) {
    // A picture 16 wide gets no selection tool, and Apply then leaves it as it was.
    const Bitmap32 photo = test::MakePhotoLike(16, 100);
    PictureSelectionDialog dialog;
    dialog.load(photo);
    Press(dialog, "rectangleSelectionButton");
    EXPECT_EQ(dialog.selectionTool(), nullptr);
    Press(dialog, "applyButton");
    EXPECT_EQ(dialog.workPicture(), photo);
}

TEST(PictureSelectionDialog, AnOpenLassoCutsNothing) {
    const Bitmap32 photo = test::MakePhotoLike(100, 100);
    PictureSelectionDialog dialog;
    dialog.load(photo);
    Show(dialog, 1);
    Press(dialog, "lassoSelectionButton");
    Click(dialog, {10, 10});
    Click(dialog, {60, 10});
    dialog.accept();
    EXPECT_EQ(dialog.workPicture(), photo);
}

TEST(SoftFocusDialog, StartZoomKeepsAtLeastOneStep) {
    struct Case {
        QSize picture, area;
        double zoom;
    };
    // Cases read as picture, view area and expected zoom. 800x600 in 600x400 gives 0.7 and
    // 1000x100 gives 0.6 from 600 / 1000. Pictures that fit stay at 1.0, and 6000 or 30000 wide
    // both give 0.1.
    for (const Case& c : {Case{{30000, 20}, {600, 400}, 0.1}, Case{{800, 600}, {600, 400}, 0.7},
                          Case{{500, 300}, {600, 400}, 1.0}, Case{{1000, 100}, {600, 400}, 0.6},
                          Case{{1, 1}, {600, 400}, 1.0}, Case{{6000, 20}, {600, 400}, 0.1}}) {
        EXPECT_DOUBLE_EQ(SoftFocusDialog::startZoom(c.picture, c.area), c.zoom)
            << c.picture.width() << "x" << c.picture.height();
    }
    // The window opens at that zoom once the view has its size.
    SoftFocusDialog fresh;
    // The picture is loaded before the window is sized and shown; the start zoom is expected only
    // after exposure.
    fresh.load(Bitmap32(30000, 20, 0xFF808080));
    fresh.resize(1000, 750);
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    EXPECT_DOUBLE_EQ(fresh.view()->zoom(), 0.1);
}

TEST(SoftFocusDialog, ARegionStaysSharpAndTheRestBlurs) {
    Bitmap32 photo = test::MakePhotoLike(160, 120);
    // A partly transparent corner checks that loading drops alpha from the work picture.
    photo.SetPixel(0, 0, SetAlpha(photo.Pixel(0, 0), 30));
    SoftFocusDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), lang(TextKey::STR_SOFT_FOCUS));
    dialog.load(photo);
    Bitmap32 opaque = photo;
    opaque.DropAlpha();
    EXPECT_EQ(dialog.workPicture(), opaque);
    Show(dialog, 1);
    // The region spans 40..120 by 20..100: its centre (80, 60) stays sharp while (3, 60), far
    // outside, changes.
    Drag(dialog, {120, 100}, {40, 20}); // bottom right to top left
    EXPECT_EQ(dialog.workPicture().Pixel(80, 60), opaque.Pixel(80, 60));
    EXPECT_NE(dialog.workPicture().Pixel(3, 60), opaque.Pixel(3, 60));
    // A change of blur starts again from the picture.
    Press(dialog, "motionBlurBox");
    EXPECT_EQ(dialog.engine().kind(), BackgroundBlur::Kind::Motion);
    EXPECT_EQ(dialog.workPicture(), opaque);
    // A region 16 pixels high is ignored.
    Drag(dialog, {40, 40}, {120, 56});
    EXPECT_EQ(dialog.workPicture(), opaque);
    // One more pixel, 17 high, is enough for the region to take effect.
    dialog.focusOn({40, 40}, {120, 57});
    EXPECT_NE(dialog.workPicture(), opaque);
}

TEST(SoftFocusDialog, TinyPicturesLoadAndIgnoreRegions) {
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}}) {
        SoftFocusDialog dialog;
        dialog.load(Bitmap32(w, h, 0xFF405060));
        Press(dialog, "gaussianBlurBox");
        // A region over the whole of a tiny picture leaves every pixel as loaded.
        dialog.focusOn({0, 0}, {w, h});
        EXPECT_EQ(dialog.workPicture(), Bitmap32(w, h, 0xFF405060));
    }
}

} // namespace
} // namespace ornell
