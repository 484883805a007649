#pragma once

// The vocabulary the filter recipes are written in: each step a short call named after
// what it does to the picture P (curve, hsl, levels, colour balance, blends, gradient
// layers, maps and mixes). Colours are opaque (red, green, blue) unless an alpha is given.

#include "raster/BlendModes.h"
#include "raster/Levels.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace ornell::filters {

using M = TBlendMode;

constexpr TColor32 Rgb(int red, int green, int blue) {
    return Color32(red, green, blue);
}
inline constexpr TColor32 kWhite = 0xFFFFFFFF;
inline constexpr TColor32 kBlack = 0xFF000000;

// curve X: the curve preset X.gcv applied to P (a missing preset changes nothing).
void Curve(TBitmap32& P, std::string_view preset);
// G := curve X computed from P: a copy of P with the preset applied.
TBitmap32 CurvedCopy(const TBitmap32& P, std::string_view preset);

// hsl(L, S, H) in the HSL model, percentages: 100 changes nothing.
void Hsl(TBitmap32& P, double lightness, double saturation, double hue);

// auto levels: the levels of P's own histogram, applied to P.
void AutoLevels(TBitmap32& P);

// levels [channel: settings; ...], channels 0 value, 1 red, 2 green, 3 blue.
enum TLevelsChannelIndex { kValue = 0, kRed = 1, kGreen = 2, kBlue = 3 };
struct TLevelsStep {
    int channel;
    TLevelsChannel settings;
};
void Levels(TBitmap32& P, std::initializer_list<TLevelsStep> channels);

// colour balance [range: cyan-red, magenta-green, yellow-blue; ...] from source to target.
struct TBalanceStep {
    int range; // TgmColorBalance::Shadows, Midtones, Highlights
    int cyanRed, magentaGreen, yellowBlue;
};
inline constexpr bool kPreserve = true, kNoPreserve = false;
void ColourBalance(const TBitmap32& source, TBitmap32& target,
                   std::initializer_list<TBalanceStep> ranges, bool preserveLuminosity);

// blur C r: the Gaussian blur with both radii r.
void Blur(TBitmap32& C, double radius);
// radial(A, E, m, s): a radial overlay from A in the centre to E at the edge.
void Radial(TBitmap32& P, TColor32 centre, TColor32 edge, M mode, double reach);

// blend C mode m at o / blend colour c mode m at o.
void Blend(TBitmap32& P, const TBitmap32& C, M mode, int opacity);
void Blend(TBitmap32& P, TColor32 colour, M mode, int opacity);

// each pixel: several blends in order at every pixel position. A blend takes a constant
// colour, a layer's pixel at the same position, P's pixel as it is at that moment, or P's
// pixel as it was before the first blend of the list.
struct TPixelBlend {
    enum class TSource { Colour, Layer, Current, Before } source;
    TColor32 colour = 0;
    const TBitmap32* layer = nullptr;
    M mode = M::Normal;
    int opacity = 255;
};
inline TPixelBlend WithColour(TColor32 c, M mode, int opacity) {
    return {TPixelBlend::TSource::Colour, c, nullptr, mode, opacity};
}
inline TPixelBlend WithLayer(const TBitmap32& C, M mode, int opacity) {
    return {TPixelBlend::TSource::Layer, 0, &C, mode, opacity};
}
inline TPixelBlend WithItself(M mode, int opacity) {
    return {TPixelBlend::TSource::Current, 0, nullptr, mode, opacity};
}
inline TPixelBlend WithBefore(M mode, int opacity) {
    return {TPixelBlend::TSource::Before, 0, nullptr, mode, opacity};
}
void EachPixel(TBitmap32& P, std::initializer_list<TPixelBlend> blends);

// layer G: a picture of P's size, transparent black, draw mode blend.
TBitmap32 Layer(const TBitmap32& P);
// Make G a layer again: draw mode blend, every pixel transparent black.
void MakeLayer(TBitmap32& G);

// Gradient layers. The centre is given as fractions (dx, dy) of the picture's size away
// from its middle, the reach as a multiple of half the shorter side, the angle in degrees.
struct TStop {
    double location;
    TColor32 colour;
};
struct TGradient {
    double dx = 0, dy = 0;
    double reach = 1, angle = 0;
    std::vector<TStop> stops = {};
    std::vector<std::pair<int, double>> mids = {}; // mid k = m, k counted in location order
    bool fading = false;                           // opacity 255 at 0 down to 0 at 1
    bool reversed = false;
};
// radial G: G cleared, then the gradient as discs from the centre to the rim point.
void Radial(TBitmap32& G, const TGradient& gradient);
// linear G: G cleared, then the gradient from the point opposite the rim to the rim point.
void Linear(TBitmap32& G, const TGradient& gradient);

// map X with stops [...]: X's pixels take the gradient colour of the grey level of P as it
// is now.
void Map(TBitmap32& X, const TBitmap32& P, std::vector<TStop> stops, bool reversed = false);

// mix [channel: from red, from green, from blue; ...] on X (unlisted channels unchanged).
enum TMixOutput { kToRed = 0, kToGreen = 1, kToBlue = 2 };
struct TMixRow {
    int channel; // kToRed, kToGreen, kToBlue
    float red, green, blue;
};
void Mix(TBitmap32& X, std::initializer_list<TMixRow> rows);
// mix monochrome: every pixel becomes the grey of its own red channel.
void MixMonochrome(TBitmap32& X);

} // namespace ornell::filters
