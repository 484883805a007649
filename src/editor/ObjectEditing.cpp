// Editing overlay objects as wholes: the clipboard, duplicate, delete, z-order, object undo,
// the context menu and the dialogs a double-click opens.
#include "editor/EditorWindow.h"

#include "dialogs/ObjectDialogs.h"
#include "dialogs/ShapePropertyDialog.h"
#include "dialogs/TextDialog.h"
#include "editor/EditorDocument.h"
#include "editor/ObjectClipboard.h"
#include "editor/PictureFiles.h"
#include "rasterqt/BitmapImage.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "scene/SceneRender.h"
#include "scene/SceneText.h"
#include "scene/TextObject.h"
#include "shell/Lang.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <exception>

namespace ornell {
namespace {

// Images added as objects are placed here, clear of the picture's corner.
constexpr double kImageObjectPlace = 50;

// Gives the position of child among parent's children, or -1 when it is not one of them.
int indexOf(const SceneObject& parent, const SceneObject* child) {
    const auto& children = parent.children();
    const auto it = std::find(children.begin(), children.end(), child);
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

} // namespace

void EditorWindow::copyObject() {
    if (m_busy) return;
    // A selected overlay goes as object text plus a rendering of it alone.
    if (SceneObject* overlay = selectedOverlay()) {
        putObjectOnClipboard(writeObjectText(*overlay), ToQImage(renderObject(*overlay, false)));
        return;
    }
    // Otherwise only the picture object can be copied, and only when there is a picture or an
    // object to render.
    if (m_designView->selected() != &m_document->pictureObject()) return;
    if (m_document->isEmpty() && !m_document->hasObjects()) return;
    // No selection marks in the picture.
    m_designView->clearSelection();
    putPictureOnClipboard(ToQImage(m_document->render()));
}

void EditorWindow::pasteObject() {
    if (m_busy || isCropping()) return;
    // Object text of ours is pasted as a new object first; a picture instead replaces the whole
    // document.
    const QString text = clipboardObjectText();
    if (!text.isEmpty()) {
        pasteObjectText(text);
        return;
    }
    const QImage picture = clipboardPicture();
    if (picture.isNull()) return;
    auto incoming = std::make_shared<Bitmap32>(FromQImage(picture));
    // The shared_ptr keeps the lambda copyable and still lets the bitmap be moved into
    // replaceDocument once pending changes settle.
    whenChangesSettled([this, incoming] { replaceDocument(std::move(*incoming), {}, {}, {}); });
}

void EditorWindow::pasteObjectText(const QString& text) {
    std::unique_ptr<SceneObject> object = readObjectText(text);
    if (!object) return;
    // Shifted by its own size so it does not cover the original: an 80 by 40 object at (10, 10)
    // lands at (90, 50).
    object->moveBy(object->width(), object->height());
    if (auto* image = dynamic_cast<ImageObject*>(object.get())) image->setDesignFrame({}, 0);
    placeNewObject(std::move(object), false);
}

// A clipboard picture becomes a new image object at (50, 50) at its own size, fitted, then
// arranged. When our object text is on the clipboard, clipboardPicture returns null and nothing
// happens.
void EditorWindow::pasteAsObject() {
    if (m_busy || isCropping()) return;
    const QImage picture = clipboardPicture();
    if (picture.isNull()) return;
    auto image = std::make_unique<ImageObject>();
    image->setPos(kImageObjectPlace, kImageObjectPlace);
    image->setSize(static_cast<float>(picture.width()), static_cast<float>(picture.height()));
    image->setWrapMode(WrapMode::Fit);
    image->setBitmap(FromQImage(picture));
    placeNewObject(std::move(image), true);
}

// Goes through the clipboard, replacing what was there. With the picture object selected, the
// copied rendering comes back through pasteObject as a new document.
void EditorWindow::duplicateObject() {
    copyObject();
    pasteObject();
}

void EditorWindow::deleteObject() {
    SceneObject* overlay = selectedOverlay();
    if (!overlay || m_busy) return;
    m_document->deleteObject(overlay);
    // The selection moves to the picture object once the overlay is deleted.
    m_designView->select(&m_document->pictureObject());
    m_designView->refresh();
}

void EditorWindow::bringToFront() {
    restack(&SceneObject::bringToFront);
}

void EditorWindow::sendToBack() {
    restack(&SceneObject::sendToBack);
}

// Applies bringToFront or sendToBack on the picture object, which is the overlays' parent, then
// records the edit.
void EditorWindow::restack(void (SceneObject::*move)(SceneObject*)) {
    SceneObject* overlay = selectedOverlay();
    if (!overlay || m_busy) return;
    (m_document->pictureObject().*move)(overlay);
    m_document->noteObjectEdited();
    m_designView->refresh();
}

void EditorWindow::stepObjects(bool forward) {
    ImageObject& picture = m_document->pictureObject();
    // The objects are rebuilt: the one at the selected place stays selected.
    const int selected = indexOf(picture, selectedOverlay());
    if (forward)
        m_document->redoObjectStep();
    else
        m_document->undoObjectStep();
    m_designView->select(selected >= 0 && selected < picture.childCount() ? picture.child(selected)
                                                                          : &picture);
    m_designView->refresh();
}

void EditorWindow::onObjectDoubleClicked(SceneObject* object) {
    // Overlays open their editor. On the picture or the page, an empty document asks for a
    // picture; otherwise the view is arranged.
    if (object != &m_document->pictureObject() && object != m_designView->page()) {
        editObject(object);
        return;
    }
    if (m_document->isEmpty())
        openPicture();
    else
        arrange();
}

void EditorWindow::editObject(SceneObject* object) {
    // Only direct children of the picture object are edited, with the dialog chosen by the
    // object's type.
    if (m_busy || !object || object->parentSceneObject() != &m_document->pictureObject()) return;
    m_designView->select(object);
    if (auto* text = dynamic_cast<TextObject*>(object))
        editText(*text);
    else if (auto* shape = dynamic_cast<ShapeObject*>(object))
        editShape(*shape);
    else if (auto* image = dynamic_cast<ImageObject*>(object)) {
        changeObjectPicture(*image);
    }
}

void EditorWindow::editText(TextObject& text) {
    TextDialog dialog(text, this);
    editWithDialog(text, dialog);
}

void EditorWindow::editShape(ShapeObject& shape) {
    // The shape dialog is made once, parented to the window, and reloaded from each shape.
    if (!m_shapeDialog) m_shapeDialog = new ShapePropertyDialog(this);
    m_shapeDialog->load(shape);
    editWithDialog(shape, *m_shapeDialog);
}

void EditorWindow::editWithDialog(SceneObject& object, QDialog& dialog) {
    // The result's object is selected either way; only acceptance records an edit and refreshes
    // the bars.
    const ObjectDialogResult result = runObjectDialog(object, dialog);
    if (result.accepted) {
        m_document->noteObjectEdited();
        showSelectedObject();
    }
    m_designView->select(result.object);
    m_designView->refresh();
}

void EditorWindow::changeObjectPicture(ImageObject& image) {
    std::optional<Bitmap32> picture = chooseObjectPicture();
    if (!picture) return;
    // A new picture resets the object to (50, 50), the picture's size and Fit mode.
    image.setPos(kImageObjectPlace, kImageObjectPlace);
    image.setSize(static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
    image.setWrapMode(WrapMode::Fit);
    image.setBitmap(std::move(*picture));
    m_document->noteObjectEdited();
    m_designView->select(&image);
    m_designView->refresh();
}

std::optional<Bitmap32> EditorWindow::chooseObjectPicture() {
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), QString(), QString::fromLatin1(kOpenFilter));
    // Cancelling and a load failure both give nullopt; a failure is reported with the file name
    // and error text.
    if (file.isEmpty()) return std::nullopt;
    try {
        return loadPictureFile(file);
    } catch (const std::exception& error) {
        tellFailure(lang(TextKey::STR_OPEN_FAILED)
                        .arg(QFileInfo(file).fileName(), QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

void EditorWindow::fillContextMenu(SceneObject* object, QMenu* menu) {
    if (object == &m_document->pictureObject()) {
        // Undo is offered when possible, and paste only when our object text is on the clipboard.
        if (m_document->canUndo()) menu->addAction(m_undoAction);
        menu->addAction(lang(TextKey::STR_EDIT_PIC), this, &EditorWindow::openPicture);
        if (!clipboardObjectText().isEmpty()) menu->addAction(m_pasteAction);
        return;
    }
    // Other objects must be direct overlays. They are selected first so the shared actions work on
    // them, and text and shapes also get their dialog.
    if (!object || object->parentSceneObject() != &m_document->pictureObject()) return;
    m_designView->select(object);
    menu->addActions({m_sendToBackAction, m_bringToFrontAction, m_copyAction, m_duplicateAction,
                      m_deleteObjectAction});
    if (auto* text = dynamic_cast<TextObject*>(object))
        menu->addAction(lang(TextKey::BTN_TEXT_FONT), this, [this, text] { editText(*text); });
    if (auto* shape = dynamic_cast<ShapeObject*>(object))
        menu->addAction(lang(TextKey::BTN_PROPERTY), this, [this, shape] { editShape(*shape); });
}

} // namespace ornell
