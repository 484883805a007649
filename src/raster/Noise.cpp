#include "raster/Noise.h"

#include <algorithm>

namespace ornell {

namespace {

// Calls draw(pixel) for every pixel that is not fully transparent, in memory order: the
// draws must come in the same order every time.
template <class Draw> void ForEachVisiblePixel(TBitmap32& bitmap, Draw draw) {
    TColor32* p = bitmap.Bits();
    for (std::size_t i = 0; i < bitmap.PixelCount(); ++i)
        if (AlphaComponent(p[i]) != 0) p[i] = draw(p[i]);
}

} // namespace

void ColourNoise(TBitmap32& bitmap, int amount, TRandom& random) {
    amount = std::max(amount, 0);
    const int half = amount / 2;
    ForEachVisiblePixel(bitmap, [&](TColor32 c) {
        const int r = random.Below(amount), g = random.Below(amount), b = random.Below(amount);
        return Color32(Clamp255(RedComponent(c) + r - half), Clamp255(GreenComponent(c) + g - half),
                       Clamp255(BlueComponent(c) + b - half), AlphaComponent(c));
    });
}

void MonoNoise(TBitmap32& bitmap, int amount, TRandom& random) {
    amount = std::max(amount, 0);
    const int half = amount / 2;
    ForEachVisiblePixel(bitmap, [&](TColor32 c) {
        const int d = random.Below(amount) - half;
        return Color32(Clamp255(RedComponent(c) + d), Clamp255(GreenComponent(c) + d),
                       Clamp255(BlueComponent(c) + d), AlphaComponent(c));
    });
}

} // namespace ornell
