#include "editor/EditorDocument.h"

#include "scene/ImageObject.h"
#include "scene/SceneRender.h"

#include <algorithm>

namespace ornell {

EditorDocument::EditorDocument(std::unique_ptr<PictureHistory> history, QObject* parent)
    : QObject(parent)
    , m_history(std::move(history))
    , m_pictureObject(std::make_unique<ImageObject>()) {
    m_pictureObject->setPos(5, 5);
    m_pictureObject->setWrapMode(WrapMode::Original);
    m_pictureObject->setSize(32, 32);
    // The picture object stays upright; only its objects turn.
    m_pictureObject->setDesignFlags(kNoRotate);
}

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
    if (m_unsaved == unsaved) return;
    m_unsaved = unsaved;
    emit unsavedChangesChanged(unsaved);
}

void EditorDocument::loadNewPicture(Bitmap32 picture, QImage display, QString filePath) {
    const bool hadObjects = hasObjects();
    const bool newPath = filePath != m_filePath;
    m_filePath = std::move(filePath);
    m_original = picture;
    setPicture(std::move(picture), std::move(display));
    m_pictureObject->setPos(5, 5);
    sizeObjectToPicture();
    m_pictureObject->setWrapMode(WrapMode::Original);
    m_pictureObject->deleteChildren();
    setUnsaved(false);
    emit pictureChanged();
    emit originalChanged();
    if (hadObjects) emit objectsChanged();
    if (newPath) emit filePathChanged();
}

void EditorDocument::setPictureFromOutside(Bitmap32 picture) {
    const bool hadObjects = hasObjects();
    setPicture(std::move(picture), {});
    m_pictureObject->deleteChildren();
    sizeObjectToPicture();
    m_pictureObject->setWrapMode(WrapMode::Original);
    setUnsaved(true);
    emit pictureChanged();
    if (hadObjects) emit objectsChanged();
}

void EditorDocument::replacePicture(Bitmap32 picture, QImage display) {
    setPicture(std::move(picture), std::move(display));
    sizeObjectToPicture();
    setUnsaved(true);
    emit pictureChanged();
}

void EditorDocument::previewPicture(Bitmap32 picture) {
    setPicture(std::move(picture), {});
    emit pictureChanged();
}

std::size_t EditorDocument::checkpoint() {
    return addCheckpoint(m_history->store(picture()));
}

std::size_t EditorDocument::addCheckpoint(HistoryEntry entry) {
    const std::size_t dropped = m_history->append(std::move(entry));
    emit historyChanged();
    return dropped;
}

void EditorDocument::discardCheckpoint() {
    if (m_history->isEmpty()) return;
    m_history->discardNewest();
    emit historyChanged();
}

bool EditorDocument::undo() {
    if (m_history->isEmpty()) return false;
    Bitmap32 earlier = m_history->pop();
    emit historyChanged();
    replacePicture(std::move(earlier));
    return true;
}

void EditorDocument::undoTo(Bitmap32 restored, QImage display) {
    m_history->discardNewest();
    emit historyChanged();
    replacePicture(std::move(restored), std::move(display));
}

void EditorDocument::undoStep(Bitmap32 restored, QImage display, HistoryEntry redo) {
    m_history->stepBack(std::move(redo));
    emit historyChanged();
    replacePicture(std::move(restored), std::move(display));
}

std::size_t EditorDocument::redoStep(Bitmap32 restored, QImage display, HistoryEntry undo) {
    const std::size_t dropped = m_history->stepForward(std::move(undo));
    emit historyChanged();
    replacePicture(std::move(restored), std::move(display));
    return dropped;
}

void EditorDocument::resetAll() {
    const bool hadObjects = hasObjects();
    if (!isEmpty()) {
        setPicture(m_original, {});
        sizeObjectToPicture();
        setUnsaved(true);
        emit pictureChanged();
    }
    m_pictureObject->deleteChildren();
    if (hadObjects) {
        setUnsaved(true);
        emit objectsChanged();
    }
}

bool EditorDocument::mergeObjects() {
    if (!hasObjects()) return false;
    Bitmap32 merged = render();
    m_pictureObject->deleteChildren();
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
    float width = m_pictureObject->width(), height = m_pictureObject->height();
    for (const SceneObject* object : m_pictureObject->children()) {
        width = std::max(width, static_cast<float>(object->x()) + object->width());
        height = std::max(height, static_cast<float>(object->y()) + object->height());
    }
    if (!isEmpty()) {
        width = std::max(width, static_cast<float>(picture().Width()));
        height = std::max(height, static_cast<float>(picture().Height()));
    }
    m_pictureObject->setSize(width, height);
}

SceneObject* EditorDocument::addObject(std::unique_ptr<SceneObject> object) {
    SceneObject* added = m_pictureObject->addObject(std::move(object));
    setUnsaved(true);
    emit objectsChanged();
    return added;
}

void EditorDocument::deleteObjects() {
    if (!hasObjects()) return;
    m_pictureObject->deleteChildren();
    setUnsaved(true);
    emit objectsChanged();
}

void EditorDocument::noteObjectEdited() {
    if (hasObjects()) setUnsaved(true);
}

void EditorDocument::markSaved(const QString& filePath) {
    setUnsaved(false);
    if (filePath == m_filePath) return;
    m_filePath = filePath;
    emit filePathChanged();
}

} // namespace ornell
