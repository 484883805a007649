#include "ColourBlock.h"

namespace ornell::test {

std::unique_ptr<TImageObject> ColourBlock(int width, int height, TColor32 colour) {
    auto block = std::make_unique<TImageObject>();
    block->SetBitmap(TBitmap32(width, height, colour));
    block->SetWrapMode(TWrapMode::wmStretch);
    block->SetSize(static_cast<float>(width), static_cast<float>(height));
    return block;
}

} // namespace ornell::test
