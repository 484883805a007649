// Looks built from tone operations: levels with fixed numbers, saturation, contrast, gamma,
// colour balance, constant-colour blends, radial vignettes and blurred glow layers.
#include "filters/ToneFilters.h"

#include "filters/FilterSteps.h"
#include "raster/ApplyImage.h"
#include "raster/ColorAdjustments.h"
#include "raster/ColorBalance.h"
#include "raster/ColourRamps.h"
#include "raster/Parallel.h"
#include "raster/PerColour.h"
#include "raster/PixelOperations.h"
#include "raster/Sharpen.h"

#include <algorithm>
#include <cmath>

namespace ornell {

namespace filters {

namespace {

constexpr auto kShadows = ColorBalance::Shadows;
constexpr auto kMidtones = ColorBalance::Midtones;
constexpr auto kHighlights = ColorBalance::Highlights;

// Contrast limited to the channels in `channels`; Lomo calls it twice each on red and green.
void Contrast(Bitmap32& P, ChannelSet channels, int amount) {
    ChannelContrast(P, channels, amount);
}
// One S-curve contrast pass at strength 1; Gotham and Toaster call it twice in a row.
void SCurve(Bitmap32& P) {
    SCurveContrast(P, 1);
}

} // namespace

// A photograph printed with a wide black border.
void Gotham(Bitmap32& P, int borderWidth, Color32 borderColour) {
    // The look is applied to a copy because the SetSize below changes the size, which makes every
    // pixel transparent black and would lose the picture.
    Bitmap32 C = P;
    ApplyPerColour(C, [](Bitmap32& K) {
        Hsl(K, 120, 10, 100);
        TintToward(K, Rgb(34, 43, 109), 51);
        ApplyGamma(K, 2);
        SCurve(K);
        SCurve(K);
    });
    // Grows by borderWidth on every side: a 100 x 80 picture with a border of 10 becomes 120 x
    // 100.
    P.SetSize(P.Width() + 2 * borderWidth, P.Height() + 2 * borderWidth);
    // Clear covers the whole enlarged bitmap, so the border is whatever colour is left around the
    // copy drawn next.
    P.Clear(borderColour);
    // Opaque makes Draw copy the rows as they are instead of blending them over the border colour.
    C.drawMode = DrawMode::Opaque;
    P.Draw(borderWidth, borderWidth, C);
}

void Lomo(Bitmap32& P, bool vignette) {
    ApplyPerColour(P, [](Bitmap32& K) {
        Contrast(K, kRedChannel, 170);
        Contrast(K, kRedChannel, 170);
        Contrast(K, kGreenChannel, 170);
        Contrast(K, kGreenChannel, 170);
    });
    // Multiply's T is (f × b) div 255: white leaves a channel as it was and black takes it to 0.
    if (vignette) Radial(P, kWhite, kBlack, M::Multiply, 1.0);
}

void Toaster(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) {
        TintByLuminance(K, Rgb(51, 0, 0), true);
        Hsl(K, 150, 80, 100);
        ApplyGamma(K, 0.8f);
        SCurve(K);
        SCurve(K);
    });
    // Both vignettes have the fully transparent 0x00000000 at one end and are multiplied in one
    // after the other; the Hsl step after them acts on the vignetted colours.
    Radial(P, 0x00000000, Rgb(205, 193, 197), M::Multiply, 1.0);
    Radial(P, Rgb(255, 153, 102), 0x00000000, M::Multiply, 1.55);
    Hsl(P, 140, 100, 100);
}

void Brannan(Bitmap32& P) {
    // The desaturated copy is taken before P's own Hsl step, so the overlay at 94 of 255 lays the
    // grey of the untouched picture over the adjusted one.
    Bitmap32 C = P;
    DesaturateFast(C);
    Hsl(P, 100, 70, 100);
    Blend(P, C, M::Overlay, 94);
    // Unnamed fields of each designated initialiser keep their defaults, so each entry changes
    // only the ends it names for its channel.
    Levels(P, {{kValue, {.lowOutput = 9}},
               {kRed, {.highInput = 228, .lowOutput = 23}},
               {kGreen, {.lowOutput = 3}},
               {kBlue, {.highInput = 239, .lowOutput = 12}}});
    BrightnessOffset(P, -10);
    Contrast(P, kRGBChannels, 5);
    Levels(P, {{kValue, {.gamma = 0.91, .lowInput = 9, .lowOutput = 7}},
               {kRed, {.lowOutput = 9}},
               {kGreen, {.highInput = 224, .lowOutput = 3}},
               {kBlue, {.gamma = 0.94, .lowOutput = 18}}});
    BrightnessOffset(P, -4);
    Contrast(P, kRGBChannels, -1);
    Contrast(P, kRGBChannels, 14);
    // For green, Multiply gives T = (248 × 200) div 255 = 194 where the picture has 200.
    Blend(P, Rgb(255, 248, 242), M::Multiply, 255);
}

void XProll(Bitmap32& P) {
    Levels(P, {{kValue, {.gamma = 0.77}},
               {kRed, {.gamma = 1.09, .lowInput = 28}},
               {kGreen, {.gamma = 1.06}},
               {kBlue, {.gamma = 1.15, .lowOutput = 45}}});
    BrightnessOffset(P, 12);
    Contrast(P, kRGBChannels, 60);
    Levels(P, {{kValue, {.gamma = 1.03, .lowInput = 15, .highInput = 243, .highOutput = 238}},
               {kRed, {.gamma = 2.35, .lowInput = 49, .lowOutput = 11, .highOutput = 232}},
               {kGreen, {.gamma = 1.15, .highOutput = 250}},
               {kBlue, {.gamma = 0.58, .lowOutput = 56, .highOutput = 238}}});
    Contrast(P, kRGBChannels, 36);
    Levels(P, {{kBlue, {.highOutput = 241}}});
    Levels(P, {{kBlue, {.lowOutput = 14}}});
    Blend(P, Rgb(252, 255, 235), M::Multiply, 255);
}

// The picture soft-lit by two blurred copies with the hue turned both ways, then lightened
// by its own grey.
void SoftLove(Bitmap32& P) {
    // Each pass copies P as it stands, so the 80 copy already carries the soft light of the 120
    // copy.
    for (const double hue : {120.0, 80.0}) {
        Bitmap32 C = P;
        Hsl(C, 100, 100, hue);
        Blur(C, 16);
        Blend(P, C, M::SoftLight, 255);
    }
    Bitmap32 C = P;
    DesaturateFast(C);
    Blend(P, C, M::Lighten, 255);
}

void HardLove(Bitmap32& P) {
    // Both hue copies come from the untouched picture and are not blurred; in SoftLove the second
    // copy sees the first blend.
    Bitmap32 C1 = P, C2 = P;
    Hsl(C1, 100, 100, 120);
    Hsl(C2, 100, 100, 80);
    EachPixel(P, {WithLayer(C1, M::SoftLight, 255), WithLayer(C2, M::SoftLight, 255)});
    C1 = P;
    DesaturateFast(C1);
    Blend(P, C1, M::Lighten, 255);
}

void HappyTone(Bitmap32& P) {
    Contrast(P, kBlueChannel, 50);
    Contrast(P, kGreenChannel, 80);
    // Lighten's T is max(f, b), so at opacity 255 no red falls below 117 and no green or blue
    // below 2.
    EachPixel(P, {WithColour(Rgb(255, 247, 153), M::Multiply, 77),
                  WithColour(Rgb(117, 2, 2), M::Lighten, 255)});
}

void SoftElegance(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) {
        Blend(K, K, M::SoftLight, 255);
        Hsl(K, 100, 50, 100);
        ColourBalance(K, K, {{kMidtones, -17, 16, -20}}, kPreserve);
        Curve(K, "SoftElegance");
        Levels(K, {{kValue, {.lowInput = 51, .highInput = 249}}});
    });
    Bitmap32 C = P;
    Blur(C, 28);
    // Mixes in the blurred copy at 38 of 255, about 15 percent.
    Blend(P, C, M::Normal, 38);
    ColourBalance(P, P, {{kMidtones, 23, 0, -18}}, kPreserve);
}

void HdrNormal(Bitmap32& P) {
    UnsharpMask(P, 0, 250, 0.38);
    ApplyPerColour(P, [](Bitmap32& K) {
        Bitmap32 C = K;
        Hsl(C, 100, 20, 100);
        Blend(K, C, M::Overlay, 64);
    });
    UnsharpMask(P, 5, 0.1, 4);
}

void HdrHeavy(Bitmap32& P) {
    UnsharpMask(P, 0, 250, 1);
    ApplyPerColour(P, [](Bitmap32& K) {
        Bitmap32 C = K;
        Hsl(C, 100, 20, 100);
        EachPixel(K, {WithLayer(C, M::Overlay, 64), WithLayer(C, M::Overlay, 64),
                      WithLayer(C, M::Overlay, 64), WithLayer(C, M::Overlay, 64)});
        // C still holds its first Hsl result and none of the overlays on K, so this applies the
        // same step to it a second time before one more overlay.
        Hsl(C, 100, 20, 100);
        Blend(K, C, M::Overlay, 64);
        Hsl(K, 100, 120, 100);
    });
    UnsharpMask(P, 5, 1, 0.85);
}

void MissingMile(Bitmap32& P) {
    Bitmap32 C = P;
    ApplyPerColour(C, [](Bitmap32& K) {
        Desaturate(K);
        Hsl(K, 106, 100, 100);
    });
    Blend(P, C, M::Darken, 255);
    const int w = P.Width(), h = P.Height();
    const int m = std::min(w, h);
    // The ellipse box reaches a tenth of the size beyond each edge: for 1000 x 600 it runs from
    // (-100, -60) to (1099, 659), with 0.4 × 600 = 240 as the next argument.
    EllipseVignette(C, {-(w / 10), -(h / 10)}, {w + w / 10 - 1, h + h / 10 - 1},
                    static_cast<int>(std::nearbyint(0.4 * m)), kWhite, Rgb(111, 111, 111));
    // The vignette's blue decides how much black covers each pixel; then the picture is
    // soft-lit by the grey of its own green.
    ParallelRows(h, [&](int first, int last) {
        // Each band writes only its own rows of P and reads C, so the bands do not depend on each
        // other.
        for (int y = first; y < last; ++y)
            for (int x = 0; x < w; ++x) {
                Color32& p = P.ScanLine(y)[x];
                // Black's opacity is 255 minus the vignette's blue: blue 255 adds no black, and
                // blue 111 gives 144.
                CompositeBlend(M::Normal, kBlack, p, 255 - BlueComponent(C.Pixel(x, y)));
                // Reads green from p after the black step, since p is a reference updated in
                // place.
                CompositeBlend(M::SoftLight, Gray32(GreenComponent(p)), p, 255);
            }
    });
}

namespace {

// The colour-balanced light that both grey looks screen back onto the picture.
void ScreenBalancedLight(Bitmap32& P) {
    Bitmap32 C = P;
    ColourBalance(P, C, {{kMidtones, 15, 14, 14}, {kShadows, 17, 0, -3}, {kHighlights, 3, 0, 2}},
                  kPreserve);
    Blend(P, C, M::Screen, 112);
}

} // namespace

void InFrontLight(Bitmap32& P) {
    Bitmap32 C = P;
    Hsl(C, 100, 0, 100);
    // The hard-light layer C is the Hsl copy taken before these steps, while P keeps its colours;
    // CloserBlackWhite changes P itself and blends with WithBefore instead.
    EachPixel(P,
              {WithColour(Rgb(7, 16, 46), M::Exclusion, 255),
               WithColour(Rgb(204, 204, 204), M::SoftLight, 127), WithLayer(C, M::HardLight, 255)});
    ScreenBalancedLight(P);
}

void CloserBlackWhite(Bitmap32& P) {
    Hsl(P, 100, 0, 100);
    EachPixel(P,
              {WithColour(Rgb(7, 18, 46), M::Exclusion, 255),
               WithColour(Rgb(204, 204, 204), M::SoftLight, 128), WithBefore(M::HardLight, 255)});
    ScreenBalancedLight(P);
}

void Foliage(Bitmap32& P) {
    EachPixel(P, {WithBefore(M::Screen, 105), WithColour(Rgb(26, 65, 95), M::Exclusion, 255),
                  WithColour(Rgb(141, 192, 231), M::SoftLight, 135),
                  WithColour(Rgb(248, 237, 220), M::Multiply, 84), WithBefore(M::SoftLight, 212)});
    ColourBalance(P, P, {{kMidtones, -17, 0, -25}, {kHighlights, 8, 0, -17}}, kNoPreserve);
    // Each pass copies P as it stands, so the second pass, at 74, builds on the first, at 255.
    for (const int opacity : {255, 74}) {
        Bitmap32 C = P;
        Hsl(C, 100, 0, 100);
        Blend(P, C, M::SoftLight, opacity);
    }
}

void Coffee(Bitmap32& P) {
    Bitmap32 C = P;
    Desaturate(C);
    EachPixel(P,
              {WithLayer(C, M::SoftLight, 255), WithColour(Rgb(191, 169, 111), M::SoftLight, 107),
               WithColour(Rgb(109, 139, 190), M::Exclusion, 79),
               WithColour(Rgb(174, 109, 190), M::Lighten, 23)});
}

void FrostBite(Bitmap32& P) {
    // O keeps the untouched picture; the last step mixes it back at 125 of 255, close to half.
    const Bitmap32 O = P;
    Bitmap32 C = P;
    ColourBalance(
        P, C, {{kMidtones, 100, -11, 28}, {kShadows, -100, -36, 37}, {kHighlights, -47, 8, -27}},
        kNoPreserve);
    Blend(P, C, M::Normal, 28);
    ColourBalance(P, P, {{kMidtones, -100, -46, 28}}, kPreserve);
    Levels(P, {{kValue, {.gamma = 2.1, .lowInput = 18, .highInput = 208}}});
    AdjustContrastInPlace(P, 50);
    Blend(P, O, M::Normal, 125);
}

namespace {

// A blurred copy, recoloured, soft-lit onto the picture; the glows differ in the order of
// blur and colour step, the blur radius and the strength.
void Glow(Bitmap32& P, double radius, double saturation, double hue, bool colourFirst,
          int opacity) {
    Bitmap32 C = P;
    // colourFirst decides whether Hsl runs before the blur (GhostGlow) or after it (ColorfulGlow,
    // AureaGlow).
    if (colourFirst) Hsl(C, 100, saturation, hue);
    Blur(C, radius);
    if (!colourFirst) Hsl(C, 100, saturation, hue);
    Blend(P, C, M::SoftLight, opacity);
}

} // namespace

void GhostGlow(Bitmap32& P) {
    Glow(P, 60, 0, 100, true, 250);
}
void ColorfulGlow(Bitmap32& P) {
    Glow(P, 60, 176, 100, false, 128);
}
void AureaGlow(Bitmap32& P) {
    Glow(P, 240, 100, 0, false, 255);
}

void ApplyImageLook(Bitmap32& P) {
    ApplyImageSettings apply;
    apply.sourceChannel = 0;
    apply.invert = true;
    // With transparency preserved, Apply never takes its composite path, so each of the three
    // calls changes only its own colour channel and keeps the target's alpha.
    apply.preserveTransparency = true;
    apply.blendMode = 1; // Multiply
    apply.opacity = 77;
    // Source and target are both P, so each call reads P as the previous call left it, and the red
    // pass sees the changed blue and green.
    apply.Apply(P, P, kBlueChannel);
    apply.opacity = 51;
    apply.Apply(P, P, kGreenChannel);
    apply.invert = false;
    apply.opacity = 102;
    apply.Apply(P, P, kRedChannel);
    Levels(P, {{kValue, {.lowInput = 0, .highInput = 236}}});
    AdjustContrastInPlace(P, 110);
    Hsl(P, 100, 115, 100);
}

void Earlbird(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) {
        Hsl(K, 101, 68, 100);
        Levels(K, {{kValue, {.gamma = 1.19}}, {kRed, {.lowOutput = 27}}});
        BrightnessOffset(K, 15);
        Contrast(K, kRGBChannels, 36);
        Hsl(K, 100, 83, 100);
        Levels(K, {{kValue, {.gamma = 0.92, .highInput = 235}}});
        Blend(K, Rgb(252, 243, 214), M::Multiply, 255);
    });
    // A vignette layer, transparent in the middle and an opaque grey ramp toward the edges.
    Bitmap32 C(P.Width(), P.Height());
    Radial(C, 0x00FFFFFF, Rgb(184, 184, 184), M::Normal, 1.2);
    ApplyGamma(C, 2);
    EachPixel(P, {WithLayer(C, M::ColorBurn, 255), WithLayer(C, M::Multiply, 255),
                  WithLayer(C, M::Multiply, 255)});
}

} // namespace filters

} // namespace ornell
