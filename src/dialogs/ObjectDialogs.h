#pragma once

class QDialog;

namespace ornell {

class SceneObject;

// What a property dialog left: the object now in place and whether the user confirmed.
struct ObjectDialogResult {
    SceneObject* object = nullptr;
    bool accepted = false;
};

// Runs a property dialog that changes `object` live as the user works. On Cancel the object
// as it was comes back in its place in its parent's z-order: the answer then names the
// restored object, which replaces the one passed in (that one is gone).
ObjectDialogResult runObjectDialog(SceneObject& object, QDialog& dialog);

} // namespace ornell
