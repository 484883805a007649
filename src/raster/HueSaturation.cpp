/*
 * Converts colours between RGB and integer hue models and shifts whole pictures in them. The HLS
 * pair works in single precision on level fractions and rounds back, while the HSV pair stays in
 * integers. ShiftHLS and ShiftHSV turn each pixel into the model, add the shifts, limit the
 * results and rebuild the colour with the pixel's own alpha. The public functions differ only in
 * the model and in whether a shifted hue is clamped or wrapped.
 */
#include "raster/HueSaturation.h"

#include "raster/PixelLoop.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ornell {

namespace {

int RoundFloat(float v) {
    return static_cast<int>(RoundEven(v));
}

// level / 255 in single precision for every byte, computed once: the same quotients without
// a division per pixel.
constexpr std::array<float, 256> kLevelFractions = [] {
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<float>(i) / 255.0f;
    return table;
}();

// Levels outside 0..255 bypass the table and are divided directly, so an out-of-range L or S still
// yields a fraction: 510 gives 2.0.
float Fraction(int level) {
    return level >= 0 && level <= 255 ? kLevelFractions[level] : static_cast<float>(level) / 255.0f;
}

// The hue of a grey is undefined; it is reported as a negative hue.
struct HLSFloat {
    float h, l, s;
};

// Takes channels in 0..1 and returns the hue in degrees, with lightness and saturation in 0..1.
// Pure red (1, 0, 0) gives l 0.5, t = mx + mn = 1, s 1 and h 0.
HLSFloat RGBToHLS(float r, float g, float b) {
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    const float l = (mx + mn) / 2.0f;
    if (mx == mn) return {-1.0f, l, 0.0f};
    const float d = mx - mn;
    const float t = l > 0.5f ? 2.0f - mx - mn : mx + mn;
    float h;
    if (r == mx)
        h = (g - b) * 60.0f / d;
    else if (g == mx)
        h = (b - r) * 60.0f / d + 120.0f;
    else
        h = (r - g) * 60.0f / d + 240.0f;
    // Only the red branch can go negative, when blue exceeds green: (1, 0, 0.5) gives -30, stored
    // as 330.
    if (h < 0.0f) h = h + 360.0f;
    return {h, l, d / t};
}

// One wrap by 360 is enough for the ±120 offsets added to hues in 0..360. The channel rises over
// 0..60, stays at m2 to 180, falls to 240 and is m1 beyond.
float HueToChannel(float m1, float m2, float h) {
    if (h > 360.0f)
        h = h - 360.0f;
    else if (h < 0.0f)
        h = h + 360.0f;
    if (h < 60.0f) return m1 + (m2 - m1) * h / 60.0f;
    if (h < 180.0f) return m2;
    if (h < 240.0f) return m1 + (m2 - m1) * (240.0f - h) / 60.0f;
    return m1;
}

// x div y rounded to nearest, halves away from zero, with the product taken in 64 bits.
int MulDiv(int a, int b, int c) {
    const std::int64_t p = std::int64_t{a} * b;
    // Adding c before dividing by 2c rounds the magnitude half up, then the sign is restored:
    // MulDiv(-1, 60, 8) is -7.5, and q = (120 + 8) / 16 = 8 gives -8. Callers pass c only when it
    // is above 0.
    const std::int64_t q = (2 * (p < 0 ? -p : p) + c) / (2 * std::int64_t{c});
    return static_cast<int>(p < 0 ? -q : q);
}

} // namespace

HLSInt RGBToHLSInt(Color32 c) {
    const HLSFloat hls =
        RGBToHLS(kLevelFractions[RedComponent(c)], kLevelFractions[GreenComponent(c)],
                 kLevelFractions[BlueComponent(c)]);
    return {hls.h < 0.0f ? 0 : RoundFloat(hls.h), RoundFloat(hls.l * 255.0f),
            RoundFloat(hls.s * 255.0f)};
}

Color32 HLSIntToColor32(int alpha, int H, int L, int S) {
    const float h = static_cast<float>(H);
    const float l = Fraction(L);
    const float s = Fraction(S);
    // With S = 0, m1 = m2 = L and all three channels are L, as for a grey.
    const float m2 = l > 0.5f ? l + s - l * s : l * (1.0f + s);
    const float m1 = 2.0f * l - m2;
    auto channel = [&](float hue) {
        return static_cast<int>(
            std::clamp(RoundEven(HueToChannel(m1, m2, hue) * 255.0f), 0.0f, 255.0f));
    };
    // Red reads the hue 120 degrees ahead and blue 120 degrees behind.
    return Rgba(channel(h + 120.0f), channel(h), channel(h - 120.0f), alpha);
}

HSVInt RGBToHSVInt(Color32 c) {
    const int r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
    const int v = std::max(r, std::max(g, b));
    const int d = v - std::min(r, std::min(g, b));
    // With d at least 1 and v at most 255, d * 255 / v rounds to at least 1, so s is 0 exactly for
    // greys, which get hue 0.
    const int s = v != 0 ? MulDiv(d, 255, v) : 0;
    if (s == 0) return {0, 0, v};
    int h;
    if (r == v)
        h = MulDiv(g - b, 60, d);
    else if (g == v)
        h = MulDiv(b - r, 60, d) + 120;
    else
        h = MulDiv(r - g, 60, d) + 240;
    // The branches give -60..60, 60..180 and 180..300, so after this wrap the hue lies in 0..359.
    if (h < 0) h += 360;
    return {h, s, v};
}

Color32 HSVIntToColor32(int alpha, int H, int S, int V) {
    if (S == 0) return Rgba(V, V, V, alpha);
    if (H == 360) H = 0;
    const int f = H % 60;
    const int p = V - S * V / 255;
    // 15300 is 255 * 60. For H 30, S 255, V 255: f 30, p 0, q = 255 - 1950750 / 15300 = 128 and t
    // 128, so case 0 gives (255, 128, 0).
    const int q = V - S * V * f / 15300;
    const int t = V - S * V * (60 - f) / 15300;
    switch (H / 60) {
    case 0:
        return Rgba(V, t, p, alpha);
    case 1:
        return Rgba(q, V, p, alpha);
    case 2:
        return Rgba(p, V, t, alpha);
    case 3:
        return Rgba(p, q, V, alpha);
    case 4:
        return Rgba(t, p, V, alpha);
    default:
        return Rgba(V, p, q, alpha);
    }
}

namespace {

// The shifts' red, green and blue depend on the source's alone, and the alpha is the
// source's: a pure function of the colour, so each distinct colour is worked out once.
template <class Op> void MapIfSameSize(const Bitmap32& source, Bitmap32& dest, Op op) {
    // Different sizes leave dest untouched.
    if (source.Width() == dest.Width() && source.Height() == dest.Height())
        MapColours(source, dest, true, op);
}

// The hue rules as lambdas, so that each loop below is made with its rule inlined.
constexpr auto kClampHue = [](int hue) { return std::clamp(hue, 0, 360); };
// Adding 360 after the first remainder maps negative sums into range: -30 becomes 330, and 400
// becomes 40.
constexpr auto kWrapHue = [](int hue) { return (hue % 360 + 360) % 360; };

template <class HueRule>
void ShiftHLS(const Bitmap32& source, Bitmap32& dest, int hueShift, int saturationShift,
              int lightnessShift, HueRule hueRule) {
    MapIfSameSize(source, dest, [=](Color32 c) {
        const HLSInt hls = RGBToHLSInt(c);
        return HLSIntToColor32(AlphaComponent(c), hueRule(hls.h + hueShift),
                               std::clamp(hls.l + lightnessShift, 0, 255),
                               std::clamp(hls.s + saturationShift, 1, 255));
    });
}

template <class HueRule>
void ShiftHSV(const Bitmap32& source, Bitmap32& dest, int hueShift, int saturationShift,
              int valueShift, HueRule hueRule) {
    MapIfSameSize(source, dest, [=](Color32 c) {
        const HSVInt hsv = RGBToHSVInt(c);
        return HSVIntToColor32(AlphaComponent(c), hueRule(hsv.h + hueShift),
                               std::clamp(hsv.s + saturationShift, 0, 255),
                               std::clamp(hsv.v + valueShift, 0, 255));
    });
}

} // namespace

void AdjustHSL(const Bitmap32& source, Bitmap32& dest, int hueShift, int saturationShift,
               int lightnessShift) {
    // Hue sums are clamped to 0..360 here, not wrapped as in ShiftHueSaturation, so large shifts
    // pile hues up at either end.
    ShiftHLS(source, dest, hueShift, saturationShift, lightnessShift, kClampHue);
}

void AdjustHSV(const Bitmap32& source, Bitmap32& dest, int hueShift, int saturationShift,
               int valueShift) {
    ShiftHSV(source, dest, hueShift, saturationShift, valueShift, kClampHue);
}

Bitmap32 ShiftHueSaturation(const Bitmap32& picture, HueModel model, int hueShift,
                            int saturationShift, int lightnessShift) {
    Bitmap32 result = picture;
    // With no shift the copy is returned unconverted, so pixels skip the rounding of a round trip.
    if (hueShift == 0 && saturationShift == 0 && lightnessShift == 0) return result;
    if (model == HueModel::HSL)
        ShiftHLS(picture, result, hueShift, saturationShift, lightnessShift, kWrapHue);
    else
        ShiftHSV(picture, result, hueShift, saturationShift, lightnessShift, kWrapHue);
    return result;
}

} // namespace ornell
