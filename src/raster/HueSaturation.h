#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// Integer colour models of the hue/saturation adjustment. HLS: hue 0..360 in whole degrees,
// lightness and saturation 0..255, computed in single precision. HSV: all integer.

struct HLSInt {
    int h, l, s;
};
struct HSVInt {
    int h, s, v;
};

// Hue 0 for a grey (whose hue is undefined).
HLSInt RGBToHLSInt(Color32 c);
// Each channel clamp(round(x × 255), 0, 255) of the single-precision HLS→RGB conversion.
Color32 HLSIntToColor32(int alpha, int H, int L, int S);

HSVInt RGBToHSVInt(Color32 c);
Color32 HSVIntToColor32(int alpha, int H, int S, int V);

// Shifts every pixel of `source` in HLS into `dest`: H clamped to 0..360 (not wrapped, so a
// hue pushed past 360 is red), L to 0..255, S to 1..255. Nothing happens unless the two have
// the same size; they may be the same bitmap.
void AdjustHSL(const Bitmap32& source, Bitmap32& dest, int hueShift, int saturationShift,
               int lightnessShift);
// The same in HSV: H clamped to 0..360, S and V to 0..255.
void AdjustHSV(const Bitmap32& source, Bitmap32& dest, int hueShift, int saturationShift,
               int valueShift);

enum class HueModel { HSL, HSV };

// The hue/saturation tool: AdjustHSL or AdjustHSV of `picture`, except that the hue turns
// round the colour circle (magenta 300 shifted by +100 is orange 40, not red), and that no
// shift at all gives the picture back as it is, without the steps the conversions round to.
Bitmap32 ShiftHueSaturation(const Bitmap32& picture, HueModel model, int hueShift,
                            int saturationShift, int lightnessShift);

} // namespace ornell
