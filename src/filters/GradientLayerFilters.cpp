/*
 * Builds looks from gradient layers. Each draws radial or linear gradients into a layer `G` of
 * `P`'s size and blends `G` into `P` between colour blends, curves, channel mixes and colour
 * balances. `G` is reused within a recipe: each `Radial` or `Linear` repaints it completely before
 * its next blend. Steps inside `ApplyPerColour` callbacks act on the bitmap `K` they receive.
 * Families of looks share one body with their differences in a parameter struct (`DarkerHueLook`,
 * `PastelLook`) or a helper (`CopperGlow`, `DarkTints`, `BlendWarmSweep`).
 */
#include "filters/GradientLayerFilters.h"

#include "filters/FilterSteps.h"
#include "filters/GradientStops.h"
#include "raster/ColorBalance.h"
#include "raster/PerColour.h"

namespace ornell {

namespace filters {

// Differs from `OldTones` in the curve preset, where the green shade starts (0.12 against 0.23),
// both soft-light opacities, and whether the final blue hue blend runs.
DarkerHueLook DarkerHue() {
    return {.curve = "DarkerHue",
            .shadeFrom = 0.12,
            .shadeOpacity = 222,
            .oliveOpacity = 176,
            .blueHue = true};
}

DarkerHueLook OldTones() {
    return {.curve = "OldTones",
            .shadeFrom = 0.23,
            .shadeOpacity = 230,
            .oliveOpacity = 179,
            .blueHue = false};
}

void ApplyDarkerHueLook(Bitmap32& P, const DarkerHueLook& look) {
    using enum ColorBalance::ToneRange;
    // The curve comes first, so every later blend works on curved tones.
    Curve(P, look.curve);
    Bitmap32 G = Layer(P);
    // The centre sits 14.8% of the width left of and 20.9% of the height above the middle. The
    // reach is twice half the shorter side.
    Radial(G, {.dx = -0.148,
               .dy = -0.209,
               .reach = 2.0,
               .angle = 47,
               .stops = GreenShade(look.shadeFrom),
               .mids = {{2, 0.2}}});
    // The layer blend and the olive tint run in one pass, in this order, at each pixel.
    EachPixel(P, {WithLayer(G, M::SoftLight, look.shadeOpacity),
                  WithColour(Rgb(132, 116, 30), M::SoftLight, look.oliveOpacity)});
    // This repaints the same `G`, replacing the green shade with a white-to-dark-green glow that
    // fades to transparent at its rim.
    Radial(
        G,
        {.reach = 1.5, .angle = 90, .stops = {{0, kWhite}, {1, Rgb(37, 56, 14)}}, .fading = true});
    Blend(P, G, M::Overlay, 77);
    ApplyPerColour(P, [&](Bitmap32& K) {
        ColourBalance(K, K, {{Midtones, 1, 0, 1}, {Highlights, -2, -2, -4}}, kPreserve);
        // This step runs only when `blueHue` is set, which is the case for `DarkerHue` and not for
        // `OldTones`.
        if (look.blueHue) Blend(K, Rgb(24, 103, 158), M::Hue, 64);
    });
}

namespace {

using enum ColorBalance::ToneRange;

// White at the very centre, then the green shade: the glow of both copper looks.
std::vector<Stop> CopperGlow() {
    // The two white stops make a solid white core out to 0.02 before the green shade begins.
    std::vector<Stop> stops = {{0, kWhite}, {0.02, kWhite}};
    const std::vector<Stop> shade = GreenShade(0.12);
    stops.insert(stops.end(), shade.begin(), shade.end());
    return stops;
}

} // namespace

void Copper(Bitmap32& P) {
    Blend(P, Rgb(163, 98, 83), M::SoftLight, 204);
    Bitmap32 G = Layer(P);
    // The midpoint index is 3 here and 4 in `CopperFilter2`; both count the two white stops.
    Radial(G, {.reach = 2.0, .angle = 44, .stops = CopperGlow(), .mids = {{3, 0.2}}});
    // The glow's soft light and the brown hue run in one pass, so the hue sees each pixel after
    // the glow.
    EachPixel(P, {WithLayer(G, M::SoftLight, 102), WithColour(Rgb(59, 48, 45), M::Hue, 128)});
    ApplyPerColour(P, [](Bitmap32& K) {
        EachPixel(K, {WithColour(Rgb(46, 35, 32), M::Lighten, 26),
                      WithColour(Rgb(39, 17, 12), M::Difference, 74)});
        Curve(K, "Copper");
        Blend(K, Rgb(177, 141, 16), M::Hue, 51);
    });
}

void CopperFilter2(Bitmap32& P) {
    // A darker, fainter copper tint than in `Copper` (77 against 204) opens this look.
    Blend(P, Rgb(122, 64, 51), M::SoftLight, 77);
    Bitmap32 G = Layer(P);
    Radial(G, {.reach = 2.0, .angle = 44, .stops = CopperGlow(), .mids = {{4, 0.2}}});
    Blend(P, G, M::SoftLight, 102);
    EachPixel(P, {WithColour(Rgb(59, 48, 45), M::Hue, 102),
                  WithColour(Rgb(46, 35, 32), M::Lighten, 26),
                  WithColour(Rgb(39, 17, 12), M::Difference, 77),
                  WithColour(Rgb(177, 141, 16), M::Hue, 51),
                  WithColour(Rgb(18, 7, 119), M::Difference, 71)});
    ApplyPerColour(P, [](Bitmap32& K) {
        Curve(K, "Copper2");
        Blend(K, Rgb(40, 28, 13), M::Color, 64);
    });
    // `G` is repainted as a fading orange glow up and to the right of the middle, replacing the
    // copper glow already blended in.
    Radial(G, {.dx = 0.283,
               .dy = -0.255,
               .reach = 2.0,
               .angle = 43,
               .stops = {{0, Rgb(251, 172, 60)}, {1, Rgb(162, 137, 105)}},
               .fading = true});
    Blend(P, G, M::Overlay, 89);
}

namespace {

// The opening of both dark looks: green, brown and warm tints, then an orange-to-green glow
// as a hue and a touch of dark olive. Returns the glow's layer for the steps that follow.
Bitmap32 DarkTints(Bitmap32& P, int lightenOpacity, int differenceOpacity, int glowOpacity) {
    // These four tints run in one pass: a green hue, then a lighten, a difference and an orange
    // colour, each on the result of the one before. The two middle opacities are the callers'
    // parameters.
    EachPixel(P, {WithColour(Rgb(120, 145, 44), M::Hue, 71),
                  WithColour(Rgb(46, 35, 32), M::Lighten, lightenOpacity),
                  WithColour(Rgb(39, 17, 12), M::Difference, differenceOpacity),
                  WithColour(Rgb(214, 131, 90), M::Color, 38)});
    Bitmap32 G = Layer(P);
    // This gradient has no stop at 0 or 1.
    Radial(G, {.reach = 2.0,
               .angle = 44,
               .stops = {{0.29, Rgb(238, 88, 29)}, {0.75, Rgb(148, 177, 99)}}});
    Blend(P, G, M::Hue, glowOpacity);
    Blend(P, Rgb(32, 44, 2), M::SoftLight, 43);
    return G;
}

} // namespace

void DarkFilter(Bitmap32& P) {
    // The returned layer is not needed here, so only the tints and the curve shape this look.
    DarkTints(P, 23, 69, 79);
    Curve(P, "Dark");
}

void DarkFilter2(Bitmap32& P) {
    const Color32 umber = Rgb(89, 73, 58);
    Bitmap32 G = DarkTints(P, 26, 28, 77);
    ApplyPerColour(P, [](Bitmap32& K) {
        Curve(K, "Darker1");
        Blend(K, kBlack, M::Screen, 64);
        Curve(K, "Darker2");
    });
    // The reversed, fading umber ring is drawn into the layer from `DarkTints`, replacing its
    // glow.
    Radial(G, {.reach = 2.0,
               .angle = 45,
               .stops = {{0, umber}, {0.02, kBlack}, {1, umber}},
               .fading = true,
               .reversed = true});
    Blend(P, G, M::HardLight, 71);
    Radial(G, {.dx = -0.056,
               .reach = 2.0,
               .angle = 44,
               .stops = {{0, Rgb(42, 51, 55)}, {1, umber}},
               .fading = true,
               .reversed = true});
    Blend(P, G, M::SoftLight, 128);
    EachPixel(P,
              {WithColour(Rgb(38, 61, 81), M::Hue, 48), WithColour(Rgb(17, 31, 60), M::Color, 26)});
    G = P; // a curved copy made in the layer's memory, not in fresh memory
    Curve(G, "Darker3");
    // Mixing the curved copy at 128 of 255 gives about half of the "Darker3" curve.
    Blend(P, G, M::Normal, 128);
    // `G` has already been blended at this point, so repainting it here loses nothing.
    Radial(G, {.reach = 2.0,
               .angle = 90,
               .stops = {{0, umber}, {1, umber}},
               .fading = true,
               .reversed = true});
    Blend(P, G, M::ColorDodge, 26);
}

void DarkerHueFilter(Bitmap32& P) {
    ApplyDarkerHueLook(P, DarkerHue());
}

void OldTonesFilter(Bitmap32& P) {
    ApplyDarkerHueLook(P, OldTones());
}

void VintageFilter1(Bitmap32& P) {
    // Each copy is curved from its own `K`, so it matches the bitmap it is blended over.
    ApplyPerColour(P, [](Bitmap32& K) { Blend(K, CurvedCopy(K, "Vintage1a"), M::Normal, 179); });
    Bitmap32 G = Layer(P);
    // A linear warm band at angle 137 and reach 2.4; the `Radial` below repaints the same layer.
    Linear(G, {.reach = 2.4, .angle = 137, .stops = kWarmBand});
    Blend(P, G, M::SoftLight, 125);
    ApplyPerColour(P, [](Bitmap32& K) {
        // Red and green pass through unchanged; blue becomes 0.14 red + 0.14 green + 0.72 blue.
        Mix(K, {{kToRed, 1, 0, 0}, {kToGreen, 0, 1, 0}, {kToBlue, 0.14, 0.14, 0.72}});
        Curve(K, "Vintage1b");
        EachPixel(K, {WithColour(Rgb(113, 202, 96), M::Overlay, 125),
                      WithColour(Rgb(148, 111, 102), M::Hue, 128),
                      WithColour(Rgb(2, 12, 39), M::Exclusion, 138)});
    });
    Radial(G, {.reach = 1.5,
               .angle = 63,
               .stops = {{0, Rgb(197, 158, 111)}, {1, Rgb(230, 193, 76)}},
               .fading = true,
               .reversed = true});
    // The fading, reversed golden radial is multiplied in as the last step.
    Blend(P, G, M::Multiply, 122);
}

namespace {

// The first twelve steps of "SoftPastelFilter", which "YellowBreezeFilter" shares with
// these differences.
struct PastelLook {
    // The preset names of the three curve steps, in the order they run.
    std::string_view firstCurve, middleCurve, lastCurve;
    int curvedOpacity;    // the curved copy laid over the picture
    int exclusionOpacity; // the navy exclusion after it
    int warmBandOpacity;
    double hazeDx, hazeDy; // the golden haze's centre
    bool slateColour;      // a slate colour blend before the last tints
};

// Runs the shared pastel steps in a fixed order: a curved copy and navy exclusion, a peach linear
// sweep, levels, a warm radial band, a golden haze, balance and tints, a white glow, and the last
// curve and balance. `G` is repainted by each gradient step before its blend.
void ApplyPastelLook(Bitmap32& P, const PastelLook& look) {
    ApplyPerColour(P, [&](Bitmap32& K) {
        Blend(K, CurvedCopy(K, look.firstCurve), M::Normal, look.curvedOpacity);
        Blend(K, Rgb(0, 8, 28), M::Exclusion, look.exclusionOpacity);
    });
    Bitmap32 G = Layer(P);
    Linear(G, {.dx = 0.033,
               .dy = 0.025,
               .reach = 1.4,
               .angle = -44,
               .stops = kPeachToWhite,
               .fading = true,
               .reversed = true});
    Blend(P, G, M::SoftLight, 128);
    // The levels act on the value channel alone, with `kSoftLevels` settings.
    Levels(P, {{kValue, kSoftLevels}});
    Radial(G, {.dx = 0.296,
               .dy = -0.237,
               .reach = 2.0,
               .angle = 46,
               .stops = kWarmBand,
               .reversed = true});
    Blend(P, G, M::SoftLight, look.warmBandOpacity);
    Radial(G, {.dx = look.hazeDx,
               .dy = look.hazeDy,
               .reach = 2.0,
               .angle = 55,
               .stops = kGoldenHaze,
               .fading = true});
    // The haze's centre is the only position the look struct can change. All other gradients of
    // the pastel body are fixed.
    Blend(P, G, M::Overlay, 102);
    ApplyPerColour(P, [&](Bitmap32& K) {
        ColourBalance(K, K, {{Midtones, 5, -2, -2}, {Highlights, 2, -2, -10}}, kNoPreserve);
        Curve(K, look.middleCurve);
        if (look.slateColour) Blend(K, Rgb(56, 63, 79), M::Color, 36);
        EachPixel(K, {WithColour(Rgb(255, 209, 86), M::SoftLight, 20),
                      WithColour(Rgb(100, 104, 174), M::Hue, 26)});
    });
    Radial(G, {.dx = 0.573,
               .dy = -0.585,
               .reach = 1.5,
               .angle = 65,
               .stops = kWhiteOnly,
               .fading = true});
    // The white glow is soft-lit at full opacity.
    Blend(P, G, M::SoftLight, 255);
    ApplyPerColour(P, [&](Bitmap32& K) {
        Curve(K, look.lastCurve);
        ColourBalance(K, K, {{Midtones, 0, -3, -10}, {Highlights, -13, -19, -4}}, kNoPreserve);
    });
}

} // namespace

void SoftPastelFilter(Bitmap32& P) {
    ApplyPastelLook(P, {.firstCurve = "SoftPastel1",
                        .middleCurve = "SoftPastel2",
                        .lastCurve = "SoftPastel3",
                        .curvedOpacity = 128,
                        .exclusionOpacity = 99,
                        .warmBandOpacity = 51,
                        .hazeDx = 0.153,
                        .hazeDy = -0.148,
                        .slateColour = true});
}

void YellowBreezeFilter(Bitmap32& P) {
    ApplyPastelLook(P, {.firstCurve = "YellowBreeze1",
                        .middleCurve = "YellowBreeze2",
                        .lastCurve = "YellowBreeze3",
                        .curvedOpacity = 77,
                        .exclusionOpacity = 102,
                        .warmBandOpacity = 48,
                        .hazeDx = 0.366,
                        .hazeDy = -0.311,
                        .slateColour = false});
    // Runs after the whole pastel body, so these curves and balances act on its result.
    ApplyPerColour(P, [](Bitmap32& K) {
        Blend(K, CurvedCopy(K, "YellowBreeze4"), M::Normal, 128);
        ColourBalance(K, K, {{Shadows, 0, 0, -7}, {Midtones, 13, 12, 20}, {Highlights, 6, 7, -3}},
                      kNoPreserve);
        Blend(K, Rgb(31, 112, 175), M::Hue, 26);
    });
    // A new layer is made here, because the pastel body's layer is local to it.
    Bitmap32 G = Layer(P);
    Radial(G, {.dx = 0.547,
               .dy = -0.008,
               .reach = 1.5,
               .angle = 45,
               .stops = {{0, Rgb(255, 228, 164)}, {1, kWhite}},
               .fading = true});
    Blend(P, G, M::Screen, 148);
    // A full-opacity exclusion with a near-black navy ends the look.
    Blend(P, Rgb(1, 2, 12), M::Exclusion, 255);
}

namespace {

// The warm band swept from the lower right to the upper left, soft-lit onto P.
void BlendWarmSweep(Bitmap32& P, Bitmap32& G, int opacity) {
    // `Linear` clears `G` before filling it, so the layer may hold any earlier gradient when this
    // is called.
    Linear(G, {.reach = 2.0, .angle = 137, .stops = kWarmBand});
    Blend(P, G, M::SoftLight, opacity);
}

} // namespace

void BlossomFilter1(Bitmap32& P) {
    Curve(P, "Blossom1a");
    Bitmap32 G = Layer(P);
    // The sweep's layer is kept, but no later step of this look uses it.
    BlendWarmSweep(P, G, 128);
    ApplyPerColour(P, [](Bitmap32& K) {
        Mix(K, {{kToRed, 1, 0, 0}, {kToGreen, 0, 1, 0}, {kToBlue, 0.14, 0.14, 0.72}});
        ColourBalance(K, K, {{Midtones, 0, -9, -4}, {Highlights, 4, 8, -10}}, kNoPreserve);
        Curve(K, "Blossom1b");
        Blend(K, Rgb(150, 141, 166), M::HardLight, 77);
    });
}

void BlossomFilter2(Bitmap32& P) {
    Curve(P, "Blossom2a");
    Bitmap32 G = Layer(P);
    // Unlike the shared sweep, this band is offset from the middle and runs at -45 degrees with a
    // 148 opacity.
    Linear(G, {.dx = 0.124, .dy = -0.114, .reach = 2.0, .angle = -45, .stops = kWarmBand});
    Blend(P, G, M::SoftLight, 148);
    ApplyPerColour(P, [](Bitmap32& K) {
        Blend(K, Rgb(188, 156, 114), M::Color, 77);
        Mix(K, {{kToRed, 1, 0, 0}, {kToGreen, 0, 1, 0}, {kToBlue, 0.1, -0.14, 0.94}});
        ColourBalance(K, K, {{Midtones, -7, -6, -6}, {Highlights, 1, -5, -10}}, kNoPreserve);
        EachPixel(K, {WithColour(Rgb(0, 10, 31), M::Exclusion, 255),
                      WithColour(Rgb(179, 153, 119), M::Overlay, 105)});
    });
    // The same colour at both stops with `fading` set gives one flat colour whose opacity falls
    // from the centre outward.
    Radial(G, {.dx = 0.161,
               .dy = -0.467,
               .reach = 1.75,
               .angle = 61,
               .stops = {{0, Rgb(225, 208, 204)}, {1, Rgb(225, 208, 204)}},
               .fading = true});
    EachPixel(P, {WithLayer(G, M::Overlay, 128), WithColour(Rgb(4, 38, 69), M::Overlay, 64)});
    // The opening curve preset is applied once more at the end.
    Curve(P, "Blossom2a");
}

void BlossomFilter3(Bitmap32& P) {
    Curve(P, "Blossom3a");
    Bitmap32 G = Layer(P);
    BlendWarmSweep(P, G, 128);
    ApplyPerColour(P, [](Bitmap32& K) {
        ColourBalance(K, K, {{Midtones, 0, -9, -4}, {Highlights, 4, 10, -10}}, kNoPreserve);
        Curve(K, "Blossom3b");
        Blend(K, Rgb(193, 145, 0), M::SoftLight, 56);
    });
}

void BlossomFilter4(Bitmap32& P) {
    Curve(P, "Blossom4a");
    Bitmap32 G = Layer(P);
    Radial(G, {.dx = 0.159,
               .dy = -0.338,
               .reach = 1.5,
               .angle = 66,
               .stops = kWhiteOnly,
               .fading = true});
    Blend(P, G, M::SoftLight, 128);
    ApplyPerColour(P, [](Bitmap32& K) {
        Mix(K, {{kToRed, 1, 0, 0}, {kToGreen, 0, 1, 0}, {kToBlue, 0.14, 0.14, 0.72}});
        // Blue moves -100 in the midtones and +55 in the highlights after the mix has already
        // pulled blue toward grey.
        ColourBalance(K, K, {{Midtones, 0, 0, -100}, {Highlights, -28, 6, 55}}, kNoPreserve);
        Blend(K, Rgb(130, 61, 37), M::Hue, 51);
        Curve(K, "Blossom4b");
    });
}

void BlossomFilter5(Bitmap32& P) {
    Curve(P, "Blossom5a");
    Bitmap32 G = Layer(P);
    Linear(G,
           {.reach = 2.4,
            .angle = -44,
            .stops = {{0, Rgb(26, 94, 151)}, {0.3, Rgb(204, 198, 189)}, {0.99, Rgb(14, 73, 129)}}});
    Blend(P, G, M::SoftLight, 255);
    ApplyPerColour(P, [](Bitmap32& K) {
        Blend(K, Rgb(163, 147, 105), M::SoftLight, 145);
        ColourBalance(K, K, {{Midtones, 16, -19, -10}, {Highlights, 14, 10, -4}}, kPreserve);
    });
    // Reuses `G`; the sweep's `Linear` clears it first, so the blue gradient drawn earlier does
    // not remain.
    BlendWarmSweep(P, G, 117);
}

} // namespace filters

} // namespace ornell
