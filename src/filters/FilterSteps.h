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

using M = BlendMode;

constexpr Color32 Rgb(int red, int green, int blue) {
    return Rgba(red, green, blue);
}
inline constexpr Color32 kWhite = 0xFFFFFFFF;
inline constexpr Color32 kBlack = 0xFF000000;

// curve X: the curve preset X.gcv applied to P (a missing preset changes nothing).
void Curve(Bitmap32& P, std::string_view preset);
// G := curve X computed from P: a copy of P with the preset applied.
Bitmap32 CurvedCopy(const Bitmap32& P, std::string_view preset);

// hsl(L, S, H) in the HSL model, percentages: 100 changes nothing.
void Hsl(Bitmap32& P, double lightness, double saturation, double hue);

// auto levels: the levels of P's own histogram, applied to P.
void AutoLevels(Bitmap32& P);

// levels [channel: settings; ...], channels 0 value, 1 red, 2 green, 3 blue.
enum LevelsChannelIndex { kValue = 0, kRed = 1, kGreen = 2, kBlue = 3 };
struct LevelsStep {
    int channel;
    LevelsChannel settings;
};
void Levels(Bitmap32& P, std::initializer_list<LevelsStep> channels);

// colour balance [range: cyan-red, magenta-green, yellow-blue; ...] from source to target.
struct BalanceStep {
    int range; // ColorBalance::Shadows, Midtones, Highlights
    int cyanRed, magentaGreen, yellowBlue;
};
inline constexpr bool kPreserve = true, kNoPreserve = false;
void ColourBalance(const Bitmap32& source, Bitmap32& target,
                   std::initializer_list<BalanceStep> ranges, bool preserveLuminosity);

// blur C r: the Gaussian blur with both radii r.
void Blur(Bitmap32& C, double radius);
// radial(A, E, m, s): a radial overlay from A in the centre to E at the edge.
void Radial(Bitmap32& P, Color32 centre, Color32 edge, M mode, double reach);

// blend C mode m at o / blend colour c mode m at o.
void Blend(Bitmap32& P, const Bitmap32& C, M mode, int opacity);
void Blend(Bitmap32& P, Color32 colour, M mode, int opacity);

// each pixel: several blends in order at every pixel position. A blend takes a constant
// colour, a layer's pixel at the same position, P's pixel as it is at that moment, or P's
// pixel as it was before the first blend of the list.
struct PixelBlend {
    enum class Source { Colour, Layer, Current, Before } source;
    Color32 colour = 0;
    const Bitmap32* layer = nullptr;
    M mode = M::Normal;
    int opacity = 255;
};
inline PixelBlend WithColour(Color32 c, M mode, int opacity) {
    return {PixelBlend::Source::Colour, c, nullptr, mode, opacity};
}
inline PixelBlend WithLayer(const Bitmap32& C, M mode, int opacity) {
    return {PixelBlend::Source::Layer, 0, &C, mode, opacity};
}
inline PixelBlend WithItself(M mode, int opacity) {
    return {PixelBlend::Source::Current, 0, nullptr, mode, opacity};
}
inline PixelBlend WithBefore(M mode, int opacity) {
    return {PixelBlend::Source::Before, 0, nullptr, mode, opacity};
}
void EachPixel(Bitmap32& P, std::initializer_list<PixelBlend> blends);

// layer G: a picture of P's size, transparent black, draw mode blend.
Bitmap32 Layer(const Bitmap32& P);
// Make G a layer again: draw mode blend, every pixel transparent black.
void MakeLayer(Bitmap32& G);

// Gradient layers. The centre is given as fractions (dx, dy) of the picture's size away
// from its middle, the reach as a multiple of half the shorter side, the angle in degrees.
struct Stop {
    double location;
    Color32 colour;
};
struct Gradient {
    double dx = 0, dy = 0;
    double reach = 1, angle = 0;
    std::vector<Stop> stops = {};
    std::vector<std::pair<int, double>> mids = {}; // mid k = m, k counted in location order
    bool fading = false;                           // opacity 255 at 0 down to 0 at 1
    bool reversed = false;
};
// radial G: G cleared, then the gradient as discs from the centre to the rim point.
void Radial(Bitmap32& G, const Gradient& gradient);
// linear G: G cleared, then the gradient from the point opposite the rim to the rim point.
void Linear(Bitmap32& G, const Gradient& gradient);

// map X with stops [...]: X's pixels take the gradient colour of the grey level of P as it
// is now.
void Map(Bitmap32& X, const Bitmap32& P, std::vector<Stop> stops, bool reversed = false);

// mix [channel: from red, from green, from blue; ...] on X (unlisted channels unchanged).
enum MixOutput { kToRed = 0, kToGreen = 1, kToBlue = 2 };
struct MixRow {
    int channel; // kToRed, kToGreen, kToBlue
    float red, green, blue;
};
void Mix(Bitmap32& X, std::initializer_list<MixRow> rows);
// mix monochrome: every pixel becomes the grey of its own red channel.
void MixMonochrome(Bitmap32& X);

} // namespace ornell::filters
