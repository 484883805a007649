/*
 * Builds the film look in stages, each working on what the one before wrote into destination: a
 * per-pixel pass over red, green and blue, per-channel levels, then brightness, contrast and
 * saturation.
 */
#include "raster/FilmLook.h"

#include "raster/Channels.h"
#include "raster/HueSaturation.h"
#include "raster/Levels.h"
#include "raster/Parallel.h"
#include "raster/PixelOperations.h"

namespace ornell {

namespace {

// c lifted in the middle tones: (c (255 - k) + (c (255 - c) div 255) k) div 255.
int Lift(int c, int strength) {
    // Strength 0 keeps c; c = 128 with strength 128 gives (16256 + 63 × 128) / 255 = 95; 0 stays 0
    // and 255 becomes 255 - strength.
    return (c * (255 - strength) + (c * (255 - c) / 255) * strength) / 255;
}

struct ChannelLevels {
    int channel, lowInput;
    double gamma;
    int highInput;
};

} // namespace

void FilmLookFilter::Apply(const Bitmap32& source, Bitmap32& destination) const {
    if (source.Empty()) return;
    destination = source;
    ParallelRows(source.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const Color32* s = source.ScanLine(y);
            Color32* d = destination.ScanLine(y);
            for (int x = 0; x < source.Width(); ++x) {
                const int sr = RedComponent(s[x]);
                // d still equals s here; 255 stays 255, 128 gives 255 - 32385 / 128 = 2, lower
                // values go negative and are clamped to 0; 0 is kept apart to avoid dividing by
                // zero.
                const int red = sr == 0 ? 0 : 255 - ((255 - RedComponent(d[x])) * 255) / sr;
                d[x] = Rgba(std::max(red, 0), Lift(GreenComponent(s[x]), greenStrength),
                            Lift(BlueComponent(s[x]), blueStrength), AlphaComponent(d[x]));
            }
        }
    });

    // All three channels are set up first, then applied together in one pass.
    LevelsTool levels(destination);
    for (const ChannelLevels& c : {ChannelLevels{1, 50, 1.3, 255}, ChannelLevels{2, 40, 1.2, 220},
                                   ChannelLevels{3, 25, 0.75, 150}}) {
        levels.SetChannel(c.channel);
        levels.SetLowInput(c.lowInput);
        levels.SetGamma(c.gamma);
        levels.SetHighInput(c.highInput);
    }
    levels.Apply(destination, kRGBChannels);

    AdjustBrightness(destination, destination, -5, kRGBChannels);
    AdjustContrastInPlace(destination, 20);
    // Two calls, each working on the previous one's result.
    for (int i = 0; i < 2; ++i) AdjustHSL(destination, destination, 0, 15, 0);
}

} // namespace ornell
