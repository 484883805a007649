/*
 * Drives the editor's undo and redo of object edits (adding, moving, deleting, property changes,
 * turns and mirrors) mixed with picture edits, always through the window's own commands and
 * signals. Each test checks the scene's children, the selection, the picture and the state of the
 * undo and redo actions after each step. Picture steps run as background work, so the test waits
 * for that work before reading the picture. Object steps take effect at once.
 */
#include "ObjectTesting.h"

#include "editor/ObjectPropertyBar.h"
#include "scene/SceneText.h"
#include "scene/ShapeObject.h"

#include <QSlider>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::editorWithPicture;
using test::topObject;

// Number of objects placed on the picture object.
int childCount(const EditorWindow& editor) {
    return editor.document().pictureObject().childCount();
}

TEST(ObjectUndo, UndoAndRedoOfAnAdd) {
    const auto editor = editorWithPicture(60, 40);
    editor->addShape(AddedShape::Text);
    // The object's written text serves as its full state, so the redo can be compared with the
    // object as it was added.
    const QString added = writeObjectText(*topObject(*editor));
    ASSERT_TRUE(editor->undoAction()->isEnabled());
    editor->undo();
    EXPECT_EQ(childCount(*editor), 0);
    // Once the object is gone, the selection falls back to the picture object.
    EXPECT_EQ(editor->designView().selected(), &editor->document().pictureObject());
    ASSERT_TRUE(editor->redoAction()->isEnabled());
    editor->redo();
    ASSERT_EQ(childCount(*editor), 1);
    EXPECT_EQ(writeObjectText(*topObject(*editor)), added);
    EXPECT_FALSE(editor->redoAction()->isEnabled());
}

// Undo takes back the newest edit, of an object or of the picture, in one order.
TEST(ObjectUndo, UndoAfterDeletingATextBringsTheTextBackBeforeAnyPicture) {
    const auto editor = editorWithPicture(60, 40);
    const Bitmap32 original = editor->document().picture();
    editor->invert();
    // The inversion runs as background work, so the picture is read only after the work is done.
    test::waitForWork(*editor);
    const Bitmap32 inverted = editor->document().picture();
    ASSERT_NE(inverted, original);
    // addShapeAt adds the shape and then moves it with an edit signal, which makes two object
    // steps. With the delete there are three, matching the three undos below.
    SceneObject* text = test::addShapeAt(*editor, AddedShape::Text, {3, 4});
    const QString kept = writeObjectText(*text);
    editor->designView().select(text);
    editor->deleteObjectAction()->trigger();
    ASSERT_EQ(childCount(*editor), 0);

    editor->undo();
    ASSERT_EQ(childCount(*editor), 1) << "the text is back";
    EXPECT_EQ(writeObjectText(*topObject(*editor)), kept);
    EXPECT_EQ(editor->designView().selected(), &editor->document().pictureObject());
    EXPECT_EQ(editor->document().picture(), inverted) << "the picture stays";
    editor->undo(); // the move
    editor->undo(); // the add
    EXPECT_EQ(childCount(*editor), 0);
    EXPECT_EQ(editor->document().picture(), inverted);
    // The fourth undo reaches the inversion, a picture step, which finishes in the background.
    editor->undo();
    test::waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), original);
    EXPECT_FALSE(editor->undoAction()->isEnabled());

    editor->redo();
    test::waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), inverted);
    // Three redos: the add, the move and the delete, in that order.
    for (int i = 0; i < 3; ++i) editor->redo();
    EXPECT_EQ(childCount(*editor), 0) << "redone up to the delete";
    EXPECT_FALSE(editor->redoAction()->isEnabled());
}

TEST(ObjectUndo, AMoveOnTheSurfaceIsOneStep) {
    const auto editor = editorWithPicture(60, 40);
    SceneObject* line = test::addShapeAt(*editor, AddedShape::Line, {1, 2});
    editor->designView().select(line);
    line->setPos(30, 40);
    emit editor->designView().objectEdited(line);
    editor->undo();
    EXPECT_EQ(topObject(*editor)->pos(), QPointF(1, 2));
    EXPECT_EQ(editor->designView().selected(), topObject(*editor)) << "still selected";
    editor->redo();
    EXPECT_EQ(topObject(*editor)->pos(), QPointF(30, 40));
}

TEST(ObjectUndo, ASliderRunIsOneStepAndAnotherControlStartsAnother) {
    const auto editor = editorWithPicture(60, 40);
    test::addShapeAt(*editor, AddedShape::Rectangle, {});
    QSlider* thickness = editor->propertyBar().thickness();
    for (int value : {6, 7, 8, 9}) thickness->setValue(value);
    // A different control starts a new step, so the first undo takes back only the rotation.
    editor->propertyBar().rotation()->setValue(45);
    const auto shape = [&editor] { return dynamic_cast<ShapeObject*>(topObject(*editor)); };
    EXPECT_EQ(shape()->outlineThickness(), 9);
    editor->undo();
    EXPECT_EQ(shape()->rotation(), 0);
    EXPECT_EQ(shape()->outlineThickness(), 9);
    // The bar reflects the object after the undo. Thickness is untouched by that undo, so the
    // slider still reads 9.
    EXPECT_EQ(thickness->value(), 9) << "the bar shows the object as it is now";
    editor->undo();
    EXPECT_EQ(shape()->outlineThickness(), 5) << "the whole run at once";
    editor->redo();
    EXPECT_EQ(shape()->outlineThickness(), 9);
}

// Turning or mirroring a selected object edits the object, not the picture: each is one
// object step of its own.
TEST(ObjectUndo, TurnsAndMirrorsOfAnObjectAreStepsOfTheirOwn) {
    const auto editor = editorWithPicture(60, 40);
    const Bitmap32 picture = editor->document().picture();
    SceneObject* line = test::addShapeAt(*editor, AddedShape::Line, {5, 5});
    const double width = line->width();
    editor->rotateRight();
    // The mirror shows as a negated width. The turn and the mirror are two separate steps, undone
    // here one at a time.
    editor->flipHorizontal();
    EXPECT_EQ(line->rotation(), 90);
    EXPECT_EQ(line->width(), -width);
    editor->undo();
    EXPECT_EQ(topObject(*editor)->width(), width) << "the mirror alone is taken back";
    EXPECT_EQ(topObject(*editor)->rotation(), 90);
    editor->undo();
    EXPECT_EQ(topObject(*editor)->rotation(), 0);
    // After both undos the picture is unchanged, because neither command touched it.
    EXPECT_EQ(editor->document().picture(), picture);
}

TEST(ObjectUndo, UnchangedObjectsMakeNoStep) {
    const auto editor = editorWithPicture(60, 40);
    ASSERT_FALSE(editor->undoAction()->isEnabled());
    // An edit signal for the picture object with nothing changed, followed by bringToFront with no
    // object to move, must leave no undo step and no unsaved change.
    emit editor->designView().objectEdited(&editor->document().pictureObject());
    editor->bringToFront();
    EXPECT_FALSE(editor->undoAction()->isEnabled());
    EXPECT_FALSE(editor->document().hasUnsavedChanges());
}

} // namespace
} // namespace ornell
