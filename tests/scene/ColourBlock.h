#pragma once

#include "scene/ImageObject.h"

#include <memory>

namespace ornell::test {

// An image object of one colour, its bitmap stretched over a box of the same size.
std::unique_ptr<ImageObject> colourBlock(int width, int height, Color32 colour);

} // namespace ornell::test
