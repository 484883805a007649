#pragma once

#include "scene/SceneObject.h"

#include <QString>
#include <functional>
#include <memory>

namespace ornell {

// Objects as text, for copy and paste within one run: every common property, the kind's
// own properties, the effects and the children. A rebuilt object gets a new name.

using ObjectFactory = std::function<std::unique_ptr<SceneObject>()>;
// Makes a kind known to ReadObjectText. Image objects are known from the start.
void registerObjectKind(const QString& kind, ObjectFactory factory);

QString writeObjectText(const SceneObject& object);
// The object the text describes, or none when the text is not an object of a known kind.
std::unique_ptr<SceneObject> readObjectText(const QString& text);

} // namespace ornell
