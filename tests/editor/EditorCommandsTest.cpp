/*
 * Drives EditorWindow's commands on a shown editor: filters, undo, rotation, flips, crop, invert,
 * shadow, zoom and the filter gallery, plus menu mnemonics and accessible names. Picture edits run
 * in the background, so tests call waitForWork before reading the document. history().count()
 * tells how many undo steps a command stored. The tests expect commands on the picture to store a
 * step only when pixels change, while commands on an added object change the object and store
 * none.
 */
#include "ColourBlock.h"
#include "EditorTesting.h"

#include "editor/EditorDocument.h"
#include "editor/FilterGallery.h"
#include "editor/PictureHistory.h"
#include "filters/FilterCatalogue.h"
#include "raster/Rotate.h"
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"

#include "PhotoLike.h"
#include "TempDir.h"

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::markedPicture;
using test::showEditor;
using test::waitForWork;

TEST(EditorWindow, ANewWindowHasNothingToUndoOrMerge) {
    const auto editor = showEditor();
    EXPECT_TRUE(editor->document().isEmpty());
    EXPECT_FALSE(editor->undoAction()->isEnabled());
    EXPECT_FALSE(editor->mergeAction()->isEnabled());
    // An empty document still has its picture object, and that object starts selected.
    EXPECT_EQ(editor->designView().selected(), &editor->document().pictureObject());
}

TEST(EditorWindow, UndoAfterAFilterGivesBackTheExactPhotograph) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(320, 240);
    editor->document().loadNewPicture(photo);
    editor->applyFilter("gotham");
    // isBusy is already true when applyFilter returns, before the result reaches the document.
    EXPECT_TRUE(editor->isBusy()) << "the filter runs in the background";
    waitForWork(*editor);
    ASSERT_NE(editor->document().picture(), photo);
    ASSERT_TRUE(editor->undoAction()->isEnabled());
    editor->undo();
    waitForWork(*editor);
    // Undo gives back equal pixels, and using its one step leaves the history empty.
    EXPECT_EQ(editor->document().picture(), photo);
    EXPECT_TRUE(editor->document().history().isEmpty());
}

TEST(EditorWindow, PictureEditsWaitForTheWorkThatRuns) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(200, 150);
    editor->document().loadNewPicture(photo);
    QSignalSpy busy(editor.get(), &EditorWindow::busyChanged);
    editor->applyFilter("Lomo");
    ASSERT_TRUE(editor->isBusy());
    // While work runs, undo is disabled. The invert and undo called now do not run: busyChanged
    // fires only twice, and the history holds only the filter's step.
    EXPECT_FALSE(editor->undoAction()->isEnabled());
    editor->invert();
    editor->undo();
    waitForWork(*editor);
    EXPECT_EQ(busy.count(), 2) << "busy, then idle";
    EXPECT_EQ(editor->document().history().count(), 1u) << "only the filter ran";
}

TEST(EditorWindow, WhenTheHistoryOutgrowsItsLimitTheStatusBarSaysSo) {
    test::TempDir root;
    // Room for about one step of this picture.
    EditorWindow editor(std::make_unique<PictureHistory>(root.Path(), 300 * 1024));
    editor.show();
    editor.document().loadNewPicture(test::MakePhotoLike(400, 300));
    editor.invert();
    waitForWork(editor);
    // The first step fits. The second pushes out the oldest, leaving one step and a status
    // message.
    EXPECT_FALSE(editor.statusText().contains("oldest undo steps"));
    editor.invert();
    waitForWork(editor);
    EXPECT_EQ(editor.document().history().count(), 1u);
    EXPECT_TRUE(editor.statusText().contains("The oldest undo steps were removed"))
        << editor.statusText().toStdString();
}

TEST(EditorWindow, FitToPageZoomsOutAndCentresAWidePicture) {
    const auto editor = showEditor();
    const float pageWidth = editor->designView().page()->width();
    ASSERT_GT(pageWidth, 100);
    // The picture is four page widths wide and only 50 high, so its width decides the fitted zoom.
    editor->document().loadNewPicture(Bitmap32(static_cast<int>(pageWidth * 4), 50, 0xFF000000));
    editor->fitToPage();
    const QSize view = editor->designView().viewport()->size();
    EXPECT_LE(pageWidth * 4 * editor->zoom(), view.width());
    // The fitted width lies within 20 pixels below the viewport width. Twice x plus the scaled
    // width equals the view width, so both margins match to within a pixel.
    EXPECT_GT(pageWidth * 4 * editor->zoom(), view.width() - 20) << "as large as fits";
    const ImageObject& picture = editor->document().pictureObject();
    EXPECT_NEAR(picture.x() * 2 + pageWidth * 4 * editor->zoom(), view.width(), 1) << "centred";
    const double fitted = editor->zoom();
    editor->zoomIn();
    EXPECT_GT(editor->zoom(), fitted);
}

TEST(EditorWindow, APictureFromOutsideIsCentredAndSelected) {
    const auto editor = showEditor();
    editor->document().loadNewPicture(markedPicture(30, 30, 0xFF101010));
    const Bitmap32 captured(60, 20, 0xFF00FFFF);
    editor->setPictureFromOutside(captured);
    waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), captured);
    EXPECT_EQ(editor->designView().selected(), &editor->document().pictureObject());
    // The capture is centred across the page width: for this 60-wide picture, x is (page width -
    // 60) / 2.
    EXPECT_DOUBLE_EQ(editor->document().pictureObject().x(),
                     (editor->designView().page()->width() - 60) / 2);
}

TEST(EditorWindow, ToolsOnObjectsWithoutAPictureMergeThemAndStoreNoStep) {
    const auto editor = showEditor();
    // With a colour block and no picture, withCheckpoint merges the block into the picture and
    // runs the tool without storing a step. The pixel at (10, 10) lies inside the block placed at
    // (5, 5).
    editor->document().addObject(test::colourBlock(20, 10, 0xFF00FF00))->setPos(5, 5);
    bool ran = false;
    editor->withCheckpoint([&] { ran = true; });
    waitForWork(*editor);
    EXPECT_TRUE(ran);
    ASSERT_FALSE(editor->document().isEmpty());
    EXPECT_EQ(editor->document().picture().Pixel(10, 10), 0xFF00FF00u);
    EXPECT_TRUE(editor->document().history().isEmpty());
}

TEST(EditorWindow, EveryMenuEntryHasAMnemonicAndEveryControlAName) {
    const auto editor = showEditor();
    for (QAction* menu : editor->menuBar()->actions()) {
        EXPECT_TRUE(menu->text().contains('&')) << menu->text().toStdString();
        for (QAction* entry : menu->menu()->actions())
            EXPECT_TRUE(entry->isSeparator() || entry->text().contains('&'))
                << entry->text().toStdString();
    }
    // Controls that take no focus, hand focus to a proxy, or are hidden within the editor are
    // skipped; each remaining one must have a non-empty accessible name.
    for (QWidget* control : editor->findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() ||
            !control->isVisibleTo(editor.get()))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
}

TEST(EditorCommands, RotatingThePictureTurnsItWithAnUndoStep) {
    const auto editor = showEditor();
    const Bitmap32 picture = markedPicture(30, 20, 0xFF808080);
    editor->document().loadNewPicture(picture);
    editor->designView().select(&editor->document().pictureObject());
    editor->rotateRight();
    waitForWork(*editor);
    // Turning the 30 by 20 picture right gives 20 by 30, so the picture object's width becomes 20.
    // Turning left then restores it with a second step.
    EXPECT_EQ(editor->document().picture(), RotateQuarterTurn(picture, true));
    EXPECT_EQ(editor->document().pictureObject().width(), 20.0f);
    editor->rotateLeft();
    waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), picture);
    EXPECT_EQ(editor->document().history().count(), 2u);

    editor->designView().clearSelection();
    editor->rotateRight();
    waitForWork(*editor);
    // With nothing selected, the command changes nothing.
    EXPECT_EQ(editor->document().picture(), picture) << "nothing selected, nothing turns";
}

TEST(EditorCommands, RotatingAnObjectFourTimesLeavesItAndTheHistoryAsTheyWere) {
    const auto editor = showEditor();
    editor->document().loadNewPicture(markedPicture(30, 20, 0xFF808080));
    auto sticker = std::make_unique<ImageObject>();
    sticker->setSize(10, 10);
    sticker->setRotation(15);
    SceneObject* object = editor->document().addObject(std::move(sticker));
    editor->designView().select(object);
    editor->rotateRight();
    // An object turns 90 degrees without a history step: 15 becomes 105, and four turns give 375,
    // which is 15 modulo 360.
    EXPECT_DOUBLE_EQ(object->rotation(), 105);
    for (int i = 0; i < 3; ++i) editor->rotateRight();
    EXPECT_DOUBLE_EQ(std::fmod(object->rotation(), 360), 15);
    EXPECT_TRUE(editor->document().history().isEmpty());
}

TEST(EditorCommands, FlippingMirrorsThePictureOrTheSelectedObject) {
    const auto editor = showEditor();
    editor->document().loadNewPicture(markedPicture(30, 20, 0xFF808080));
    editor->designView().select(&editor->document().pictureObject());
    editor->flipHorizontal();
    waitForWork(*editor);
    // The pixel checked was at (0, 0) before the flips: the horizontal flip moves it to the right
    // edge and the vertical flip to the bottom, each storing a step.
    EXPECT_EQ(editor->document().picture().Pixel(29, 0), 0xFFFF0000u);
    editor->flipVertical();
    waitForWork(*editor);
    EXPECT_EQ(editor->document().picture().Pixel(29, 19), 0xFFFF0000u);
    EXPECT_EQ(editor->document().history().count(), 2u);

    auto sticker = std::make_unique<ImageObject>();
    sticker->setSize(10, 6);
    SceneObject* object = editor->document().addObject(std::move(sticker));
    object->setPos(3, 4);
    editor->designView().select(object);
    editor->flipVertical();
    // Flipping an object negates its height and keeps its position, with no history step.
    EXPECT_EQ(object->height(), -6.0f);
    EXPECT_EQ(object->pos(), QPointF(3, 4));
    EXPECT_EQ(editor->document().history().count(), 2u);
}

TEST(EditorCommands, CropAtTheFirstFrameKeepsTheTopLeftQuarterWithOneStep) {
    const auto editor = showEditor();
    const Bitmap32 picture = test::MakePhotoLike(200, 120);
    editor->document().loadNewPicture(picture);
    editor->startCrop();
    ASSERT_TRUE(editor->isCropping());
    EXPECT_FALSE(editor->designView().designMode());
    EXPECT_FALSE(editor->undoAction()->isEnabled());
    for (QAction* menu : editor->menuBar()->actions()) EXPECT_FALSE(menu->isEnabled());
    // While cropping, design mode, undo and every menu are off. The first frame is the top-left
    // quarter of the 200 by 120 picture: 100 by 60 at the picture's position.
    EXPECT_EQ(editor->cropFrame()->frameRect(),
              QRectF(editor->document().pictureObject().pos(), QSizeF(100, 60)));

    editor->cropNow();
    waitForWork(*editor);
    EXPECT_FALSE(editor->isCropping());
    EXPECT_TRUE(editor->designView().designMode());
    const Bitmap32& cropped = editor->document().picture();
    ASSERT_EQ(cropped.Width(), 100);
    ASSERT_EQ(cropped.Height(), 60);
    // Corner and inner pixels match the original at the same coordinates, so the crop kept the
    // top-left area without scaling.
    for (const auto& [x, y] : {std::pair{0, 0}, {99, 59}, {41, 17}})
        EXPECT_EQ(cropped.Pixel(x, y), picture.Pixel(x, y));
    EXPECT_EQ(editor->document().history().count(), 1u);
    for (QAction* menu : editor->menuBar()->actions()) EXPECT_TRUE(menu->isEnabled());
}

TEST(EditorCommands, ACropThatChangesNothingStoresNoStep) {
    const auto editor = showEditor();
    const Bitmap32 picture = test::MakePhotoLike(200, 120);
    editor->document().loadNewPicture(picture);
    editor->startCrop();
    editor->cancelCrop();
    EXPECT_FALSE(editor->isCropping());
    EXPECT_EQ(editor->document().picture(), picture);

    editor->startCrop();
    ASSERT_TRUE(editor->isCropping());
    // A frame covering the full bounds crops to the same picture, and that stores no step.
    editor->cropFrame()->setFrameRect(editor->cropFrame()->bounds());
    editor->cropNow();
    waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), picture) << "the whole picture kept";
    EXPECT_TRUE(editor->document().history().isEmpty());

    editor->document().loadNewPicture(Bitmap32(10, 200, 0xFF808080));
    editor->startCrop();
    // A picture only 10 pixels wide never enters cropping.
    EXPECT_FALSE(editor->isCropping()) << "too narrow to crop";
    EXPECT_TRUE(editor->document().history().isEmpty());
}

TEST(EditorCommands, InvertTurnsTheColoursAndKeepsAlpha) {
    const auto editor = showEditor();
    editor->document().loadNewPicture(Bitmap32(8, 8, 0x80102030));
    editor->invert();
    waitForWork(*editor);
    // Each colour channel becomes 255 minus itself and alpha stays 0x80: 0x10 becomes 0xEF, 0x20
    // becomes 0xDF, 0x30 becomes 0xCF.
    EXPECT_EQ(editor->document().picture().Pixel(3, 3), 0x80EFDFCFu);
    EXPECT_EQ(editor->document().history().count(), 1u);
}

TEST(EditorCommands, AddShadowGrowsThePictureAndDropsAShadowDownRight) {
    const auto editor = showEditor();
    editor->document().loadNewPicture(Bitmap32(100, 80, 0xFFFFFFFF));
    editor->addShadow();
    waitForWork(*editor);
    const Bitmap32& shadowed = editor->document().picture();
    // For a 100 by 80 picture the offset d is 5 and each side grows by 2d, giving 110 by 90, with
    // the picture drawn from (5, 5) to (104, 84).
    ASSERT_EQ(shadowed.Width(), 110);
    ASSERT_EQ(shadowed.Height(), 90);
    EXPECT_EQ(shadowed.Pixel(5, 5), 0xFFFFFFFFu) << "the picture at (d, d)";
    EXPECT_EQ(shadowed.Pixel(104, 84), 0xFFFFFFFFu);
    EXPECT_EQ(AlphaComponent(shadowed.Pixel(1, 1)), 0) << "no shadow up and left";
    // Row 87 lies below the picture's last row 84, in the added strip, where the shadow is dark
    // and partly opaque.
    const Color32 below = shadowed.Pixel(60, 87);
    EXPECT_GT(AlphaComponent(below), 40) << "a shadow below";
    EXPECT_LT(RedComponent(below), 40) << "a dark one";
    EXPECT_EQ(editor->document().history().count(), 1u);

    editor->document().loadNewPicture(Bitmap32(601, 301, 0xFFFFFFFF));
    editor->addShadow();
    waitForWork(*editor);
    // A 601 by 301 picture grows by 20 on each side instead of 10.
    EXPECT_EQ(editor->document().picture().Width(), 621) << "big pictures: the longer shadow";
    EXPECT_EQ(editor->document().picture().Height(), 321);
}

TEST(EditorCommands, TheGalleryAppliesAFilterWithAnUndoStepOnlyWhenItChangesSomething) {
    const auto editor = showEditor();
    // The gallery fills its previews in the background; if it is still empty, the test waits up to
    // two minutes for galleryFilled.
    if (editor->gallery().count() == 0) {
        QSignalSpy filled(editor.get(), &EditorWindow::galleryFilled);
        ASSERT_TRUE(filled.wait(120000));
    }
    EXPECT_EQ(editor->gallery().count(), static_cast<int>(PreviewFilterNames().size()));
    editor->document().loadNewPicture(Bitmap32(20, 20, 0x80102030));
    editor->gallery().clearSelection();
    editor->gallery().applySelected();
    // applySelected with no selection starts no work.
    EXPECT_FALSE(editor->isBusy()) << "no selection, no filter";

    editor->applyFilter("Original Image");
    waitForWork(*editor);
    EXPECT_EQ(editor->document().history().count(), 1u);
    // "Original Image" makes the half-transparent picture opaque, so it changes pixels and stores
    // a step. Applying it again changes nothing and stores none.
    EXPECT_EQ(editor->document().picture(), Bitmap32(20, 20, 0xFF102030)) << "alpha dropped";
    EXPECT_EQ(editor->statusText(), "Art filters-Original Image");
    editor->applyFilter("Original Image");
    waitForWork(*editor);
    EXPECT_EQ(editor->document().history().count(), 1u) << "nothing changed, no step";

    editor->gallery().setCurrentRow(0);
    const QString first = FilterGallery::filterName(*editor->gallery().item(0));
    // Each gallery item's accessible text is its filter name, and the status bar shows that name
    // after "Art filters-".
    EXPECT_EQ(editor->gallery().item(0)->data(Qt::AccessibleTextRole).toString(), first);
    editor->gallery().applySelected();
    waitForWork(*editor);
    EXPECT_EQ(editor->document().history().count(), 2u);
    EXPECT_EQ(editor->statusText(), "Art filters-" + first);
}

} // namespace
} // namespace ornell
