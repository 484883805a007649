#pragma once

#include "dialogs/DrawObject.h"
#include "raster/Bitmap32.h"

class QPainter;

namespace ornell {

// Draws the object in picture coordinates under the painter's transform.
void paintDrawObject(QPainter& painter, const DrawObject& object);

// A copy of `picture` with `objects` drawn on it in order (the first lowest), at scale 1.
Bitmap32 drawObjectsOnto(const Bitmap32& picture, const std::vector<DrawObject>& objects);

} // namespace ornell
