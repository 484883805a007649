// The looks that come from the built-in curve presets, alone or chained with each other and
// with a few saturation and blend steps.
#include "filters/CurvePresetFilters.h"

#include "filters/FilterSteps.h"
#include "raster/ColorAdjustments.h"
#include "raster/ColorBalance.h"
#include "raster/MotionBlur.h"
#include "raster/PixelOperations.h"

namespace ornell {

namespace filters {

// Shorthand for the midtones range passed to ColourBalance.
constexpr auto kMidtones = ColorBalance::Midtones;

// Single presets and short chains of presets.
void BrokenCamera(Bitmap32& P) {
    Curve(P, "BrokenCamera");
}
void RetroFeelingBurned(Bitmap32& P) {
    Curve(P, "RetroFeelingBurned");
}
void RetroFeelingDodged(Bitmap32& P) {
    Curve(P, "RetroFeelingDodged");
}
void OverallMoodHappyness(Bitmap32& P) {
    Curve(P, "OverallMoodHappyness");
}
void OverallMoodSadness(Bitmap32& P) {
    Curve(P, "OverallMoodSadness");
}
void ContrastFilter1(Bitmap32& P) {
    Curve(P, "Contrast1");
}

void WaterExposure(Bitmap32& P) {
    Curve(P, "WaterExposure1");
    Curve(P, "WaterExposure2");
}

void ArgentaFilter1(Bitmap32& P) {
    Curve(P, "Redish");
    Curve(P, "Argenta1");
}

void ArgentaFilter2(Bitmap32& P) {
    Curve(P, "Blueish");
    // The Blueish curve runs twice, so its effect compounds before Argenta2.
    Curve(P, "Blueish");
    Curve(P, "Argenta2");
}

// Presets with saturation and automatic levels.
void SeaTuneup(Bitmap32& P) {
    Curve(P, "SeaTuneup");
    Hsl(P, 100, 65, 100);
}

void SmartSepia(Bitmap32& P) {
    Hsl(P, 100, 0, 100);
    // AutoLevels runs between the Hsl step and the curve, so the curve works on the levelled
    // picture.
    AutoLevels(P);
    Curve(P, "SmartSepia");
}

void SmartBlackWhite1(Bitmap32& P) {
    Hsl(P, 100, 0, 100);
    AutoLevels(P);
    Curve(P, "SmartBW1");
}

void SmartBlackWhite2(Bitmap32& P) {
    Hsl(P, 100, 0, 100);
    Curve(P, "SmartBW2");
}

void SmartBlackWhite3(Bitmap32& P) {
    Hsl(P, 78, 0, 100);
    Curve(P, "SmartBW3");
}

void ContrastDesat1(Bitmap32& P) {
    Curve(P, "ContrastDesat1");
    Hsl(P, 100, 51, 100);
}

void ContrastDesat2(Bitmap32& P) {
    Hsl(P, 100, 52, 100);
    Curve(P, "ContrastDesat2");
}

void ContrastDesat3(Bitmap32& P) {
    Curve(P, "ContrastDesat3");
    Hsl(P, 100, 32, 100);
}

void Lod(Bitmap32& P) {
    Curve(P, "Lod");
    Hsl(P, 100, 59, 100);
    // Two Hsl steps in a row; the second acts on the result of the first.
    Hsl(P, 100, 142, 100);
}

// Chains of other recipes and presets.
void FashionMag3(Bitmap32& P) {
    // Ends with the SmartCold curve alone, not the SmartCold recipe with its Hsl and AutoLevels
    // steps.
    WaterExposure(P);
    OverallMoodHappyness(P);
    Curve(P, "SmartCold");
}

void OldSchool1(Bitmap32& P) {
    // Unlike FashionMag3, this runs the full SmartCold recipe before the curve.
    SmartCold(P);
    Curve(P, "ExtremeDamage");
}

void OldSchool2(Bitmap32& P) {
    // Three whole recipes chained, each working on the output of the one before; SmartSepia and
    // SmartCold each run their own AutoLevels.
    SmartSepia(P);
    SmartCold(P);
    SeaTuneup(P);
}

void OldSchool3(Bitmap32& P) {
    BrokenCamera(P);
    WaterExposure(P);
    SmartCold(P);
    Curve(P, "ExtremeDamage");
}

void Psycho1(Bitmap32& P) {
    // WaterExposure runs twice, so four curves are applied before Blueish.
    WaterExposure(P);
    WaterExposure(P);
    Curve(P, "Blueish");
    RetroFeelingDodged(P);
    RetroFeelingDodged(P);
    Curve(P, "Psycho1");
    Hsl(P, 100, 38, 100);
}

void Psycho2(Bitmap32& P) {
    Curve(P, "ExtremeDamage");
    OverallMoodSadness(P);
    Curve(P, "SunExposure");
    RetroFeelingBurned(P);
}

void Psycho3(Bitmap32& P) {
    OverallMoodHappyness(P);
    BrokenCamera(P);
    OverallMoodHappyness(P);
    WaterExposure(P);
    OverallMoodSadness(P);
    Hsl(P, 100, 41, 93);
    Curve(P, "Psycho3");
}

void ExtremeVintage1(Bitmap32& P) {
    BrokenCamera(P);
    OverallMoodSadness(P);
    RetroFeelingBurned(P);
    Hsl(P, 100, 51, 100);
    Curve(P, "ExtremeVintage1");
}

void ExtremeVintage2(Bitmap32& P) {
    BrokenCamera(P);
    BrokenCamera(P);
    RetroFeelingDodged(P);
    Curve(P, "ExtremeVintage2");
}

void ExtremeVintage3(Bitmap32& P) {
    RetroFeelingBurned(P);
    RetroFeelingDodged(P);
    RetroFeelingBurned(P);
}

void Argenta3(Bitmap32& P) {
    BrokenCamera(P);
    Curve(P, "SunExposure");
    RetroFeelingDodged(P);
    Hsl(P, 100, 37, 100);
    Curve(P, "Argenta3");
}

// Presets combined with blends.
void SkyEnhancer(Bitmap32& P) {
    Curve(P, "SkyEnhancer1");
    Curve(P, "SkyEnhancer2");
    // The copy is taken after both curves, so the darken blend at 128 mixes the curved picture
    // with its own Hsl-adjusted copy.
    Bitmap32 C = P;
    Hsl(C, 100, 49, 100);
    Blend(P, C, M::Darken, 128);
}

void CrossProcessing(Bitmap32& P) {
    // The curve is applied to a separate copy, so P stays unchanged until the per-pixel steps run.
    const Bitmap32 C = CurvedCopy(P, "CrossProcessing");
    EachPixel(P, {WithLayer(C, M::Color, 255), WithColour(Rgb(255, 255, 0), M::Color, 25)});
}

void Inkwell(Bitmap32& P) {
    DesaturateFast(P);
    Curve(P, "Inkwell");
    // The offset and the contrast apply to the picture as the curve left it.
    BrightnessOffset(P, -10);
    ChannelContrast(P, kRGBChannels, 48);
}

void SemiVintageRed(Bitmap32& P) {
    // P serves as both arguments of the balance.
    ColourBalance(P, P, {{kMidtones, 86, -52, -62}}, kNoPreserve);
    Hsl(P, 100, 76, 100);
    Curve(P, "SemiVintageRed");
    Hsl(P, 100, 81, 100);
}

void InFection(Bitmap32& P) {
    Curve(P, "InFection1");
    Curve(P, "InFection2");
    Hsl(P, 100, 52, 101);
    Blend(P, Rgb(214, 159, 65), M::Overlay, 255);
    // C keeps the picture as it was after the overlay; both the balance and the normal blend at 64
    // then involve this copy.
    Bitmap32 C = P;
    ColourBalance(P, C, {{kMidtones, -100, -8, -23}}, kPreserve);
    Blend(P, C, M::Normal, 64);
}

// Each layer starts from the untouched picture O, never from the partly filtered P.
void Luma(Bitmap32& P) {
    const Bitmap32 O = P;
    // The first layer is the untouched picture itself, soft-lit over P at 128.
    Blend(P, O, M::SoftLight, 128);
    Hsl(P, 100, 44, 100);

    Bitmap32 W = CurvedCopy(O, "Luma1");
    InvertChannels(W, kRGBChannels);
    Hsl(W, 100, 100, 0);
    Blend(P, W, M::SoftLight, 255);

    W = CurvedCopy(O, "Luma2");
    Hsl(W, 100, 0, 100);
    Curve(W, "Luma5");
    Blend(P, W, M::SoftLight, 255);

    W = CurvedCopy(O, "Luma3");
    Hsl(W, 100, 100, 200);
    Blend(P, W, M::SoftLight, 128);

    W = CurvedCopy(O, "Luma4");
    Hsl(W, 100, 100, 0);
    Blend(P, W, M::SoftLight, 255);
}

void Magic(Bitmap32& P) {
    const Bitmap32 O = P;
    Bitmap32 W = O;
    // Each layer starts from a fresh copy of O, and O is const, so no step can alter it.
    Blur(W, 30);
    Blend(P, W, M::SoftLight, 255);
    W = O;
    Blur(W, 70);
    Hsl(W, 100, 100, 0);
    Blend(P, W, M::SoftLight, 255);
    // O is const, so it can only be the input here; W is overwritten as the output, replacing the
    // blurred layer just blended.
    MotionBlur(O, W, 80, 90);
    Blend(P, W, M::SoftLight, 255);
    Curve(P, "Magic");
    Hsl(P, 100, 51, 100);
}

void Stream(Bitmap32& P) {
    Curve(P, "Stream");
    // W starts as a copy of the curved picture and is then filled by the motion blur read from P.
    Bitmap32 W = P;
    MotionBlur(P, W, 80, 90);
    Hsl(W, 100, 100, 0);
    Blend(P, W, M::SoftLight, 255);
}

// OldSchool1–3 call this recipe before its definition here, so they depend on a declaration that
// appears earlier.
void SmartCold(Bitmap32& P) {
    Hsl(P, 100, 19, 100);
    AutoLevels(P);
    Curve(P, "SmartCold");
}

} // namespace filters

} // namespace ornell
