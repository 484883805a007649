/*
 * Builds the sun, sky and night looks, and several looks built on a gradient map, each changing P
 * in place. The sun and night looks come as parameter structs with named presets; one shared
 * routine per struct runs them, and the one-line filters below only pick a preset. Steps whose
 * result depends on a pixel's own colour alone run inside ApplyPerColour, once per distinct
 * colour. Gradient layers, blurs, sharpening and noise depend on position or neighbours, so they
 * run on the full picture between those passes. One layer G, sized to P by Layer, is painted by
 * successive Radial and Linear calls and blended onto P after each.
 */
#include "filters/SkyFilters.h"

#include "filters/FilterSteps.h"
#include "filters/GradientStops.h"
#include "raster/ColorAdjustments.h"
#include "raster/ColorBalance.h"
#include "raster/Noise.h"
#include "raster/PerColour.h"
#include "raster/PixelOperations.h"
#include "raster/Sharpen.h"

#include <utility>

namespace ornell {

namespace filters {

namespace {

using enum ColorBalance::ToneRange;

// Ochre to olive, swept softly down from the upper left by the summer and sunlight looks.
const std::vector<Stop> kOliveSweep = {{0, Rgb(159, 132, 75)}, {1, Rgb(128, 123, 59)}};

} // namespace

// Compared with Sundown: a slightly different sweep and dusk angle, a weaker peach sweep (120
// against 125), a stronger dusk glow (77 against 74), a lighter haze (99 against 102) and no blue
// difference at the end.
SunLook SunlightLook() {
    return {.firstCurve = "Sunlight1",
            .sweepAngle = -44,
            .sweepOpacity = 120,
            .duskAngle = 45.9,
            .duskOpacity = 77,
            .hazeOpacity = 99,
            .lastCurve = "Sunlight2",
            .blueDifference = false};
}

SunLook SundownLook() {
    return {.firstCurve = "Sundown1",
            .sweepAngle = -43.96,
            .sweepOpacity = 125,
            .duskAngle = 45.86,
            .duskOpacity = 74,
            .hazeOpacity = 102,
            .lastCurve = "Sundown2",
            .blueDifference = true};
}

// Runs in a fixed order: a per-colour opening, then four gradient blends with soft levels after
// the first, then a per-colour close. Reordering the gradient blends changes the result, because
// soft light and overlay depend on the colour already under them.
void ApplySunLook(Bitmap32& P, const SunLook& look) {
    // The curved copy is made from K inside the pass, so it stays a function of each colour. It is
    // laid on at 128, about half strength, before a full deep-blue exclusion.
    ApplyPerColour(P, [&](Bitmap32& K) {
        const Bitmap32 G = CurvedCopy(K, look.firstCurve);
        EachPixel(K, {WithLayer(G, M::Normal, 128), WithColour(Rgb(0, 8, 28), M::Exclusion, 255)});
    });
    Bitmap32 G = Layer(P);
    Linear(G, {.dx = 0.033,
               .dy = 0.025,
               .reach = 1.0,
               .angle = look.sweepAngle,
               .stops = kPeachToWhite,
               .fading = true,
               .reversed = true});
    Blend(P, G, M::SoftLight, look.sweepOpacity);
    // Applies to the value channel only. Inputs at or below 10 fall to black and inputs from 244
    // up give 246, so the sweep's brightest parts stop short of pure white before the dusk glow.
    Levels(P, {{kValue, kSoftLevels}});
    Radial(G, {.dx = 0.296,
               .dy = -0.237,
               .reach = 2.2,
               .angle = look.duskAngle,
               .stops = {{0, Rgb(47, 45, 67)}, {1, Rgb(255, 124, 0)}},
               .reversed = true});
    Blend(P, G, M::SoftLight, look.duskOpacity);
    Linear(G, {.reach = 1.0, .angle = 125, .stops = kOliveSweep, .fading = true});
    Blend(P, G, M::SoftLight, 255);
    Radial(G, {.dx = 0.153,
               .dy = -0.148,
               .reach = 2.2,
               .angle = 55.3,
               .stops = kGoldenHaze,
               .fading = true});
    Blend(P, G, M::Overlay, look.hazeOpacity);
    ApplyPerColour(P, [&](Bitmap32& K) {
        // The same balance PurpleSummer uses, but passed kPreserve where PurpleSummer passes
        // kNoPreserve.
        ColourBalance(K, K, {{Midtones, 5, -2, -2}, {Highlights, 2, -2, -10}}, kPreserve);
        Curve(K, look.lastCurve);
        // Only the Sundown preset sets blueDifference.
        if (look.blueDifference) Blend(K, Rgb(10, 59, 126), M::Difference, 74);
    });
}

NightLook BlueNightLook() {
    return {.firstCurve = "BlueNight1", .blueGlow = true, .secondCurve = "BlueNight2"};
}

NightLook GreenNightLook() {
    return {.firstCurve = "GreenNight1", .blueGlow = false, .secondCurve = "GreenNight2"};
}

// The green shade and the optional blue glow are positional, so they sit between three per-colour
// passes.
void ApplyNightLook(Bitmap32& P, const NightLook& look) {
    ApplyPerColour(P, [&](Bitmap32& K) {
        ColourBalance(K, K, {{Midtones, 0, 0, 8}, {Shadows, 0, 0, -10}}, kNoPreserve);
        Curve(K, look.firstCurve);
        Blend(K, Rgb(73, 92, 191), M::SoftLight, 107);
    });
    Bitmap32 G = Layer(P);
    Radial(G, {.dx = 0.099,
               .dy = -0.045,
               .reach = 1.8,
               .angle = 55.3,
               .stops = GreenShade(0.12),
               .mids = {{1, 0.2}}});
    // The green shade's leaf green begins at 0.12. Its mids entry {1, 0.2} is one of the Radial
    // options.
    Blend(P, G, M::SoftLight, 128);
    ApplyPerColour(P, [](Bitmap32& K) {
        LightenTowardWhite(K, 3);
        AdjustContrastInPlace(K, 1);
    });
    // Only Blue Night paints this glow. Green Night instead gets the flat green-grey soft light
    // inside the last per-colour pass, so both looks lay one soft light here before the second
    // curve.
    if (look.blueGlow) {
        Radial(G,
               {.dx = 0.115,
                .dy = -0.152,
                .reach = 1.5,
                .angle = 67.62,
                .stops = {{0, Rgb(153, 203, 255)}, {0.61, Rgb(24, 48, 153)}, {1, Rgb(10, 16, 41)}},
                .mids = {{0, 0.36}}});
        Blend(P, G, M::SoftLight, 179);
    }
    ApplyPerColour(P, [&](Bitmap32& K) {
        if (!look.blueGlow) Blend(K, Rgb(54, 69, 49), M::SoftLight, 255);
        Curve(K, look.secondCurve);
        Blend(K, Rgb(40, 51, 122), M::Overlay, 77);
    });
}

// Alternates per-colour passes with two positional layers: a blurred warm-band sweep and two
// radial glows.
void YellowBurst(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) { Blend(K, CurvedCopy(K, "YellowBurst1"), M::Normal, 179); });
    Bitmap32 G = Layer(P);
    Linear(G, {.reach = 2.4, .angle = 137, .stops = kWarmBand, .mids = {{2, 0.6}}});
    // The blur mixes neighbouring pixels, so this layer cannot be built per colour.
    Blur(G, 20);
    Blend(P, G, M::SoftLight, 128);
    ApplyPerColour(P, [](Bitmap32& K) {
        // The red and green rows keep their channel. Blue becomes 0.14 red + 0.14 green + 0.72
        // blue; for (100, 50, 200) that gives 14 + 7 + 144 = 165.
        Mix(K, {{kToRed, 1, 0, 0}, {kToGreen, 0, 1, 0}, {kToBlue, 0.14, 0.14, 0.72}});
        Curve(K, "YellowBurst2");
        EachPixel(K, {WithColour(Rgb(113, 202, 96), M::Overlay, 128),
                      WithColour(Rgb(148, 111, 102), M::Hue, 128),
                      WithColour(Rgb(2, 12, 39), M::Exclusion, 153)});
    });
    Radial(G, {.reach = 2.0,
               .angle = 63,
               .stops = {{0, Rgb(197, 158, 111)}, {0.3, Rgb(230, 193, 76)}},
               .fading = true,
               .reversed = true});
    Blend(P, G, M::Multiply, 153);
    ApplyPerColour(P, [](Bitmap32& K) {
        Blend(K, CurvedCopy(K, "YellowBurst3"), M::Normal, 153);
        Mix(K, {{kToRed, 0.86, 0, 0.18}, {kToGreen, 0, 1, 0}, {kToBlue, -0.04, -0.02, 1.06}});
        EachPixel(K, {WithColour(Rgb(239, 217, 115), M::Overlay, 51),
                      WithColour(Rgb(1, 4, 19), M::Exclusion, 128)});
    });
    MakeLayer(G);
    Radial(G, {.reach = 2.0,
               .angle = 60,
               .stops = {{0, Rgb(255, 231, 205)}, {0.3, Rgb(130, 101, 69)}},
               .fading = true});
    Blend(P, G, M::Overlay, 64);
    // Applied to the whole picture at once, after the last layer.
    ColourBalance(P, P, {{Highlights, 4, 0, 0}}, kNoPreserve);
}

// Opens like ApplySunLook and shares its olive sweep and golden haze. It uses a cream sweep, skips
// the levels and dusk glow, and closes with a pink linear sweep at 51 and a faint olive hue blend.
void PurpleSummer(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) {
        const Bitmap32 G = CurvedCopy(K, "PurpleSummer");
        EachPixel(K, {WithLayer(G, M::Normal, 128), WithColour(Rgb(0, 8, 28), M::Exclusion, 255)});
    });
    Bitmap32 G = Layer(P);
    Linear(G, {.dx = 0.033,
               .dy = 0.025,
               .reach = 1.0,
               .angle = -44,
               .stops = {{0, Rgb(255, 231, 178)}, {1, kWhite}},
               .fading = true,
               .reversed = true});
    Blend(P, G, M::SoftLight, 125);
    Linear(G, {.reach = 1.0, .angle = 125, .stops = kOliveSweep, .fading = true});
    Blend(P, G, M::SoftLight, 255);
    Radial(G, {.dx = 0.153,
               .dy = -0.148,
               .reach = 2.0,
               .angle = 55.3,
               .stops = kGoldenHaze,
               .fading = true});
    Blend(P, G, M::Overlay, 97);
    ApplyPerColour(P, [](Bitmap32& K) {
        ColourBalance(K, K, {{Midtones, 5, -2, -2}, {Highlights, 2, -2, -10}}, kNoPreserve);
        Blend(K, Rgb(0, 50, 176), M::Color, 64);
        ColourBalance(K, K, {{Midtones, -8, -5, 6}, {Highlights, 10, 7, -7}}, kNoPreserve);
    });
    Linear(G, {.reach = 1.0,
               .angle = 124.51,
               .stops = {{0, Rgb(255, 122, 131)}, {1, kWhite}},
               .fading = true});
    Blend(P, G, M::Normal, 51);
    Blend(P, Rgb(178, 176, 3), M::Hue, 43);
}

void Sunlight(Bitmap32& P) {
    ApplySunLook(P, SunlightLook());
}

void Sundown(Bitmap32& P) {
    ApplySunLook(P, SundownLook());
}

// The glow is close to Blue Night's, but it points straight at 90 degrees, puts its middle stop at
// 0.5 and uses a paler top blue. Here it is blended first, before any curve.
void ColdColors(Bitmap32& P) {
    Bitmap32 G = Layer(P);
    Radial(G, {.dx = 0.115,
               .dy = -0.152,
               .reach = 1.5,
               .angle = 90,
               .stops = {{0, Rgb(153, 203, 225)}, {0.5, Rgb(24, 48, 153)}, {1, Rgb(10, 16, 41)}},
               .mids = {{0, 0.36}}});
    Blend(P, G, M::SoftLight, 179);
    ApplyPerColour(P, [](Bitmap32& K) {
        Curve(K, "ColdColors");
        EachPixel(K, {WithColour(Rgb(38, 70, 140), M::Hue, 140),
                      WithColour(Rgb(135, 137, 143), M::SoftLight, 102)});
    });
}

// The first curve runs on the whole picture, not per colour. The sweep's first two stops match
// kWarmBand, with two grey-blue stops in place of its last two.
void BlueBreeze(Bitmap32& P) {
    Curve(P, "BlueBreeze1");
    Bitmap32 G = Layer(P);
    Linear(G, {.reach = 2.0,
               .angle = 135,
               .stops = {{0, Rgb(151, 70, 26)},
                         {0.3, Rgb(251, 216, 197)},
                         {0.73, Rgb(149, 129, 129)},
                         {1, Rgb(95, 114, 135)}}});
    Blend(P, G, M::HardLight, 128);
    ApplyPerColour(P, [](Bitmap32& K) {
        // Both mixes rewrite only blue and read the blue left by the one before. For (100, 50,
        // 200), the first gives 12 + 128 = 140, and the second then gives -10 + 13 + 142.8, about
        // 146.
        Mix(K, {{kToBlue, 0.12, 0, 0.64}});
        Mix(K, {{kToBlue, -0.1, 0.26, 1.02}});
        Curve(K, "BlueBreeze2");
        EachPixel(K, {WithColour(Rgb(121, 44, 49), M::Hue, 51),
                      WithColour(Rgb(148, 35, 35), M::Difference, 51),
                      WithColour(Rgb(165, 191, 223), M::SoftLight, 51)});
        ColourBalance(K, K, {{Midtones, 0, -1, 3}, {Shadows, 0, 2, 5}, {Highlights, 12, 2, 10}},
                      kNoPreserve);
    });
}

void BlueNight(Bitmap32& P) {
    ApplyNightLook(P, BlueNightLook());
}

void GreenNight(Bitmap32& P) {
    ApplyNightLook(P, GreenNightLook());
}

// The opening pass multiplies each colour by a copy changed with Hsl(100, 0, 100). A white
// soft-light sweep at 204 ends the look.
void DarkMagic(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) {
        Bitmap32 C = K;
        Hsl(C, 100, 0, 100);
        Blend(K, C, M::Multiply, 255);
    });
    Bitmap32 G = Layer(P);
    Radial(G, {.reach = 1.4,
               .angle = 90,
               .stops = {{0, Rgb(29, 13, 27)}, {1, kWhite}},
               .mids = {{0, 0.95}},
               .fading = true,
               .reversed = true});
    Blend(P, G, M::HardLight, 128);
    Linear(G, {.reach = 1.0,
               .angle = 90,
               .stops = {{0, Rgb(26, 29, 61)}, {1, kWhite}},
               .fading = true,
               .reversed = true});
    Blend(P, G, M::Multiply, 179);
    Linear(
        G,
        {.reach = 1.0, .angle = 90, .stops = {{0, Rgb(32, 18, 24)}, {1, kWhite}}, .fading = true});
    Blend(P, G, M::Multiply, 153);
    Radial(G, {.reach = 1.0,
               .angle = 90,
               .stops = {{0, Rgb(250, 250, 210)}, {1, kWhite}},
               .fading = true});
    Blend(P, G, M::Overlay, 128);
    ApplyPerColour(P, [](Bitmap32& K) {
        Bitmap32 H = K;
        // Maps K through a two-stop ramp into H. H is then blended back as hue at 128.
        Map(H, K, {{0, Rgb(208, 165, 151)}, {1, Rgb(41, 6, 51)}}, true);
        Blend(K, H, M::Hue, 128);
        ColourBalance(K, K, {{Midtones, 17, 26, 22}, {Shadows, -16, 0, 7}, {Highlights, 0, 0, -47}},
                      kPreserve);
        Curve(K, "DarkMagic");
    });
    MakeLayer(G);
    Linear(G, {.reach = 1.0, .angle = 90, .stops = kWhiteOnly, .fading = true, .reversed = true});
    Blend(P, G, M::SoftLight, 204);
}

void DarkVintageFilter(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) {
        EachPixel(K, {WithColour(Rgb(0, 8, 81), M::Exclusion, 255),
                      WithColour(Rgb(183, 152, 85), M::SoftLight, 89)});
        ColourBalance(K, K, {{Midtones, -13, -6, 19}}, kNoPreserve);
        Curve(K, "DarkVintage1");
    });
    // Sharpening reads neighbours, so it sits between the two per-colour passes, not inside
    // either.
    UnsharpMask(P, 0, 11.4, 0.36);
    ApplyPerColour(P, [](Bitmap32& K) {
        Curve(K, "DarkVintage2");
        Blend(K, Rgb(0, 21, 81), M::Exclusion, 112);
    });
}

// Maps P through three stops into G, blurs the map by 6 and soft-lights it back at full strength.
// Levels then stretch the inputs 10 to 240 across the full range.
void CrossProcessging2(Bitmap32& P) {
    Bitmap32 G = P;
    Map(G, P, {{0.25, Rgb(0, 102, 204)}, {0.5, Rgb(0, 102, 0)}, {0.75, Rgb(255, 204, 153)}});
    Blur(G, 6);
    Blend(P, G, M::SoftLight, 255);
    Levels(P, {{kValue, {.lowInput = 10, .highInput = 240}}});
}

// Monochrome, mapping and multiply depend only on each colour. The sharpen depends on neighbours
// and comes after the pass.
void Diabolical(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) {
        MixMonochrome(K);
        Bitmap32 G = K;
        Map(G, K,
            {{0, Rgb(72, 30, 32)},
             {0.22, Rgb(101, 66, 80)},
             {0.46, Rgb(119, 133, 172)},
             {0.8, Rgb(235, 233, 206)},
             {1, kWhite}});
        Blend(K, G, M::Multiply, 255);
    });
    Sharpen(P, 0);
}

// C is taken before the gamma and noise, so the overlay and exclusion lay the Hsl-changed original
// back over the noisy picture. The noise comes from context.random, so the result follows the
// generator's state. Red gets gamma 0.25, green 0.47 and blue 2.36.
void RegressiveNoise(Bitmap32& P, FilterContext& context) {
    Bitmap32 C = P;
    Hsl(C, 100, 0, 100);
    ApplyPerColour(P, [](Bitmap32& K) {
        ApplyGamma(K, 0.25f, kRedChannel);
        ApplyGamma(K, 0.47f, kGreenChannel);
        ApplyGamma(K, 2.36f, kBlueChannel);
    });
    // The noise differs from pixel to pixel even where the colour is the same, so it runs on the
    // full picture.
    MonoNoise(P, 20, context.random);
    EachPixel(P, {WithLayer(C, M::Overlay, 128), WithLayer(C, M::Exclusion, 33)});
    ApplyPerColour(P, [](Bitmap32& K) {
        Hsl(K, 100, 75, 90);
        Bitmap32 G = K;
        Map(G, K, {{0, Rgb(13, 52, 141)}, {1, Rgb(255, 251, 179)}});
        Blend(K, G, M::Screen, 179);
        LightenTowardWhite(K, -13);
        AdjustContrastInPlace(K, 14);
    });
}

} // namespace filters

} // namespace ornell
