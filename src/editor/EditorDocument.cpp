/*
 * Keeps the edited picture, its original, its overlay objects and two undo histories in step, and
 * reports each change through signals. Picture steps are stored files in the PictureHistory.
 * m_steps (ObjectHistory) holds the object snapshot for each picture step, plus steps that change
 * only the objects. The picture-history changes made here have matching pushPicture,
 * pictureUndone, pictureRedone, removeNewestPicture or dropOldestPictures calls on m_steps.
 * m_objects is the snapshot the newest step left: noteObjectEdited compares against it, and
 * objectsReplaced resets it when objects change outside an undo step.
 */
#include "editor/EditorDocument.h"

#include "scene/ImageObject.h"
#include "scene/SceneRender.h"

#include <algorithm>
#include <utility>

namespace ornell {

EditorDocument::EditorDocument(std::unique_ptr<PictureHistory> history, QObject* parent)
    : QObject(parent)
    , m_history(std::move(history))
    , m_pictureObject(std::make_unique<ImageObject>()) {
    // Before any picture, the picture object is a 32 by 32 placeholder at (5, 5), and
    // loadNewPicture resets it to the same position.
    m_pictureObject->setPos(5, 5);
    m_pictureObject->setWrapMode(WrapMode::Original);
    m_pictureObject->setSize(32, 32);
    // The picture object stays upright; only its objects turn.
    m_pictureObject->setDesignFlags(kNoRotate);
}

// Defined here, not in the header, because ImageObject is only forward-declared there, and the
// unique_ptr needs the complete type where it is destroyed.
EditorDocument::~EditorDocument() = default;

const Bitmap32& EditorDocument::picture() const {
    return m_pictureObject->bitmap();
}

std::shared_ptr<const Bitmap32> EditorDocument::sharedPicture() const {
    return m_pictureObject->sharedBitmap();
}

bool EditorDocument::hasObjects() const {
    return m_pictureObject->childCount() > 0;
}

void EditorDocument::setPicture(Bitmap32 picture, QImage display) {
    m_pictureObject->setBitmap(std::move(picture), std::move(display));
}

void EditorDocument::sizeObjectToPicture() {
    m_pictureObject->setSize(static_cast<float>(picture().Width()),
                             static_cast<float>(picture().Height()));
}

void EditorDocument::setUnsaved(bool unsaved) {
    // The early return raises unsavedChangesChanged only on a real change, so the repeated
    // setUnsaved(true) calls in resetAll raise it at most once.
    if (m_unsaved == unsaved) return;
    m_unsaved = unsaved;
    emit unsavedChangesChanged(unsaved);
}

void EditorDocument::loadNewPicture(Bitmap32 picture, QImage display, QString filePath) {
    // Both are taken before anything changes: objectsChanged should fire only if objects existed
    // before deleteChildren, and filePathChanged only if the path differs from the old one.
    const bool hadObjects = hasObjects();
    const bool newPath = filePath != m_filePath;
    m_filePath = std::move(filePath);
    m_original = picture;
    setPicture(std::move(picture), std::move(display));
    m_pictureObject->setPos(5, 5);
    sizeObjectToPicture();
    m_pictureObject->setWrapMode(WrapMode::Original);
    // The empty object set becomes the new baseline. Without objectsReplaced, the next
    // noteObjectEdited would record the deleted objects as an undo step.
    m_pictureObject->deleteChildren();
    objectsReplaced();
    setUnsaved(false);
    emit pictureChanged();
    emit originalChanged();
    if (hadObjects) emit objectsChanged();
    if (newPath) emit filePathChanged();
}

void EditorDocument::setPictureFromOutside(Bitmap32 picture) {
    const bool hadObjects = hasObjects();
    // Unlike loadNewPicture, the position is left alone and the original is kept.
    setPicture(std::move(picture), {});
    m_pictureObject->deleteChildren();
    objectsReplaced();
    sizeObjectToPicture();
    m_pictureObject->setWrapMode(WrapMode::Original);
    setUnsaved(true);
    emit pictureChanged();
    if (hadObjects) emit objectsChanged();
}

void EditorDocument::replacePicture(Bitmap32 picture, QImage display) {
    // No checkpoint is taken here, so a caller that wants the change to be undoable adds one
    // first.
    setPicture(std::move(picture), std::move(display));
    sizeObjectToPicture();
    setUnsaved(true);
    emit pictureChanged();
}

void EditorDocument::previewPicture(Bitmap32 picture) {
    // The size, the unsaved flag and the history stay as they were, because a preview is not yet a
    // change.
    setPicture(std::move(picture), {});
    emit pictureChanged();
}

std::size_t EditorDocument::checkpoint() {
    // store runs before append, so a throw from it leaves both histories untouched.
    return addCheckpoint(m_history->store(picture()));
}

std::size_t EditorDocument::addCheckpoint(HistoryEntry entry) {
    // append gives how many of the oldest entries it dropped. m_steps records the current objects
    // for the new step and then drops the same number of its oldest picture steps, so both
    // histories cover the same pictures.
    const std::size_t dropped = m_history->append(std::move(entry));
    m_steps.pushPicture(snapshotObjects(*m_pictureObject));
    m_steps.dropOldestPictures(dropped);
    emit historyChanged();
    return dropped;
}

void EditorDocument::discardCheckpoint() {
    if (m_history->isEmpty()) return;
    m_history->discardNewest();
    m_steps.removeNewestPicture();
    emit historyChanged();
}

bool EditorDocument::undo() {
    if (m_history->isEmpty()) return false;
    // pop runs before m_steps is touched, so if it throws, both histories stay in step. The
    // objects saved with the popped step are thrown away.
    Bitmap32 earlier = m_history->pop();
    m_steps.removeNewestPicture();
    emit historyChanged();
    replacePicture(std::move(earlier));
    return true;
}

void EditorDocument::undoTo(Bitmap32 restored, QImage display) {
    // There is no empty check here: the caller must have added the checkpoint being discarded.
    m_history->discardNewest();
    m_steps.removeNewestPicture();
    emit historyChanged();
    replacePicture(std::move(restored), std::move(display));
}

void EditorDocument::undoStep(Bitmap32 restored, QImage display, HistoryEntry redo) {
    m_history->stepBack(std::move(redo));
    // pictureUndone keeps the current objects for redo and gives back the objects that belong to
    // the restored picture. showObjects then swaps them in only if they differ.
    ObjectsSnapshot objects = m_steps.pictureUndone(snapshotObjects(*m_pictureObject));
    emit historyChanged();
    replacePicture(std::move(restored), std::move(display));
    showObjects(std::move(objects));
}

std::size_t EditorDocument::redoStep(Bitmap32 restored, QImage display, HistoryEntry undo) {
    const std::size_t dropped = m_history->stepForward(std::move(undo));
    ObjectsSnapshot objects = m_steps.pictureRedone(snapshotObjects(*m_pictureObject));
    m_steps.dropOldestPictures(dropped);
    emit historyChanged();
    replacePicture(std::move(restored), std::move(display));
    showObjects(std::move(objects));
    return dropped;
}

void EditorDocument::resetAll() {
    const bool hadObjects = hasObjects();
    // Without a current picture, only the objects are cleared, and the original is not brought
    // back.
    if (!isEmpty()) {
        setPicture(m_original, {});
        sizeObjectToPicture();
        setUnsaved(true);
        emit pictureChanged();
    }
    m_pictureObject->deleteChildren();
    objectsReplaced();
    if (hadObjects) {
        setUnsaved(true);
        emit objectsChanged();
    }
}

bool EditorDocument::mergeObjects() {
    if (!hasObjects()) return false;
    // The render must happen before deleteChildren because it draws the children. Its size is the
    // picture object's size, so after growToObjects the merged picture can be larger than the old
    // one.
    Bitmap32 merged = render();
    m_pictureObject->deleteChildren();
    objectsReplaced();
    setPicture(std::move(merged), {});
    sizeObjectToPicture();
    setUnsaved(true);
    emit objectsChanged();
    emit pictureChanged();
    return true;
}

Bitmap32 EditorDocument::render() const {
    return renderObject(*m_pictureObject, true);
}

void EditorDocument::growToObjects() {
    // Example: the object is 100 by 80, and a child at x=90 with width 30 gives a width of
    // max(100, 120) = 120.
    float width = m_pictureObject->width(), height = m_pictureObject->height();
    for (const SceneObject* object : m_pictureObject->children()) {
        width = std::max(width, static_cast<float>(object->x()) + object->width());
        height = std::max(height, static_cast<float>(object->y()) + object->height());
    }
    // This keeps the object from ending up smaller than the picture when it was shrunk below it.
    if (!isEmpty()) {
        width = std::max(width, static_cast<float>(picture().Width()));
        height = std::max(height, static_cast<float>(picture().Height()));
    }
    m_pictureObject->setSize(width, height);
}

SceneObject* EditorDocument::addObject(std::unique_ptr<SceneObject> object) {
    SceneObject* added = m_pictureObject->addObject(std::move(object));
    noteObjectEdited();
    emit objectsChanged();
    return added;
}

void EditorDocument::deleteObject(SceneObject* object) {
    // Null and anything that is not a direct child of the picture object are ignored.
    if (!object || object->parentSceneObject() != m_pictureObject.get()) return;
    m_pictureObject->removeObject(object);
    noteObjectEdited();
    emit objectsChanged();
}

void EditorDocument::deleteObjects() {
    if (!hasObjects()) return;
    m_pictureObject->deleteChildren();
    noteObjectEdited();
    emit objectsChanged();
}

void EditorDocument::objectsReplaced() {
    m_objects = snapshotObjects(*m_pictureObject);
}

void EditorDocument::noteObjectEdited(const QString& joinKey) {
    ObjectsSnapshot now = snapshotObjects(*m_pictureObject);
    // An edit that leaves the snapshot equal makes no step and does not mark the document unsaved.
    if (now == m_objects) return;
    // The old baseline is pushed as the undo step, and the new snapshot becomes the baseline. The
    // joinKey lets a run of edits merge into one step.
    m_steps.pushObjects(std::exchange(m_objects, std::move(now)), joinKey);
    setUnsaved(true);
    emit historyChanged();
}

bool EditorDocument::undoObjectStep() {
    return stepObjects(false);
}

bool EditorDocument::redoObjectStep() {
    return stepObjects(true);
}

bool EditorDocument::stepObjects(bool forward) {
    // Picture steps are refused here: their files are read by a worker and applied through
    // undoStep or redoStep.
    if (forward ? !canRedo() || redoIsPicture() : !canUndo() || undoIsPicture()) return false;
    // Edits not noted yet belong to the objects as they are now.
    ObjectsSnapshot now = snapshotObjects(*m_pictureObject);
    emit historyChanged();
    showObjects(forward ? m_steps.redoObjects(std::move(now))
                        : m_steps.undoObjects(std::move(now)));
    return true;
}

void EditorDocument::showObjects(ObjectsSnapshot objects) {
    m_objects = std::move(objects);
    // When the objects already match, there is no restore, no unsaved flag and no objectsChanged.
    if (snapshotObjects(*m_pictureObject) == m_objects) return;
    restoreObjects(*m_pictureObject, m_objects);
    setUnsaved(true);
    emit objectsChanged();
}

void EditorDocument::markSaved(const QString& filePath) {
    setUnsaved(false);
    // filePathChanged fires only when the saved path differs from the current one.
    if (filePath == m_filePath) return;
    m_filePath = filePath;
    emit filePathChanged();
}

} // namespace ornell
