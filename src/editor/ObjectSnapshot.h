#pragma once

#include <QString>
#include <vector>

namespace ornell {

class SceneObject;

// The overlay objects of a parent as object texts (SceneText.h), in z-order: all an undo
// step of an object edit needs to give the objects back exactly.
using ObjectsSnapshot = std::vector<QString>;

ObjectsSnapshot snapshotObjects(const SceneObject& parent);
// Replaces the parent's children by the snapshot's objects (each rebuilt under a new name);
// a text that no longer describes an object is left out.
void restoreObjects(SceneObject& parent, const ObjectsSnapshot& snapshot);

} // namespace ornell
