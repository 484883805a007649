#pragma once

#include "raster/Bitmap32.h"
#include "raster/Channels.h"

namespace ornell {

// Blends one picture (or one of its channels) onto another in one of the 37 modes, addressed
// by the apply order (see BlendModes.h).
class ApplyImageSettings {
public:
    // 0 composite, 1 red, 2 green, 3 blue, 4 alpha: a single channel is taken as grey (the
    // alpha channel also as its own alpha, then blended as opaque).
    int sourceChannel = 0;
    bool invert = false;
    bool preserveTransparency = false;
    int opacity = 255;
    int blendMode = 1; // Multiply

    // `source` onto `target` pixel by pixel: nothing happens unless both have the same
    // non-empty size. Channels (red 1, green 2, blue 4, grey 8) choose what the target takes
    // from the blend. With all three colours and no transparency to preserve the composite
    // blend is used (and sets the alpha); otherwise the simple blend. The two may be the same
    // bitmap.
    void Apply(const Bitmap32& source, Bitmap32& target, ChannelSet channels) const;
};

} // namespace ornell
