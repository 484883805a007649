/*
 * Tests an undo history that keeps object steps and picture steps in one shared order. An object
 * step stores a snapshot of the objects and swaps it with the snapshot handed in on each undo or
 * redo. A picture step stores the objects that belonged with its picture and swaps them in the
 * same way through pictureUndone and pictureRedone. The picture itself is restored by the caller.
 * Pushing any step clears the redo side. Object edits that share a join key and follow each other
 * directly fold into one step.
 */
#include "editor/ObjectHistory.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// Three snapshots of growing size, so each exchange shows which snapshot came back.
const ObjectsSnapshot kNone{};
const ObjectsSnapshot kOne{"one"};
const ObjectsSnapshot kTwo{"one", "two"};

TEST(ObjectHistory, ObjectStepsGiveTheirObjectsBackAndForth) {
    ObjectHistory steps;
    steps.pushObjects(kNone, {});
    steps.pushObjects(kOne, {});
    EXPECT_EQ(steps.undoObjects(kTwo), kOne);
    EXPECT_EQ(steps.undoObjects(kOne), kNone);
    EXPECT_FALSE(steps.canUndo());
    EXPECT_EQ(steps.redoObjects(kNone), kOne);
    EXPECT_EQ(steps.redoObjects(kOne), kTwo);
    EXPECT_FALSE(steps.canRedo());
}

TEST(ObjectHistory, PictureAndObjectStepsKeepOneOrder) {
    ObjectHistory steps;
    steps.pushPicture({});
    steps.pushObjects(kNone, {});
    // The object step was pushed after the picture step, so it is undone first and the picture
    // step only afterwards.
    EXPECT_FALSE(steps.undoIsPicture()) << "the object edit came last";
    steps.undoObjects(kOne);
    EXPECT_TRUE(steps.undoIsPicture());
    // The picture step is undone by telling the history it happened. The caller restores the
    // picture itself.
    steps.pictureUndone({});
    EXPECT_FALSE(steps.canUndo());
    EXPECT_TRUE(steps.redoIsPicture()) << "the picture was undone last";
    steps.pictureRedone({});
    EXPECT_FALSE(steps.redoIsPicture());
    EXPECT_EQ(steps.redoObjects(kNone), kOne);
}

TEST(ObjectHistory, APictureStepKeepsTheObjectsThatWentWithItsPicture) {
    ObjectHistory steps;
    steps.pushPicture(kTwo);
    // The step returns kTwo, the objects stored with it, and keeps kNone. The redo then returns
    // kNone and keeps kOne, so the next undo gives kOne back.
    EXPECT_EQ(steps.pictureUndone(kNone), kTwo);
    EXPECT_EQ(steps.pictureRedone(kOne), kNone);
    EXPECT_EQ(steps.pictureUndone(kNone), kOne);
}

TEST(ObjectHistory, AnyNewStepForgetsWhatThereWasToRedo) {
    ObjectHistory steps;
    steps.pushObjects(kNone, {});
    steps.undoObjects(kOne);
    steps.pushPicture({});
    EXPECT_FALSE(steps.canRedo());
    steps.pictureUndone({});
    steps.pushObjects(kNone, {});
    EXPECT_FALSE(steps.canRedo());
}

TEST(ObjectHistory, EditsWithOneJoinKeyInARowMakeOneStep) {
    ObjectHistory steps;
    EXPECT_TRUE(steps.pushObjects(kNone, "rotation a 1"));
    EXPECT_FALSE(steps.pushObjects(kOne, "rotation a 1"));
    EXPECT_EQ(steps.undoObjects(kTwo), kNone) << "the step keeps the objects before the run";
    EXPECT_FALSE(steps.canUndo());

    ObjectHistory apart;
    apart.pushObjects(kNone, "rotation a 1");
    apart.pushPicture({});
    // The same key no longer joins once a picture step sits between the two edits.
    EXPECT_TRUE(apart.pushObjects(kOne, "rotation a 1")) << "a picture step ends the run";
    EXPECT_TRUE(apart.pushObjects(kTwo, {})) << "edits without a key never join";
    EXPECT_TRUE(apart.pushObjects(kTwo, {}));
}

TEST(ObjectHistory, DroppedPicturesLeaveTheObjectStepsAndTheNewerPictures) {
    ObjectHistory steps;
    steps.pushPicture({});
    steps.pushObjects(kNone, {});
    steps.pushPicture({});
    steps.pushPicture({});
    steps.dropOldestPictures(2);
    ASSERT_TRUE(steps.undoIsPicture());
    steps.pictureUndone({});
    EXPECT_FALSE(steps.undoIsPicture()) << "one picture left, under the object step";
    EXPECT_EQ(steps.undoObjects(kOne), kNone);
    EXPECT_FALSE(steps.canUndo());
}

TEST(ObjectHistory, ADiscardedPictureIsTheNewestPictureEvenUnderObjectSteps) {
    ObjectHistory steps;
    steps.pushPicture({});
    steps.pushPicture({});
    steps.pushObjects(kNone, {});
    steps.removeNewestPicture();
    EXPECT_EQ(steps.undoObjects(kOne), kNone);
    ASSERT_TRUE(steps.undoIsPicture());
    steps.pictureUndone({});
    EXPECT_FALSE(steps.canUndo());
}

} // namespace
} // namespace ornell
