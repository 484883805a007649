#pragma once

#include "raster/Bitmap32.h"
#include "scene/SceneObject.h"

namespace ornell {

// The object drawn alone, or with its children, into a new bitmap of its width and height
// rounded to the nearest integer, starting fully transparent. The object itself is drawn at
// scale 1 and without rotation from (0, 0), whatever its zoom and angle; its children keep
// their own position, size, angle, scale, opacity and effects. Design-only drawing (frames,
// grips) is left out.
Bitmap32 renderObject(const SceneObject& object, bool withChildren);

} // namespace ornell
