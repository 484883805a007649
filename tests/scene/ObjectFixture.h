#pragma once

#include "raster/Bitmap32.h"
#include "scene/ImageObject.h"
#include "scene/SceneRender.h"

#include <memory>

namespace ornell::test {

// Renders `object` at `position` on an empty, transparent picture of size × size, as Save
// renders overlay objects into a picture.
inline Bitmap32 renderAlone(std::unique_ptr<SceneObject> object, QPointF position, int size) {
    ImageObject picture;
    picture.setSize(static_cast<float>(size), static_cast<float>(size));
    object->setPos(position);
    picture.addObject(std::move(object));
    return renderObject(picture, true);
}

} // namespace ornell::test
