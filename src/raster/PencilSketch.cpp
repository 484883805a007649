/*
 * Makes a pencil drawing by dodging a grey copy with its own blurred negative, then capping white
 * with levels.
 */
#include "raster/PencilSketch.h"

#include "raster/Channels.h"
#include "raster/GaussianBlur.h"
#include "raster/Levels.h"
#include "raster/Parallel.h"
#include "raster/PixelOperations.h"

#include <algorithm>

namespace ornell {

namespace {

// Colour dodge of s by g: 255 where g is 255, else min(255, s * 255 div (255 - g)).
int Dodge(int s, int g) {
    // g = 255 would divide by zero. In a flat area g is near 255 - s: s = 100 and g = 155 give 100
    // * 255 / 100 = 255, white paper.
    return g == 255 ? 255 : std::min(255, s * 255 / (255 - g));
}

} // namespace

void PencilSketch(const Bitmap32& source, Bitmap32& destination, int radius) {
    // Radius 5 blurs by 16; the clamp keeps the blur between 3.2 and 64.
    PencilSketchWithBlur(source, destination, kPencilBlurPerRadius * std::clamp(radius, 1, 20));
}

void PencilSketchWithBlur(const Bitmap32& source, Bitmap32& destination, double blurRadius) {
    Bitmap32 negative = source;
    Desaturate(negative);
    // sketch keeps the grey picture from before the inversion and the blur change negative.
    Bitmap32 sketch = negative;
    InvertChannels(negative, kRGBChannels);
    GaussianBlur(negative, blurRadius, blurRadius);

    ParallelRows(sketch.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* s = sketch.ScanLine(y);
            const Color32* g = negative.ScanLine(y);
            for (int x = 0; x < sketch.Width(); ++x)
                s[x] = Rgba(Dodge(RedComponent(s[x]), RedComponent(g[x])),
                            Dodge(GreenComponent(s[x]), GreenComponent(g[x])),
                            Dodge(BlueComponent(s[x]), BlueComponent(g[x])), AlphaComponent(s[x]));
        }
    });

    LevelsTool levels(sketch);
    levels.SetChannel(0);
    // The dodge's paper at 255 maps to 245 through the value channel.
    levels.SetHighOutput(245);
    destination = sketch;
    levels.Apply(destination, kRGBChannels);
}

} // namespace ornell
