/*
 * Width and height set both the bitmap and the object's box, so with Stretch each bitmap pixel
 * covers exactly one unit.
 */
#include "ColourBlock.h"

namespace ornell::test {

std::unique_ptr<ImageObject> colourBlock(int width, int height, Color32 colour) {
    auto block = std::make_unique<ImageObject>();
    block->setBitmap(Bitmap32(width, height, colour));
    block->setWrapMode(WrapMode::Stretch);
    block->setSize(static_cast<float>(width), static_cast<float>(height));
    return block;
}

} // namespace ornell::test
