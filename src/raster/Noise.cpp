#include "raster/Noise.h"

#include <algorithm>

namespace ornell {

namespace {

// Calls draw(pixel) for every pixel that is not fully transparent, in memory order: the
// draws must come in the same order every time.
template <class Draw> void ForEachVisiblePixel(Bitmap32& bitmap, Draw draw) {
    Color32* p = bitmap.Bits();
    for (std::size_t i = 0; i < bitmap.PixelCount(); ++i)
        if (AlphaComponent(p[i]) != 0) p[i] = draw(p[i]);
}

} // namespace

void ColourNoise(Bitmap32& bitmap, int amount, Random& random) {
    amount = std::max(amount, 0);
    const int half = amount / 2;
    ForEachVisiblePixel(bitmap, [&](Color32 c) {
        const int r = random.Below(amount), g = random.Below(amount), b = random.Below(amount);
        return Rgba(Clamp255(RedComponent(c) + r - half), Clamp255(GreenComponent(c) + g - half),
                    Clamp255(BlueComponent(c) + b - half), AlphaComponent(c));
    });
}

void MonoNoise(Bitmap32& bitmap, int amount, Random& random) {
    amount = std::max(amount, 0);
    const int half = amount / 2;
    ForEachVisiblePixel(bitmap, [&](Color32 c) {
        const int d = random.Below(amount) - half;
        return Rgba(Clamp255(RedComponent(c) + d), Clamp255(GreenComponent(c) + d),
                    Clamp255(BlueComponent(c) + d), AlphaComponent(c));
    });
}

} // namespace ornell
