#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// A cartoon look: two blurs of the picture's lightness, a narrow one N and a wide one W;
// where N is darker than W by more than the threshold allows, the pixel's lightness is
// pulled toward black, which draws dark outlines along edges, and elsewhere the picture
// keeps its own lightness. The darkest share `percentBlack` of the edge ratios decides how
// steeply lightness falls.
class CartoonFilter {
public:
    double maskRadius = 7.0;
    double threshold = 1.0;
    double percentBlack = 0.2;

    // In place; an empty picture is left alone.
    void Execute(Bitmap32& P) const;
};

// Hue, saturation and lightness all on a 0..255 scale, hue 42.5 per sixth of the circle.
struct ByteHsl {
    int h, s, l;
};
ByteHsl ToByteHsl(Color32 c);
// The colour of (H, S, L) with the given alpha, each channel limited to 0..255.
Color32 FromByteHsl(int H, int S, int L, int alpha);

} // namespace ornell
