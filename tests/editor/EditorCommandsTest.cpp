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

using test::MarkedPicture;
using test::ShowEditor;

TEST(EditorCommands, RotatingThePictureTurnsItWithACheckpoint) {
    const auto editor = ShowEditor();
    const Bitmap32 picture = MarkedPicture(30, 20, 0xFF808080);
    editor->LoadNewPicture(picture);
    editor->Designer()->Select(editor->RootImage());
    editor->btnRotateRightClick();
    EXPECT_EQ(editor->RootBitmap(), RotateQuarterTurn(picture, true));
    EXPECT_EQ(editor->RootImage()->Width(), 20.0f);
    editor->btnRotateLeftClick();
    EXPECT_EQ(editor->RootBitmap(), picture);
    EXPECT_EQ(editor->history().Count(), 2u);

    editor->Designer()->ClearSelection();
    editor->btnRotateRightClick();
    EXPECT_EQ(editor->RootBitmap(), picture) << "nothing selected, nothing turns";
}

TEST(EditorCommands, RotatingAnObjectFourTimesLeavesItAndTheHistoryAsTheyWere) {
    const auto editor = ShowEditor();
    editor->LoadNewPicture(MarkedPicture(30, 20, 0xFF808080));
    auto sticker = std::make_unique<ImageObject>();
    sticker->SetSize(10, 10);
    sticker->setRotation(15);
    SceneObject* object = editor->RootImage()->AddObject(std::move(sticker));
    editor->Designer()->Select(object);
    editor->btnRotateRightClick();
    EXPECT_DOUBLE_EQ(object->rotation(), 105);
    for (int i = 0; i < 3; ++i) editor->btnRotateRightClick();
    EXPECT_DOUBLE_EQ(std::fmod(object->rotation(), 360), 15);
    EXPECT_EQ(editor->history().Count(), 0u);
}

TEST(EditorCommands, FlippingMirrorsThePictureOrTheSelectedObject) {
    const auto editor = ShowEditor();
    const Bitmap32 picture = MarkedPicture(30, 20, 0xFF808080);
    editor->LoadNewPicture(picture);
    editor->Designer()->Select(editor->RootImage());
    editor->btnFlipHorizontalClick();
    EXPECT_EQ(editor->RootBitmap().Pixel(29, 0), 0xFFFF0000u);
    editor->btnFlipVerticalClick();
    EXPECT_EQ(editor->RootBitmap().Pixel(29, 19), 0xFFFF0000u);
    EXPECT_EQ(editor->history().Count(), 2u);

    auto sticker = std::make_unique<ImageObject>();
    sticker->SetSize(10, 6);
    SceneObject* object = editor->RootImage()->AddObject(std::move(sticker));
    object->setPos(3, 4);
    editor->Designer()->Select(object);
    editor->btnFlipVerticalClick();
    EXPECT_EQ(object->Height(), -6.0f);
    EXPECT_EQ(object->pos(), QPointF(3, 4));
    EXPECT_EQ(editor->history().Count(), 2u);
}

TEST(EditorCommands, CropAtTheFirstFrameKeepsTheTopLeftQuarterWithTwoCheckpoints) {
    const auto editor = ShowEditor();
    const Bitmap32 picture = test::MakePhotoLike(200, 120);
    editor->LoadNewPicture(picture);
    editor->ActCropImageExecute();
    ASSERT_TRUE(editor->CropMode());
    ASSERT_NE(editor->cropFrame(), nullptr);
    EXPECT_FALSE(editor->Designer()->DesignMode());
    EXPECT_FALSE(editor->actUndo->isEnabled());
    for (QAction* menu : editor->menuBar()->actions()) EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(editor->cropFrame()->FrameRect(),
              QRectF(editor->RootImage()->pos(), QSizeF(100, 60)));

    editor->btnCropNowClick();
    EXPECT_FALSE(editor->CropMode());
    EXPECT_EQ(editor->cropFrame(), nullptr);
    EXPECT_TRUE(editor->Designer()->DesignMode());
    ASSERT_EQ(editor->RootBitmap().Width(), 100);
    ASSERT_EQ(editor->RootBitmap().Height(), 60);
    for (const auto& [x, y] : {std::pair{0, 0}, {99, 59}, {41, 17}})
        EXPECT_EQ(editor->RootBitmap().Pixel(x, y), picture.Pixel(x, y));
    EXPECT_EQ(editor->history().Count(), 2u);
    for (QAction* menu : editor->menuBar()->actions()) EXPECT_TRUE(menu->isEnabled());
}

TEST(EditorCommands, CropOfANarrowPictureOnlyMakesTheCheckpoint) {
    const auto editor = ShowEditor();
    editor->LoadNewPicture(Bitmap32(10, 200, 0xFF808080));
    editor->ActCropImageExecute();
    EXPECT_FALSE(editor->CropMode());
    EXPECT_EQ(editor->history().Count(), 1u);
}

TEST(EditorCommands, CancellingACropChangesNothingButTheCheckpoint) {
    const auto editor = ShowEditor();
    const Bitmap32 picture = test::MakePhotoLike(200, 120);
    editor->LoadNewPicture(picture);
    editor->ActCropImageExecute();
    editor->btnCropCancelClick();
    EXPECT_FALSE(editor->CropMode());
    EXPECT_EQ(editor->RootBitmap(), picture);
    EXPECT_EQ(editor->history().Count(), 1u);
}

TEST(EditorCommands, InvertTurnsTheColoursAndKeepsAlpha) {
    const auto editor = ShowEditor();
    editor->LoadNewPicture(Bitmap32(8, 8, 0x80102030));
    editor->btnInvertClick();
    EXPECT_EQ(editor->RootBitmap().Pixel(3, 3), 0x80EFDFCFu);
    EXPECT_EQ(editor->history().Count(), 1u);
}

TEST(EditorCommands, AddShadowGrowsThePictureAndDropsAShadowDownRight) {
    const auto editor = ShowEditor();
    const Bitmap32 picture(100, 80, 0xFFFFFFFF);
    editor->LoadNewPicture(picture);
    editor->btnAddShadowClick();
    const Bitmap32& shadowed = editor->RootBitmap();
    ASSERT_EQ(shadowed.Width(), 110);
    ASSERT_EQ(shadowed.Height(), 90);
    EXPECT_EQ(shadowed.Pixel(5, 5), 0xFFFFFFFFu) << "the picture at (d, d)";
    EXPECT_EQ(shadowed.Pixel(104, 84), 0xFFFFFFFFu);
    EXPECT_EQ(AlphaComponent(shadowed.Pixel(1, 1)), 0) << "no shadow up and left";
    const Color32 below = shadowed.Pixel(60, 87);
    EXPECT_GT(AlphaComponent(below), 40) << "a shadow below";
    EXPECT_LT(RedComponent(below), 40) << "a dark one";
    EXPECT_EQ(editor->history().Count(), 1u);
}

TEST(EditorCommands, BigPicturesGetTheLongerShadow) {
    const auto editor = ShowEditor();
    editor->LoadNewPicture(Bitmap32(601, 301, 0xFFFFFFFF));
    editor->btnAddShadowClick();
    EXPECT_EQ(editor->RootBitmap().Width(), 621);
    EXPECT_EQ(editor->RootBitmap().Height(), 321);
}

TEST(EditorCommands, TheGalleryAppliesAFilterWithACheckpoint) {
    const auto editor = ShowEditor();
    EXPECT_GT(editor->Gallery()->count(), 0);
    editor->LoadNewPicture(Bitmap32(20, 20, 0x80102030));
    editor->Gallery()->clearSelection();
    editor->Gallery()->listFiltersDblClick();
    EXPECT_EQ(editor->history().Count(), 0u) << "no selection, no filter";

    editor->ApplyFilterFromGallery("Original Image.png");
    EXPECT_EQ(editor->history().Count(), 1u);
    EXPECT_EQ(editor->RootBitmap(), Bitmap32(20, 20, 0xFF102030)) << "unchanged, alpha dropped";
    EXPECT_EQ(editor->StatusText(), "Art filters-Original Image");

    editor->Gallery()->setCurrentRow(0);
    editor->Gallery()->listFiltersDblClick();
    EXPECT_EQ(editor->history().Count(), 2u);
    EXPECT_TRUE(editor->StatusText().startsWith("Art filters-"));
}

} // namespace
} // namespace ornell
