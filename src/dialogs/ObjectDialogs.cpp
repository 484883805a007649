/*
 * Runs a property dialog against a text snapshot of the object. On Cancel it rebuilds the object
 * from that text and puts it back at its old depth among its siblings.
 */
#include "dialogs/ObjectDialogs.h"

#include "scene/SceneObject.h"
#include "scene/SceneText.h"

#include <QDialog>
#include <algorithm>
#include <vector>

namespace ornell {

ObjectDialogResult runObjectDialog(SceneObject& object, QDialog& dialog) {
    const QString kept = writeObjectText(object);
    if (dialog.exec() == QDialog::Accepted) return {&object, true};
    SceneObject* parent = object.parentSceneObject();
    std::unique_ptr<SceneObject> restored = readObjectText(kept);
    // Without a parent, or when the text cannot be read back, the edited object stays and is
    // returned as not accepted.
    if (!parent || !restored) return {&object, false};
    const auto& children = parent->children();
    const auto at = std::find(children.begin(), children.end(), &object);
    // The objects above are copied before the removal changes the children list. Bringing each of
    // them to the front in their old order puts them back above the restored object.
    const std::vector<SceneObject*> above(at + 1, children.end());
    parent->removeObject(&object);
    SceneObject* back = parent->addObject(std::move(restored));
    for (SceneObject* other : above) parent->bringToFront(other);
    return {back, false};
}

} // namespace ornell
