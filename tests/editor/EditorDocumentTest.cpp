/*
 * Tests EditorDocument on its own, without a window, with a history from testHistory. It covers
 * loading, checkpoints, undo and redo, reset, merging objects and the unsaved flag. Observed wraps
 * the document with one QSignalSpy per signal. Its take() returns and clears the four counts, so
 * each step's signals can be compared as one array. checkpoint() stores the current picture as a
 * history file, and undo reads the newest file back and deletes it.
 */
#include "ColourBlock.h"
#include "EditorTesting.h"

#include "editor/EditorDocument.h"
#include "scene/ImageObject.h"

#include "PhotoLike.h"

#include <QSignalSpy>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::markedPicture;

// A document without any window, and counters of each of its signals.
struct Observed {
    EditorDocument document{test::testHistory()};
    // The spies are declared after the document, so they connect to a fully built one.
    QSignalSpy picture{&document, &EditorDocument::pictureChanged};
    QSignalSpy original{&document, &EditorDocument::originalChanged};
    QSignalSpy history{&document, &EditorDocument::historyChanged};
    QSignalSpy objects{&document, &EditorDocument::objectsChanged};

    // The signals since the last call, as (picture, original, history, objects).
    std::array<qsizetype, 4> take() {
        // The order is picture, original, history, objects, matching the Signals arrays the tests
        // compare against.
        const std::array<qsizetype, 4> counts{picture.count(), original.count(), history.count(),
                                              objects.count()};
        for (QSignalSpy* spy : {&picture, &original, &history, &objects}) spy->clear();
        return counts;
    }
};

using Signals = std::array<qsizetype, 4>;

TEST(EditorDocument, StartsEmptyUnsavedWithNothingToUndo) {
    Observed o;
    EXPECT_TRUE(o.document.isEmpty());
    EXPECT_FALSE(o.document.hasUnsavedChanges());
    EXPECT_TRUE(o.document.history().isEmpty());
    EXPECT_FALSE(o.document.hasObjects());
    EXPECT_FALSE(o.document.undo());
    EXPECT_FALSE(o.document.mergeObjects());
    EXPECT_EQ(o.take(), (Signals{0, 0, 0, 0})) << "nothing changed, nothing said";
}

TEST(EditorDocument, UndoGivesBackEachCheckpointExactlyNewestFirst) {
    Observed o;
    // An opaque photograph, a half-transparent picture and one with a draw mode of its own:
    // each must come back bit for bit.
    Bitmap32 blended = markedPicture(9, 7, 0x40102030);
    // Draw mode and master alpha are set as well, so the test also checks that these survive the
    // history along with the pixels.
    blended.drawMode = DrawMode::Blend;
    blended.masterAlpha = 77;
    const std::vector<Bitmap32> pictures{test::MakePhotoLike(64, 48),
                                         markedPicture(30, 40, 0xFF202020), blended};
    o.document.loadNewPicture(pictures[0]);
    // Loading changes both the picture and the original, but not the history.
    EXPECT_EQ(o.take(), (Signals{1, 1, 0, 0}));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        o.document.checkpoint();
        EXPECT_EQ(o.take(), (Signals{0, 0, 1, 0})) << i;
        // The last replacement is a throwaway 5 by 5 picture, so the three checkpoints hold the
        // three listed pictures in order.
        o.document.replacePicture(i + 1 < pictures.size() ? pictures[i + 1] : Bitmap32(5, 5));
        EXPECT_EQ(o.take(), (Signals{1, 0, 0, 0})) << i;
    }
    ASSERT_EQ(o.document.history().count(), 3u);
    // The file names are taken before undoing, so each can be checked as deleted once its step is
    // used.
    const std::vector<std::string> files = o.document.history().files();
    // Undo walks newest first (index 2, then 1, then 0), each time restoring the picture and the
    // object's width and emitting picture and history changes.
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(o.document.undo());
        EXPECT_EQ(o.document.picture(), pictures[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(o.document.pictureObject().width(),
                  static_cast<float>(pictures[static_cast<std::size_t>(i)].Width()));
        EXPECT_FALSE(std::filesystem::exists(files[static_cast<std::size_t>(i)]));
        EXPECT_EQ(o.take(), (Signals{1, 0, 1, 0})) << i;
    }
    // With the history empty, undo returns false, and the first picture is both current and
    // original.
    EXPECT_FALSE(o.document.undo());
    EXPECT_EQ(o.document.picture(), pictures[0]);
    EXPECT_EQ(o.document.original(), pictures[0]);
}

TEST(EditorDocument, ResetShowsTheOriginalAndAnUndoAfterItTheNewestCheckpoint) {
    Observed o;
    const Bitmap32 original = markedPicture(30, 30, 0xFF101010);
    const Bitmap32 first = markedPicture(30, 30, 0xFF202020);
    o.document.loadNewPicture(original);
    o.document.checkpoint();
    o.document.replacePicture(first);
    o.document.checkpoint();
    o.document.replacePicture(markedPicture(30, 30, 0xFF303030));
    o.document.addObject(test::colourBlock(5, 5, 0xFFFFFF00));
    o.take();
    // Reset shows the original and removes objects but keeps both checkpoints, so the undo after
    // it returns the newest checkpoint, not the original.
    o.document.resetAll();
    EXPECT_EQ(o.document.picture(), original);
    EXPECT_FALSE(o.document.hasObjects());
    EXPECT_EQ(o.document.history().count(), 2u);
    EXPECT_EQ(o.take(), (Signals{1, 0, 0, 1}));
    ASSERT_TRUE(o.document.undo());
    EXPECT_EQ(o.document.picture(), first);
}

TEST(EditorDocument, UndoLeavesObjectsAddedAfterTheCheckpoint) {
    Observed o;
    o.document.loadNewPicture(markedPicture(30, 30, 0xFF101010));
    o.document.checkpoint();
    o.document.addObject(test::colourBlock(5, 5, 0xFFFFFF00));
    ASSERT_TRUE(o.document.undo());
    // Undo restores only the picture; an object added after the checkpoint stays.
    EXPECT_TRUE(o.document.hasObjects());
}

TEST(EditorDocument, MergeRendersObjectsBeyondThePictureIntoALargerPicture) {
    Observed o;
    o.document.loadNewPicture(Bitmap32(100, 100, 0xFF0000FF));
    o.document.addObject(test::colourBlock(200, 20, 0xFFFFFF00))->setPos(50, 10);
    // The block starts at x 50 and is 200 wide, so it ends at 250 and the picture object widens to
    // match. At y 10 with height 20, it stays within the height of 100.
    o.document.growToObjects();
    EXPECT_EQ(o.document.pictureObject().width(), 250.0f);
    EXPECT_EQ(o.document.pictureObject().height(), 100.0f);
    o.take();
    // Merging renders the objects into a 250 by 100 picture, leaves the added area transparent,
    // removes the objects and stores no checkpoint.
    ASSERT_TRUE(o.document.mergeObjects());
    EXPECT_EQ(o.take(), (Signals{1, 0, 0, 1})) << "one change of each, no checkpoint";
    const Bitmap32& merged = o.document.picture();
    ASSERT_EQ(merged.Width(), 250);
    ASSERT_EQ(merged.Height(), 100);
    EXPECT_EQ(merged.Pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(merged.Pixel(60, 15), 0xFFFFFF00u) << "the object over the picture";
    EXPECT_EQ(merged.Pixel(200, 15), 0xFFFFFF00u) << "the object beyond it";
    EXPECT_EQ(AlphaComponent(merged.Pixel(200, 50)), 0) << "the rest of the new area";
    EXPECT_FALSE(o.document.hasObjects());
    EXPECT_TRUE(o.document.history().isEmpty());
}

TEST(EditorDocument, ANewPictureKeepsTheHistoryAndAPictureFromOutsideKeepsTheOriginal) {
    Observed o;
    const Bitmap32 first = markedPicture(20, 20, 0xFF101010);
    o.document.loadNewPicture(first);
    o.document.checkpoint();
    o.document.addObject(test::colourBlock(5, 5, 0xFFFFFF00));
    o.take();

    const Bitmap32 captured(60, 20, 0xFF00FFFF);
    // A picture from outside replaces the picture and drops the objects, but keeps the original.
    o.document.setPictureFromOutside(captured);
    EXPECT_EQ(o.take(), (Signals{1, 0, 0, 1}));
    EXPECT_EQ(o.document.picture(), captured);
    EXPECT_EQ(o.document.original(), first);
    EXPECT_FALSE(o.document.hasObjects());

    const Bitmap32 opened = markedPicture(12, 8, 0xFF445566);
    // A new load resets the original and places the picture object at (5, 5). The checkpoint taken
    // before stays undoable.
    o.document.loadNewPicture(opened);
    EXPECT_EQ(o.take(), (Signals{1, 1, 0, 0}));
    EXPECT_EQ(o.document.original(), opened);
    EXPECT_EQ(o.document.pictureObject().pos(), QPointF(5, 5));
    EXPECT_EQ(o.document.history().count(), 1u) << "earlier pictures stay undoable";
    ASSERT_TRUE(o.document.undo());
    EXPECT_EQ(o.document.picture(), first);
}

TEST(EditorDocument, ADiscardedCheckpointLeavesThePictureAndItsFileGoes) {
    Observed o;
    const Bitmap32 picture = markedPicture(20, 20, 0xFF101010);
    o.document.loadNewPicture(picture);
    o.document.checkpoint();
    const std::string file = o.document.history().files().back();
    o.take();
    // Discarding drops the newest checkpoint and deletes its file, without touching the picture.
    o.document.discardCheckpoint();
    EXPECT_EQ(o.take(), (Signals{0, 0, 1, 0}));
    EXPECT_TRUE(o.document.history().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(o.document.picture(), picture);
}

TEST(EditorDocument, FailuresOfTheHistoryLeavePictureAndHistoryAsTheyWere) {
    Observed o;
    const Bitmap32 first = markedPicture(20, 20, 0xFF101010);
    const Bitmap32 second = markedPicture(20, 20, 0xFF202020);
    o.document.loadNewPicture(first);
    o.document.checkpoint();
    o.document.replacePicture(second);
    // Cutting the stored file to 30 bytes makes reading it fail: undo throws and leaves the
    // picture and history unchanged.
    std::filesystem::resize_file(o.document.history().files().back(), 30);
    o.take();
    EXPECT_THROW(o.document.undo(), std::exception) << "a damaged step";
    EXPECT_EQ(o.document.picture(), second);
    EXPECT_EQ(o.document.history().count(), 1u);

    // With the history folder removed, checkpoint throws, adds nothing and emits no signal.
    std::filesystem::remove_all(o.document.history().folder());
    EXPECT_THROW(o.document.checkpoint(), std::exception) << "no room for a new step";
    EXPECT_EQ(o.document.history().count(), 1u);
    EXPECT_EQ(o.take(), (Signals{0, 0, 0, 0}));
}

TEST(EditorDocument, EveryChangeIsUnsavedUntilSavedAndAnOpenedPictureStartsClean) {
    Observed o;
    QSignalSpy unsaved{&o.document, &EditorDocument::unsavedChangesChanged};
    const Bitmap32 picture = markedPicture(6, 5, 0xFF102030);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"replace", [&] { o.document.replacePicture(markedPicture(7, 5, 0xFF000000)); }},
        {"from outside", [&] { o.document.setPictureFromOutside(Bitmap32(3, 3, 0xFFFFFFFF)); }},
        {"add object", [&] { o.document.addObject(test::colourBlock(2, 2, 0xFFFF0000)); }},
        {"reset", [&] { o.document.resetAll(); }},
    };
    for (const auto& [name, change] : changes) {
        // Each round reloads with a file path, which starts clean. The change then sets the flag
        // with one signal, and markSaved clears it and takes the new path.
        o.document.loadNewPicture(picture, {}, QStringLiteral("/photos/a.jpg"));
        EXPECT_FALSE(o.document.hasUnsavedChanges()) << name;
        unsaved.clear();
        change();
        EXPECT_TRUE(o.document.hasUnsavedChanges()) << name;
        EXPECT_EQ(unsaved.count(), 1) << name;
        o.document.markSaved(QStringLiteral("/photos/b.png"));
        EXPECT_FALSE(o.document.hasUnsavedChanges()) << name;
        EXPECT_EQ(o.document.filePath(), QStringLiteral("/photos/b.png")) << name;
    }
    o.document.loadNewPicture(picture);
    unsaved.clear();
    // A preview, and noting an object edit with no objects, leave the document saved.
    o.document.previewPicture(Bitmap32(2, 2, 0xFF000000));
    o.document.noteObjectEdited();
    EXPECT_FALSE(o.document.hasUnsavedChanges()) << "a preview and no object: nothing to save";
    EXPECT_EQ(unsaved.count(), 0);
    EXPECT_TRUE(o.document.filePath().isEmpty()) << "a picture from no file has no path";
}

TEST(EditorDocument, UndoAndRedoWalkTheHistoryBothWaysBitExactly) {
    Observed o;
    const Bitmap32 first = test::MakePhotoLike(33, 21);
    Bitmap32 second = markedPicture(9, 7, 0x40102030);
    second.drawMode = DrawMode::Blend;
    second.masterAlpha = 77;
    const Bitmap32 third = markedPicture(12, 4, 0xFFFFFFFF);
    o.document.loadNewPicture(first);
    for (const Bitmap32& next : {second, third}) {
        o.document.checkpoint();
        o.document.replacePicture(next);
    }
    const PictureHistory& history = o.document.history();
    // Back twice, forward twice, as the editor's worker does: read one side, store the other.
    const auto back = [&] {
        // back hands undoStep the newest undo file's picture plus the current picture stored as a
        // new entry. forward does the same from the first redo file.
        Bitmap32 earlier = PictureHistory::readEntry(history.files().back());
        o.document.undoStep(std::move(earlier), {}, history.store(o.document.picture()));
    };
    const auto forward = [&] {
        Bitmap32 later = PictureHistory::readEntry(history.redoFiles().front());
        o.document.redoStep(std::move(later), {}, history.store(o.document.picture()));
    };
    back();
    EXPECT_EQ(o.document.picture(), second);
    back();
    EXPECT_EQ(o.document.picture(), first);
    EXPECT_TRUE(history.isEmpty());
    EXPECT_EQ(history.redoCount(), 2u);
    forward();
    EXPECT_EQ(o.document.picture(), second);
    forward();
    EXPECT_EQ(o.document.picture(), third);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.count(), 2u);

    back();
    // After one step back, a new checkpoint and change drop the redo side and delete its file.
    const std::string undone = history.redoFiles().front();
    o.document.checkpoint();
    o.document.replacePicture(first);
    EXPECT_FALSE(history.canRedo()) << "a new step forgets what was undone";
    EXPECT_FALSE(std::filesystem::exists(undone)) << "and its file";
}

} // namespace
} // namespace ornell
