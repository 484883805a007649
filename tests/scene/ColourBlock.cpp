#include "ColourBlock.h"

namespace ornell::test {

std::unique_ptr<ImageObject> ColourBlock(int width, int height, Color32 colour) {
    auto block = std::make_unique<ImageObject>();
    block->SetBitmap(Bitmap32(width, height, colour));
    block->setWrapMode(WrapMode::Stretch);
    block->SetSize(static_cast<float>(width), static_cast<float>(height));
    return block;
}

} // namespace ornell::test
