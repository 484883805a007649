#include "dialogs/AddNoiseSettings.h"

#include "raster/Noise.h"

namespace ornell {

std::uint64_t AddNoiseSettings::drawSeed(Random& random) {
    // Uniform() gives 53 random bits; two draws of 32 fill the seed.
    auto half = [&random] { return static_cast<std::uint64_t>(random.Uniform() * 0x1p32); };
    const std::uint64_t high = half();
    return high << 32 | half();
}

Bitmap32 AddNoiseSettings::apply(const Bitmap32& picture, double) const {
    Bitmap32 noisy = picture;
    Random random(seed);
    if (monochromatic)
        MonoNoise(noisy, amount, random);
    else
        ColourNoise(noisy, amount, random);
    return noisy;
}

} // namespace ornell
