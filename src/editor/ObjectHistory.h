#pragma once

#include "editor/ObjectSnapshot.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace ornell {

// The one undo and redo order of the editor. Picture steps keep their pictures in the
// picture history (PictureHistory.h), in the same order as here, and the overlay objects
// as they were with that picture (a new picture replaces the objects as well); object steps
// keep the objects as they were before an edit, as text. So an undo takes back the newest
// edit, of the picture or of an object, and a redo gives it again.
//
// Edits that come in a run (a slider dragged over many values) form one step: an object step
// pushed with the same non-empty join key as the newest step joins it.
class ObjectHistory {
public:
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // Whether the next undo (redo) is a picture step; false when there is none.
    bool undoIsPicture() const { return canUndo() && !m_undo.back().objects; }
    bool redoIsPicture() const { return canRedo() && !m_redo.back().objects; }

    // A new picture step with the objects as they are with it: the redo steps go.
    void pushPicture(ObjectsSnapshot objects);
    // The picture history dropped its `count` oldest pictures.
    void dropOldestPictures(std::size_t count);
    // The newest picture step went without a redo (the command changed nothing, or a tool
    // gave its picture back).
    void removeNewestPicture();
    // The newest picture step was undone, or the next redo was redone: answers the objects
    // that belong with the picture now shown; `now`, the objects as they are, go with the
    // picture that was shown.
    ObjectsSnapshot pictureUndone(ObjectsSnapshot now);
    ObjectsSnapshot pictureRedone(ObjectsSnapshot now);

    // An object edit: `before` are the objects as they were. Answers false when it joined
    // the newest step.
    bool pushObjects(ObjectsSnapshot before, const QString& joinKey);
    // Undoes the newest object step, whose objects it answers; `now`, the objects as they
    // are, become the next redo. The same the other way round for redo.
    ObjectsSnapshot undoObjects(ObjectsSnapshot now);
    ObjectsSnapshot redoObjects(ObjectsSnapshot now);

private:
    // No objects: a picture step, whose objects are pictureObjects.
    struct Step {
        std::optional<ObjectsSnapshot> objects;
        QString joinKey;
        ObjectsSnapshot pictureObjects;
    };
    static ObjectsSnapshot swapObjects(std::vector<Step>& from, std::vector<Step>& to,
                                       ObjectsSnapshot now);
    static ObjectsSnapshot swapPicture(std::vector<Step>& from, std::vector<Step>& to,
                                       ObjectsSnapshot now);

    std::vector<Step> m_undo;
    // The next redo last.
    std::vector<Step> m_redo;
};

} // namespace ornell
