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

using test::MarkedPicture;
using test::ShowEditor;

TEST(EditorDocument, ANewWindowHasNothingToUndoOrMerge) {
    const auto editor = ShowEditor();
    EXPECT_TRUE(editor->RootBitmap().Empty());
    EXPECT_FALSE(editor->actUndo->isEnabled());
    EXPECT_FALSE(editor->actMergeLayers->isEnabled());
    EXPECT_FALSE(editor->Saved());
    EXPECT_EQ(editor->Designer()->Selected(), editor->RootImage());
}

TEST(EditorDocument, CheckpointsUndoNewestFirstAndTheFilesGo) {
    const auto editor = ShowEditor();
    const std::vector<Bitmap32> pictures{MarkedPicture(40, 30, 0xFF101010),
                                         MarkedPicture(30, 40, 0xFF202020),
                                         MarkedPicture(20, 20, 0xFF303030)};
    const Bitmap32 last = MarkedPicture(10, 10, 0xFF404040);
    editor->LoadNewPicture(pictures[0]);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_TRUE(editor->Checkpoint());
        editor->SetRootBitmap(i + 1 < pictures.size() ? &pictures[i + 1] : &last);
    }
    ASSERT_EQ(editor->history().Count(), 3u);
    EXPECT_TRUE(editor->actUndo->isEnabled());
    const std::vector<std::string> files = editor->history().Files();
    for (int i = 2; i >= 0; --i) {
        editor->ActUndoExecute();
        EXPECT_EQ(editor->RootBitmap(), pictures[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(editor->RootImage()->Width(),
                  std::max(32.0f, static_cast<float>(pictures[i].Width())))
            << "the picture's size, at least 32";
        EXPECT_FALSE(std::filesystem::exists(files[static_cast<std::size_t>(i)]));
    }
    EXPECT_FALSE(editor->actUndo->isEnabled());
    editor->ActUndoExecute();
    EXPECT_EQ(editor->RootBitmap(), pictures[0]);
}

TEST(EditorDocument, HistoryFilesAreRemovedWhenTheWindowCloses) {
    std::vector<std::string> files;
    {
        const auto editor = ShowEditor();
        editor->LoadNewPicture(MarkedPicture(20, 20, 0xFF808080));
        ASSERT_TRUE(editor->Checkpoint());
        ASSERT_TRUE(editor->Checkpoint());
        files = editor->history().Files();
        ASSERT_EQ(files.size(), 2u);
        EXPECT_NE(files[0], files[1]);
        for (const std::string& file : files) EXPECT_TRUE(std::filesystem::exists(file));
    }
    for (const std::string& file : files) EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(EditorDocument, AnUndoWhoseFileIsDamagedKeepsThePictureAndTheEntry) {
    const auto editor = ShowEditor();
    editor->LoadNewPicture(MarkedPicture(20, 20, 0xFF808080));
    ASSERT_TRUE(editor->Checkpoint());
    const Bitmap32 current = MarkedPicture(12, 12, 0xFF111111);
    editor->SetRootBitmap(&current);
    std::filesystem::resize_file(editor->history().Files().back(), 30);
    editor->ActUndoExecute();
    EXPECT_EQ(editor->RootBitmap(), current);
    EXPECT_EQ(editor->history().Count(), 1u);
    EXPECT_TRUE(editor->actUndo->isEnabled());
}

TEST(EditorDocument, OpaquePicturesComeBackCloseAfterTheirJpegCheckpoint) {
    const auto editor = ShowEditor();
    const Bitmap32 opaque(64, 48, 0xFF4080C0);
    editor->LoadNewPicture(opaque);
    ASSERT_TRUE(editor->Checkpoint());
    const Bitmap32 other(8, 8, 0xFF000000);
    editor->SetRootBitmap(&other);
    editor->ActUndoExecute();
    ASSERT_EQ(editor->RootBitmap().Width(), 64);
    const Color32 back = editor->RootBitmap().Pixel(30, 20);
    EXPECT_NEAR(RedComponent(back), 0x40, 2);
    EXPECT_NEAR(BlueComponent(back), 0xC0, 2);
    EXPECT_EQ(AlphaComponent(back), 255);
}

TEST(EditorDocument, ResetShowsTheOriginalAndAnUndoAfterItTheNewestCheckpoint) {
    const auto editor = ShowEditor();
    const Bitmap32 original = MarkedPicture(30, 30, 0xFF101010);
    const Bitmap32 first = MarkedPicture(30, 30, 0xFF202020);
    const Bitmap32 second = MarkedPicture(30, 30, 0xFF303030);
    editor->LoadNewPicture(original);
    ASSERT_TRUE(editor->Checkpoint());
    editor->SetRootBitmap(&first);
    ASSERT_TRUE(editor->Checkpoint());
    editor->SetRootBitmap(&second);
    editor->RootImage()->AddObject(test::ColourBlock(5, 5, 0xFFFFFF00));
    editor->ActResetAllExecute();
    EXPECT_EQ(editor->RootBitmap(), original);
    EXPECT_EQ(editor->RootImage()->ChildCount(), 0);
    EXPECT_EQ(editor->history().Count(), 2u);
    editor->ActUndoExecute();
    EXPECT_EQ(editor->RootBitmap(), first);
}

TEST(EditorDocument, UndoLeavesObjectsAddedAfterTheCheckpoint) {
    const auto editor = ShowEditor();
    editor->LoadNewPicture(MarkedPicture(30, 30, 0xFF101010));
    ASSERT_TRUE(editor->Checkpoint());
    editor->RootImage()->AddObject(test::ColourBlock(5, 5, 0xFFFFFF00));
    editor->ActUndoExecute();
    EXPECT_EQ(editor->RootImage()->ChildCount(), 1);
}

TEST(EditorDocument, MergeGrowsThePictureToCoverItsObjects) {
    const auto editor = ShowEditor();
    editor->LoadNewPicture(Bitmap32(100, 100, 0xFF0000FF));
    SceneObject* sticker = editor->RootImage()->AddObject(test::ColourBlock(200, 20, 0xFFFFFF00));
    sticker->setPos(50, 10);
    editor->Arrange();
    EXPECT_EQ(editor->RootImage()->Width(), 250.0f);
    EXPECT_EQ(editor->RootImage()->Height(), 100.0f);
    editor->Designer()->Select(sticker);
    ASSERT_TRUE(editor->actMergeLayers->isEnabled());
    editor->ActMergeLayersExecute();
    const Bitmap32& merged = editor->RootBitmap();
    ASSERT_EQ(merged.Width(), 250);
    ASSERT_EQ(merged.Height(), 100);
    EXPECT_EQ(merged.Pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(merged.Pixel(60, 15), 0xFFFFFF00u) << "the object over the picture";
    EXPECT_EQ(merged.Pixel(200, 15), 0xFFFFFF00u) << "the object beyond it";
    EXPECT_EQ(AlphaComponent(merged.Pixel(200, 50)), 0) << "the rest of the new area";
    EXPECT_EQ(editor->RootImage()->ChildCount(), 0);
    EXPECT_FALSE(editor->actMergeLayers->isEnabled());
    EXPECT_EQ(editor->history().Count(), 0u) << "a merge is no checkpoint";
    EXPECT_EQ(editor->Designer()->Selected(), editor->RootImage());
}

TEST(EditorDocument, ACheckpointWithoutAPictureMergesTheObjectsAndRecordsNothing) {
    const auto editor = ShowEditor();
    editor->RootImage()->AddObject(test::ColourBlock(20, 10, 0xFF00FF00))->setPos(5, 5);
    EXPECT_TRUE(editor->Checkpoint());
    EXPECT_EQ(editor->history().Count(), 0u);
    ASSERT_FALSE(editor->RootBitmap().Empty());
    EXPECT_EQ(editor->RootBitmap().Pixel(10, 10), 0xFF00FF00u);
}

TEST(EditorDocument, FitToPageZoomsOutAndCentresAWidePicture) {
    const auto editor = ShowEditor();
    const float pageWidth = editor->Designer()->Page()->Width();
    ASSERT_GT(pageWidth, 100);
    editor->LoadNewPicture(Bitmap32(static_cast<int>(pageWidth * 4), 50, 0xFF000000));
    editor->FitToPage();
    EXPECT_FLOAT_EQ(editor->Zoom(), 0.5);
    EXPECT_LT(editor->RootImage()->x(), 0);
    editor->btnZoomInClick();
    EXPECT_FLOAT_EQ(editor->Zoom(), 0.6);
}

TEST(EditorDocument, SettingThePictureFromOutsideKeepsOriginalAndHistory) {
    const auto editor = ShowEditor();
    const Bitmap32 original = MarkedPicture(30, 30, 0xFF101010);
    editor->LoadNewPicture(original);
    ASSERT_TRUE(editor->Checkpoint());
    editor->RootImage()->AddObject(test::ColourBlock(5, 5, 0xFFFFFF00));
    const Bitmap32 captured(60, 20, 0xFF00FFFF);
    editor->SetRootBitmap(&captured);
    EXPECT_EQ(editor->RootBitmap(), captured);
    EXPECT_EQ(editor->OriginalPicture(), original);
    EXPECT_EQ(editor->history().Count(), 1u);
    EXPECT_EQ(editor->RootImage()->ChildCount(), 0);
    EXPECT_EQ(editor->Designer()->Selected(), editor->RootImage());
    EXPECT_DOUBLE_EQ(editor->RootImage()->x(), (editor->Designer()->Page()->Width() - 60) / 2);
}

} // namespace
} // namespace ornell
