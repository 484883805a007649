#pragma once

#include "scene/SceneObject.h"

#include <QString>
#include <memory>

namespace ornell {

// Objects as text, for copy and paste (also between running editors, through the clipboard)
// and for object undo steps: every common property, the kind's own properties, the effects
// and the children. A rebuilt object gets a new name.

QString writeObjectText(const SceneObject& object);
// The object the text describes, or none when the text is not an object of a known kind.
std::unique_ptr<SceneObject> readObjectText(const QString& text);

} // namespace ornell
