/*
 * Turns a parent's children into object texts in child order, and rebuilds the children from such
 * texts.
 */
#include "editor/ObjectSnapshot.h"

#include "scene/SceneObject.h"
#include "scene/SceneText.h"

namespace ornell {

ObjectsSnapshot snapshotObjects(const SceneObject& parent) {
    ObjectsSnapshot snapshot;
    snapshot.reserve(parent.children().size());
    for (const SceneObject* child : parent.children()) snapshot.push_back(writeObjectText(*child));
    return snapshot;
}

void restoreObjects(SceneObject& parent, const ObjectsSnapshot& snapshot) {
    // All current children go first, so a restore never leaves old and restored objects side by
    // side.
    parent.deleteChildren();
    for (const QString& text : snapshot)
        if (auto object = readObjectText(text)) parent.addObject(std::move(object));
}

} // namespace ornell
