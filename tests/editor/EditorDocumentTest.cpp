#include "ColourBlock.h"
#include "EditorWindow.h"

#include "editor/TrackScale.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"

#include <QAction>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::markedPicture;
using test::showEditor;

TEST(EditorDocument, ANewWindowHasNothingToUndoOrMerge) {
    const auto editor = showEditor();
    EXPECT_TRUE(editor->rootBitmap().Empty());
    EXPECT_FALSE(editor->actUndo->isEnabled());
    EXPECT_FALSE(editor->actMergeLayers->isEnabled());
    EXPECT_FALSE(editor->saved());
    EXPECT_EQ(editor->designer()->selected(), editor->rootImage());
}

TEST(EditorDocument, CheckpointsUndoNewestFirstAndTheFilesGo) {
    const auto editor = showEditor();
    const std::vector<Bitmap32> pictures{markedPicture(40, 30, 0xFF101010),
                                         markedPicture(30, 40, 0xFF202020),
                                         markedPicture(20, 20, 0xFF303030)};
    const Bitmap32 last = markedPicture(10, 10, 0xFF404040);
    editor->loadNewPicture(pictures[0]);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_TRUE(editor->checkpoint());
        editor->setRootBitmap(i + 1 < pictures.size() ? &pictures[i + 1] : &last);
    }
    ASSERT_EQ(editor->history().count(), 3u);
    EXPECT_TRUE(editor->actUndo->isEnabled());
    const std::vector<std::string> files = editor->history().files();
    for (int i = 2; i >= 0; --i) {
        editor->actUndoExecute();
        EXPECT_EQ(editor->rootBitmap(), pictures[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(editor->rootImage()->width(),
                  std::max(32.0f, static_cast<float>(pictures[i].Width())))
            << "the picture's size, at least 32";
        EXPECT_FALSE(std::filesystem::exists(files[static_cast<std::size_t>(i)]));
    }
    EXPECT_FALSE(editor->actUndo->isEnabled());
    editor->actUndoExecute();
    EXPECT_EQ(editor->rootBitmap(), pictures[0]);
}

TEST(EditorDocument, HistoryFilesAreRemovedWhenTheWindowCloses) {
    std::vector<std::string> files;
    {
        const auto editor = showEditor();
        editor->loadNewPicture(markedPicture(20, 20, 0xFF808080));
        ASSERT_TRUE(editor->checkpoint());
        ASSERT_TRUE(editor->checkpoint());
        files = editor->history().files();
        ASSERT_EQ(files.size(), 2u);
        EXPECT_NE(files[0], files[1]);
        for (const std::string& file : files) EXPECT_TRUE(std::filesystem::exists(file));
    }
    for (const std::string& file : files) EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(EditorDocument, AnUndoWhoseFileIsDamagedKeepsThePictureAndTheEntry) {
    const auto editor = showEditor();
    editor->loadNewPicture(markedPicture(20, 20, 0xFF808080));
    ASSERT_TRUE(editor->checkpoint());
    const Bitmap32 current = markedPicture(12, 12, 0xFF111111);
    editor->setRootBitmap(&current);
    std::filesystem::resize_file(editor->history().files().back(), 30);
    editor->actUndoExecute();
    EXPECT_EQ(editor->rootBitmap(), current);
    EXPECT_EQ(editor->history().count(), 1u);
    EXPECT_TRUE(editor->actUndo->isEnabled());
}

TEST(EditorDocument, OpaquePicturesComeBackCloseAfterTheirJpegCheckpoint) {
    const auto editor = showEditor();
    const Bitmap32 opaque(64, 48, 0xFF4080C0);
    editor->loadNewPicture(opaque);
    ASSERT_TRUE(editor->checkpoint());
    const Bitmap32 other(8, 8, 0xFF000000);
    editor->setRootBitmap(&other);
    editor->actUndoExecute();
    ASSERT_EQ(editor->rootBitmap().Width(), 64);
    const Color32 back = editor->rootBitmap().Pixel(30, 20);
    EXPECT_NEAR(RedComponent(back), 0x40, 2);
    EXPECT_NEAR(BlueComponent(back), 0xC0, 2);
    EXPECT_EQ(AlphaComponent(back), 255);
}

TEST(EditorDocument, ResetShowsTheOriginalAndAnUndoAfterItTheNewestCheckpoint) {
    const auto editor = showEditor();
    const Bitmap32 original = markedPicture(30, 30, 0xFF101010);
    const Bitmap32 first = markedPicture(30, 30, 0xFF202020);
    const Bitmap32 second = markedPicture(30, 30, 0xFF303030);
    editor->loadNewPicture(original);
    ASSERT_TRUE(editor->checkpoint());
    editor->setRootBitmap(&first);
    ASSERT_TRUE(editor->checkpoint());
    editor->setRootBitmap(&second);
    editor->rootImage()->addObject(test::colourBlock(5, 5, 0xFFFFFF00));
    editor->actResetAllExecute();
    EXPECT_EQ(editor->rootBitmap(), original);
    EXPECT_EQ(editor->rootImage()->childCount(), 0);
    EXPECT_EQ(editor->history().count(), 2u);
    editor->actUndoExecute();
    EXPECT_EQ(editor->rootBitmap(), first);
}

TEST(EditorDocument, UndoLeavesObjectsAddedAfterTheCheckpoint) {
    const auto editor = showEditor();
    editor->loadNewPicture(markedPicture(30, 30, 0xFF101010));
    ASSERT_TRUE(editor->checkpoint());
    editor->rootImage()->addObject(test::colourBlock(5, 5, 0xFFFFFF00));
    editor->actUndoExecute();
    EXPECT_EQ(editor->rootImage()->childCount(), 1);
}

TEST(EditorDocument, MergeGrowsThePictureToCoverItsObjects) {
    const auto editor = showEditor();
    editor->loadNewPicture(Bitmap32(100, 100, 0xFF0000FF));
    SceneObject* sticker = editor->rootImage()->addObject(test::colourBlock(200, 20, 0xFFFFFF00));
    sticker->setPos(50, 10);
    editor->arrange();
    EXPECT_EQ(editor->rootImage()->width(), 250.0f);
    EXPECT_EQ(editor->rootImage()->height(), 100.0f);
    editor->designer()->select(sticker);
    ASSERT_TRUE(editor->actMergeLayers->isEnabled());
    editor->actMergeLayersExecute();
    const Bitmap32& merged = editor->rootBitmap();
    ASSERT_EQ(merged.Width(), 250);
    ASSERT_EQ(merged.Height(), 100);
    EXPECT_EQ(merged.Pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(merged.Pixel(60, 15), 0xFFFFFF00u) << "the object over the picture";
    EXPECT_EQ(merged.Pixel(200, 15), 0xFFFFFF00u) << "the object beyond it";
    EXPECT_EQ(AlphaComponent(merged.Pixel(200, 50)), 0) << "the rest of the new area";
    EXPECT_EQ(editor->rootImage()->childCount(), 0);
    EXPECT_FALSE(editor->actMergeLayers->isEnabled());
    EXPECT_EQ(editor->history().count(), 0u) << "a merge is no checkpoint";
    EXPECT_EQ(editor->designer()->selected(), editor->rootImage());
}

TEST(EditorDocument, ACheckpointWithoutAPictureMergesTheObjectsAndRecordsNothing) {
    const auto editor = showEditor();
    editor->rootImage()->addObject(test::colourBlock(20, 10, 0xFF00FF00))->setPos(5, 5);
    EXPECT_TRUE(editor->checkpoint());
    EXPECT_EQ(editor->history().count(), 0u);
    ASSERT_FALSE(editor->rootBitmap().Empty());
    EXPECT_EQ(editor->rootBitmap().Pixel(10, 10), 0xFF00FF00u);
}

TEST(EditorDocument, FitToPageZoomsOutAndCentresAWidePicture) {
    const auto editor = showEditor();
    const float pageWidth = editor->designer()->page()->width();
    ASSERT_GT(pageWidth, 100);
    editor->loadNewPicture(Bitmap32(static_cast<int>(pageWidth * 4), 50, 0xFF000000));
    editor->fitToPage();
    EXPECT_FLOAT_EQ(editor->zoom(), 0.5);
    EXPECT_LT(editor->rootImage()->x(), 0);
    editor->btnZoomInClick();
    EXPECT_FLOAT_EQ(editor->zoom(), 0.6);
}

TEST(EditorDocument, SettingThePictureFromOutsideKeepsOriginalAndHistory) {
    const auto editor = showEditor();
    const Bitmap32 original = markedPicture(30, 30, 0xFF101010);
    editor->loadNewPicture(original);
    ASSERT_TRUE(editor->checkpoint());
    editor->rootImage()->addObject(test::colourBlock(5, 5, 0xFFFFFF00));
    const Bitmap32 captured(60, 20, 0xFF00FFFF);
    editor->setRootBitmap(&captured);
    EXPECT_EQ(editor->rootBitmap(), captured);
    EXPECT_EQ(editor->originalPicture(), original);
    EXPECT_EQ(editor->history().count(), 1u);
    EXPECT_EQ(editor->rootImage()->childCount(), 0);
    EXPECT_EQ(editor->designer()->selected(), editor->rootImage());
    EXPECT_DOUBLE_EQ(editor->rootImage()->x(), (editor->designer()->page()->width() - 60) / 2);
}

} // namespace
} // namespace ornell
