/*
 * Exercises the editor's object clipboard through its actions and direct calls: copy, paste,
 * duplicate and paste as object, and how the system clipboard's contents decide what a paste does.
 * Each test builds an editor over a plain picture, adds shapes with test::addShapeAt, and then
 * reads the picture object's children or the QApplication clipboard. A paste that replaces the
 * whole picture runs as background work, so those tests call test::waitForWork before checking. A
 * modal question is answered in advance with test::OnNextModal.
 */
#include "ObjectTesting.h"

#include "editor/ObjectClipboard.h"
#include "rasterqt/BitmapImage.h"
#include "scene/SceneRender.h"
#include "scene/SceneText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::editorWithPicture;
using test::topObject;

TEST(ObjectClipboard, EveryPasteOfACopyLandsBesideTheOriginalAndIsSelected) {
    const auto editor = editorWithPicture(100, 100);
    SceneObject* rectangle = test::addShapeAt(*editor, AddedShape::Rectangle, {10, 20});
    editor->copyAction()->trigger();
    editor->pasteAction()->trigger();
    editor->pasteAction()->trigger();
    const ImageObject& picture = editor->document().pictureObject();
    ASSERT_EQ(picture.childCount(), 3);
    EXPECT_EQ(picture.child(0), rectangle);
    EXPECT_EQ(rectangle->pos(), QPointF(10, 20));
    for (int i : {1, 2}) {
        // Each copy lands at the original's position plus its size, so both pastes share one spot:
        // 10 + 200 and 20 + 80 for the 200 × 80 rectangle at (10, 20).
        EXPECT_EQ(picture.child(i)->pos(), QPointF(210, 100));
        EXPECT_EQ(picture.child(i)->kind(), "rectangle");
    }
    // Copies of one object still get distinct names.
    EXPECT_NE(picture.child(1)->name(), picture.child(2)->name());
    // The selection follows the most recent paste.
    EXPECT_EQ(editor->designView().selected(), picture.child(2));

    editor->designView().select(rectangle);
    editor->duplicateAction()->trigger();
    // Duplicating the original places the new fourth child at the same offset spot as the pastes,
    // and that child is the top object.
    EXPECT_EQ(picture.childCount(), 4);
    EXPECT_EQ(topObject(*editor)->pos(), QPointF(210, 100));
}

TEST(ObjectClipboard, ACopyCarriesOurTypeAndAPictureAndPastesIntoAnotherEditor) {
    const auto editor = editorWithPicture(100, 100);
    SceneObject* ellipse = test::addShapeAt(*editor, AddedShape::Ellipse, {5, 5});
    // Copies whatever is selected, which is the ellipse just added.
    editor->copyObject();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(kObjectMimeType));
    // The object's own format carries exactly the text writeObjectText produces.
    EXPECT_EQ(QString::fromUtf8(data->data(kObjectMimeType)), writeObjectText(*ellipse));
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    // The PNG has the ellipse's 200 × 70 size, not the picture's.
    EXPECT_EQ(png.size(), QSize(200, 70)) << "other programs get a picture of the object";

    const auto other = editorWithPicture(50, 50);
    other->pasteObject();
    ASSERT_EQ(other->document().pictureObject().childCount(), 1);
    EXPECT_EQ(topObject(*other)->kind(), "ellipse");
    // 5 + 200 and 5 + 70: the offset comes from the copied object, not from the target's 50 × 50
    // picture.
    EXPECT_EQ(topObject(*other)->pos(), QPointF(205, 75));
    EXPECT_EQ(renderObject(*topObject(*other), false), renderObject(*ellipse, false));
}

TEST(ObjectClipboard, TextOrABrokenObjectPastesNothing) {
    const auto editor = editorWithPicture(40, 30);
    const Bitmap32 before = editor->document().picture();
    // Plain text is ignored even when it reads like an object.
    QApplication::clipboard()->setText(QStringLiteral("{\"kind\": \"rectangle\"}"));
    editor->pasteObject();
    putObjectOnClipboard(QStringLiteral("{\"kind\": \"no such kind\"}"), {});
    editor->pasteObject();
    putObjectOnClipboard(QStringLiteral("not an object {"), {});
    editor->pasteObject();
    // Pasting the last broken object as an object adds nothing either.
    editor->pasteAsObject();
    EXPECT_FALSE(editor->document().hasObjects());
    EXPECT_EQ(editor->document().picture(), before);
    // No background work was left running by any of the failed pastes.
    EXPECT_FALSE(editor->isBusy());
}

TEST(ObjectClipboard, ThePictureIsCopiedWithItsObjectsAndPastesAsANewPicture) {
    const auto editor = editorWithPicture(100, 80);
    test::addShapeAt(*editor, AddedShape::Rectangle, {10, 10});
    editor->arrange();
    const Bitmap32 rendered = editor->document().render();
    editor->designView().select(&editor->document().pictureObject());
    editor->copyObject();
    // With the picture selected, copy puts only an image on the clipboard, not the object format.
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(kObjectMimeType));
    EXPECT_EQ(FromQImage(QApplication::clipboard()->image()), rendered);

    // The objects are unsaved changes: the user is asked first.
    test::OnNextModal discard([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Anything other than a message box is recorded as a failure and closed, so the paste
        // cannot wait on it.
        if (!box) {
            ADD_FAILURE() << "no question";
            modal->close();
            return;
        }
        box->button(QMessageBox::Discard)->click();
    });
    // An image without the object format replaces the picture instead of adding an object.
    editor->pasteAction()->trigger();
    test::waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), rendered);
    EXPECT_FALSE(editor->document().hasObjects());
    // The pasted image also becomes the document's original.
    EXPECT_EQ(editor->document().original(), rendered);
}

TEST(ObjectClipboard, AnotherProgramsPictureIsANewPictureOrWithShiftAnImageObject) {
    const auto editor = editorWithPicture(40, 30);
    const Bitmap32 foreign = test::markedPicture(24, 16, 0xFF808000);
    QApplication::clipboard()->setImage(ToQImage(foreign));
    editor->pasteAsObjectAction()->trigger();
    const auto* image = dynamic_cast<const ImageObject*>(topObject(*editor));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->bitmap(), foreign);
    EXPECT_EQ(QSizeF(image->width(), image->height()), QSizeF(24, 16));
    // Placed at (50, 50) at its own size even though the picture is only 40 × 30.
    EXPECT_EQ(image->pos(), QPointF(50, 50));

    // With the document marked saved, the replacement below needs no discard question.
    editor->document().markSaved(editor->document().filePath());
    editor->pasteObject();
    test::waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), foreign);
    EXPECT_FALSE(editor->document().hasObjects());

    // The picture that went comes back with its objects, and goes again with them.
    editor->undo();
    test::waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), Bitmap32(40, 30, 0xFF336699));
    ASSERT_EQ(editor->document().pictureObject().childCount(), 1);
    EXPECT_EQ(dynamic_cast<const ImageObject&>(*topObject(*editor)).bitmap(), foreign);
    editor->redo();
    test::waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), foreign);
    EXPECT_FALSE(editor->document().hasObjects());
}

} // namespace
} // namespace ornell
