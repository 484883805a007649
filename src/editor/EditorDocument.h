#pragma once

#include "editor/ObjectHistory.h"
#include "editor/PictureHistory.h"
#include "raster/Bitmap32.h"

#include <QImage>
#include <QObject>
#include <memory>

namespace ornell {

class ImageObject;
class SceneObject;

// The picture being edited and all that belongs to it: the picture object, which draws the
// picture and whose children are the overlay objects; the original picture (as last opened,
// created, pasted or dropped); the history of earlier pictures; whether the picture was
// saved. It knows no window: the editor window, its views and every tool observe it through
// its signals, each raised once per change.
//
// The picture object's size is at least the picture's whenever there is a picture; it grows
// to cover the overlay objects (growToObjects) and shrinks only when an operation sets it to
// the picture's size.
class EditorDocument : public QObject {
    Q_OBJECT

public:
    explicit EditorDocument(std::unique_ptr<PictureHistory> history, QObject* parent = nullptr);
    ~EditorDocument() override;

    const Bitmap32& picture() const;
    // The picture as it is now, for a worker: it stays as it is while the document changes.
    std::shared_ptr<const Bitmap32> sharedPicture() const;
    bool isEmpty() const { return picture().Empty(); }
    // The root of the document's scene objects, shown by the design surface.
    ImageObject& pictureObject() const { return *m_pictureObject; }
    bool hasObjects() const;
    const Bitmap32& original() const { return m_original; }
    const PictureHistory& history() const { return *m_history; }
    // Undo and redo as the user sees them: the picture steps of history() and the object
    // steps in one order.
    bool canUndo() const { return m_steps.canUndo(); }
    bool canRedo() const { return m_steps.canRedo(); }
    bool undoIsPicture() const { return m_steps.undoIsPicture(); }
    bool redoIsPicture() const { return m_steps.redoIsPicture(); }
    // True after any change of the picture or its objects since it was opened, created or
    // saved.
    bool hasUnsavedChanges() const { return m_unsaved; }
    // The file the picture was opened from or last saved as; empty for a new picture.
    const QString& filePath() const { return m_filePath; }

    // A picture to start from (opened, created, pasted, dropped): it becomes the picture and
    // the original, the picture object takes its size at (5, 5), and the objects go. The
    // history stays, so earlier pictures remain undoable. `display` is the picture as
    // ToPremultipliedImage gives it when a worker already made it, else null.
    void loadNewPicture(Bitmap32 picture, QImage display = {}, QString filePath = {});
    // A picture from outside the editor (a capture): the objects go; the original and the
    // history stay. The caller places the picture object.
    void setPictureFromOutside(Bitmap32 picture);
    // The result of a command: the picture object takes the picture's size; objects stay.
    void replacePicture(Bitmap32 picture, QImage display = {});
    // A preview of a tool: the picture changes, the picture object keeps its size.
    void previewPicture(Bitmap32 picture);

    // Stores the picture as the newest history entry (the picture must not be empty). Throws
    // with the reason when it cannot be stored; the history is then as it was. Gives how
    // many of the oldest entries went to keep the history within its limit.
    std::size_t checkpoint();
    // The same for an entry a worker stored from the picture as it is now.
    std::size_t addCheckpoint(HistoryEntry entry);
    // Forgets the newest checkpoint without restoring it: the command after it changed
    // nothing.
    void discardCheckpoint();
    // Restores the newest checkpoint; false when there is none. Throws when its file cannot
    // be read, leaving picture and history as they were. Objects stay, and the step cannot be
    // redone.
    bool undo();
    // The same with the newest checkpoint's picture already read (by a worker), for a tool
    // that gives back the picture it started from: nothing to redo.
    void undoTo(Bitmap32 restored, QImage display = {});
    // Undo as the user asks for it: the newest checkpoint's picture, read by a worker, becomes
    // the picture with the objects it had then, and `redo`, the picture as it was, stored by
    // the worker, the next redo.
    void undoStep(Bitmap32 restored, QImage display, HistoryEntry redo);
    // Redo: the next redo's picture, read by a worker, becomes the picture, and `undo`, the
    // picture as it was, the newest checkpoint. Answers how many of the oldest checkpoints
    // went to keep the history within its limit.
    std::size_t redoStep(Bitmap32 restored, QImage display, HistoryEntry undo);
    // The original picture again (when there is a picture), without objects. The history
    // does not change.
    void resetAll();
    // Renders the objects into the picture (the picture object's whole area, transparent
    // where nothing covers it) and deletes them; false when there are no objects.
    bool mergeObjects();
    // The picture with its objects as it is saved.
    Bitmap32 render() const;

    // The objects were edited (moved, sized, turned, given other properties, added,
    // deleted): the objects as they were before become an undo step, which forgets what
    // there was to redo. Edits in a run share a non-empty join key and make one step.
    // Nothing happens when the objects did not change.
    void noteObjectEdited(const QString& joinKey = {});
    // Takes back the newest object step, or gives back the next one undone; false when the
    // next step is not an object step.
    bool undoObjectStep();
    bool redoObjectStep();

    // Grows the picture object to cover every object (by its unrotated box) and the picture.
    void growToObjects();
    // Adds an overlay object on top of the others, as an undoable edit.
    SceneObject* addObject(std::unique_ptr<SceneObject> object);
    // Deletes one overlay object (not the picture object), as an undoable edit.
    void deleteObject(SceneObject* object);
    // Deletes every overlay object, as an undoable edit.
    void deleteObjects();

    // The picture with its objects is on disk in `filePath`: no unsaved changes.
    void markSaved(const QString& filePath);

signals:
    void pictureChanged();
    void originalChanged();
    void historyChanged();
    void objectsChanged();
    void unsavedChangesChanged(bool unsaved);
    void filePathChanged();

private:
    void setPicture(Bitmap32 picture, QImage display);
    void sizeObjectToPicture();
    void setUnsaved(bool unsaved);
    // The objects changed without an undo step of their own (a new picture, a merge): later
    // object steps start from them.
    void objectsReplaced();
    bool stepObjects(bool forward);
    // Puts these objects in place of the ones there, unless they are the same.
    void showObjects(ObjectsSnapshot objects);

    std::unique_ptr<PictureHistory> m_history;
    std::unique_ptr<ImageObject> m_pictureObject;
    ObjectHistory m_steps;
    // The objects as the newest step left them: what an object step keeps.
    ObjectsSnapshot m_objects;
    Bitmap32 m_original;
    QString m_filePath;
    bool m_unsaved = false;
};

} // namespace ornell
