#include "EditorWindow.h"

#include "editor/FilterGallery.h"
#include "raster/Rotate.h"
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"

#include "PhotoLike.h"
#include "TempDir.h"

#include <QAction>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::markedPicture;
using test::showEditor;

TEST(EditorCommands, RotatingThePictureTurnsItWithACheckpoint) {
    const auto editor = showEditor();
    const Bitmap32 picture = markedPicture(30, 20, 0xFF808080);
    editor->loadNewPicture(picture);
    editor->designer()->select(editor->rootImage());
    editor->btnRotateRightClick();
    EXPECT_EQ(editor->rootBitmap(), RotateQuarterTurn(picture, true));
    EXPECT_EQ(editor->rootImage()->width(), 20.0f);
    editor->btnRotateLeftClick();
    EXPECT_EQ(editor->rootBitmap(), picture);
    EXPECT_EQ(editor->history().count(), 2u);

    editor->designer()->clearSelection();
    editor->btnRotateRightClick();
    EXPECT_EQ(editor->rootBitmap(), picture) << "nothing selected, nothing turns";
}

TEST(EditorCommands, RotatingAnObjectFourTimesLeavesItAndTheHistoryAsTheyWere) {
    const auto editor = showEditor();
    editor->loadNewPicture(markedPicture(30, 20, 0xFF808080));
    auto sticker = std::make_unique<ImageObject>();
    sticker->setSize(10, 10);
    sticker->setRotation(15);
    SceneObject* object = editor->rootImage()->addObject(std::move(sticker));
    editor->designer()->select(object);
    editor->btnRotateRightClick();
    EXPECT_DOUBLE_EQ(object->rotation(), 105);
    for (int i = 0; i < 3; ++i) editor->btnRotateRightClick();
    EXPECT_DOUBLE_EQ(std::fmod(object->rotation(), 360), 15);
    EXPECT_EQ(editor->history().count(), 0u);
}

TEST(EditorCommands, FlippingMirrorsThePictureOrTheSelectedObject) {
    const auto editor = showEditor();
    const Bitmap32 picture = markedPicture(30, 20, 0xFF808080);
    editor->loadNewPicture(picture);
    editor->designer()->select(editor->rootImage());
    editor->btnFlipHorizontalClick();
    EXPECT_EQ(editor->rootBitmap().Pixel(29, 0), 0xFFFF0000u);
    editor->btnFlipVerticalClick();
    EXPECT_EQ(editor->rootBitmap().Pixel(29, 19), 0xFFFF0000u);
    EXPECT_EQ(editor->history().count(), 2u);

    auto sticker = std::make_unique<ImageObject>();
    sticker->setSize(10, 6);
    SceneObject* object = editor->rootImage()->addObject(std::move(sticker));
    object->setPos(3, 4);
    editor->designer()->select(object);
    editor->btnFlipVerticalClick();
    EXPECT_EQ(object->height(), -6.0f);
    EXPECT_EQ(object->pos(), QPointF(3, 4));
    EXPECT_EQ(editor->history().count(), 2u);
}

TEST(EditorCommands, CropAtTheFirstFrameKeepsTheTopLeftQuarterWithTwoCheckpoints) {
    const auto editor = showEditor();
    const Bitmap32 picture = test::MakePhotoLike(200, 120);
    editor->loadNewPicture(picture);
    editor->actCropImageExecute();
    ASSERT_TRUE(editor->cropMode());
    ASSERT_NE(editor->cropFrame(), nullptr);
    EXPECT_FALSE(editor->designer()->designMode());
    EXPECT_FALSE(editor->actUndo->isEnabled());
    for (QAction* menu : editor->menuBar()->actions()) EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(editor->cropFrame()->frameRect(),
              QRectF(editor->rootImage()->pos(), QSizeF(100, 60)));

    editor->btnCropNowClick();
    EXPECT_FALSE(editor->cropMode());
    EXPECT_EQ(editor->cropFrame(), nullptr);
    EXPECT_TRUE(editor->designer()->designMode());
    ASSERT_EQ(editor->rootBitmap().Width(), 100);
    ASSERT_EQ(editor->rootBitmap().Height(), 60);
    for (const auto& [x, y] : {std::pair{0, 0}, {99, 59}, {41, 17}})
        EXPECT_EQ(editor->rootBitmap().Pixel(x, y), picture.Pixel(x, y));
    EXPECT_EQ(editor->history().count(), 2u);
    for (QAction* menu : editor->menuBar()->actions()) EXPECT_TRUE(menu->isEnabled());
}

TEST(EditorCommands, CropOfANarrowPictureOnlyMakesTheCheckpoint) {
    const auto editor = showEditor();
    editor->loadNewPicture(Bitmap32(10, 200, 0xFF808080));
    editor->actCropImageExecute();
    EXPECT_FALSE(editor->cropMode());
    EXPECT_EQ(editor->history().count(), 1u);
}

TEST(EditorCommands, CancellingACropChangesNothingButTheCheckpoint) {
    const auto editor = showEditor();
    const Bitmap32 picture = test::MakePhotoLike(200, 120);
    editor->loadNewPicture(picture);
    editor->actCropImageExecute();
    editor->btnCropCancelClick();
    EXPECT_FALSE(editor->cropMode());
    EXPECT_EQ(editor->rootBitmap(), picture);
    EXPECT_EQ(editor->history().count(), 1u);
}

TEST(EditorCommands, InvertTurnsTheColoursAndKeepsAlpha) {
    const auto editor = showEditor();
    editor->loadNewPicture(Bitmap32(8, 8, 0x80102030));
    editor->btnInvertClick();
    EXPECT_EQ(editor->rootBitmap().Pixel(3, 3), 0x80EFDFCFu);
    EXPECT_EQ(editor->history().count(), 1u);
}

TEST(EditorCommands, AddShadowGrowsThePictureAndDropsAShadowDownRight) {
    const auto editor = showEditor();
    const Bitmap32 picture(100, 80, 0xFFFFFFFF);
    editor->loadNewPicture(picture);
    editor->btnAddShadowClick();
    const Bitmap32& shadowed = editor->rootBitmap();
    ASSERT_EQ(shadowed.Width(), 110);
    ASSERT_EQ(shadowed.Height(), 90);
    EXPECT_EQ(shadowed.Pixel(5, 5), 0xFFFFFFFFu) << "the picture at (d, d)";
    EXPECT_EQ(shadowed.Pixel(104, 84), 0xFFFFFFFFu);
    EXPECT_EQ(AlphaComponent(shadowed.Pixel(1, 1)), 0) << "no shadow up and left";
    const Color32 below = shadowed.Pixel(60, 87);
    EXPECT_GT(AlphaComponent(below), 40) << "a shadow below";
    EXPECT_LT(RedComponent(below), 40) << "a dark one";
    EXPECT_EQ(editor->history().count(), 1u);
}

TEST(EditorCommands, BigPicturesGetTheLongerShadow) {
    const auto editor = showEditor();
    editor->loadNewPicture(Bitmap32(601, 301, 0xFFFFFFFF));
    editor->btnAddShadowClick();
    EXPECT_EQ(editor->rootBitmap().Width(), 621);
    EXPECT_EQ(editor->rootBitmap().Height(), 321);
}

TEST(EditorCommands, TheGalleryAppliesAFilterWithACheckpoint) {
    const auto editor = showEditor();
    EXPECT_GT(editor->gallery()->count(), 0);
    editor->loadNewPicture(Bitmap32(20, 20, 0x80102030));
    editor->gallery()->clearSelection();
    editor->gallery()->listFiltersDblClick();
    EXPECT_EQ(editor->history().count(), 0u) << "no selection, no filter";

    editor->applyFilterFromGallery("Original Image.png");
    EXPECT_EQ(editor->history().count(), 1u);
    EXPECT_EQ(editor->rootBitmap(), Bitmap32(20, 20, 0xFF102030)) << "unchanged, alpha dropped";
    EXPECT_EQ(editor->statusText(), "Art filters-Original Image");

    editor->gallery()->setCurrentRow(0);
    editor->gallery()->listFiltersDblClick();
    EXPECT_EQ(editor->history().count(), 2u);
    EXPECT_TRUE(editor->statusText().startsWith("Art filters-"));
}

} // namespace
} // namespace ornell
