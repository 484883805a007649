// Photo looks finished with a frame mask or a built-in texture, pattern and texture filters,
// and the artistic filters (sketches, film, cartoon).
#include "filters/TextureFilters.h"

#include "filters/CartoonFilter.h"
#include "filters/FilterSteps.h"
#include "filters/ToneFilters.h"
#include "raster/CanvasTexture.h"
#include "raster/ColorAdjustments.h"
#include "raster/ColourRamps.h"
#include "raster/FilmLook.h"
#include "raster/Mosaic.h"
#include "raster/MotionBlur.h"
#include "raster/Noise.h"
#include "raster/Parallel.h"
#include "raster/PencilSketch.h"
#include "raster/PerColour.h"
#include "raster/Resources.h"
#include "raster/Rounding.h"
#include "raster/Shapes.h"
#include "raster/Sharpen.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ornell {

namespace filters {

namespace {

// mask M: the frame mask drawn over the whole picture, its alpha deciding where it shows.
// A mask that cannot be loaded skips the step.
void DrawMask(Bitmap32& P, const char* maskName) {
    std::optional<Bitmap32> mask = LoadPNGResource(maskName);
    if (!mask) return;
    mask->drawMode = DrawMode::Blend;
    P.DrawStretched(P.BoundsRect(), mask->BoundsRect(), *mask);
}

// texture T from R: the built-in picture stretched over a picture of P's size; nothing when
// it cannot be loaded.
std::optional<Bitmap32> Texture(const Bitmap32& P, const char* name) {
    const std::optional<Bitmap32> picture = LoadJPEGResource(name);
    if (!picture) return std::nullopt;
    Bitmap32 T(P.Width(), P.Height());
    T.DrawStretched(T.BoundsRect(), picture->BoundsRect(), *picture);
    return T;
}

// Runs the per-pixel `blend(pixel, weight)` over P with the weight read from `weights`.
template <class PixelBlend>
void EachPixelWeighted(Bitmap32& P, const Bitmap32& weights, PixelBlend blend) {
    ParallelRows(P.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y)
            for (int x = 0; x < P.Width(); ++x) blend(P.ScanLine(y)[x], weights.Pixel(x, y));
    });
}

} // namespace

// The mix of a colour A (opacity a) with a pixel C (opacity c) as two translucent layers,
// in 64-bit floats on channels scaled to 0..1.
Color32 OrangeMix(Color32 A, int a, Color32 C, int c) {
    const double g = 1 - a / 255.0, h = 1 - c / 255.0;
    const double l = std::clamp(g + h - g * h, 0.0, 1.0);
    const int alpha = std::clamp(RoundToInt((1 - l) * 255), 0, 255);
    const double factor = std::abs(l) <= 0.000001 ? 255 : 255 / l;
    auto channel = [&](int shift) {
        const double x = ((A >> shift) & 0xFF) / 255.0, y = ((C >> shift) & 0xFF) / 255.0;
        const double v = (g * x) * (h * y) + (g * x) * (1 - h) + (h * y) * (1 - g);
        return std::clamp(RoundToInt(v * factor), 0, 255);
    };
    return Rgba(channel(16), channel(8), channel(0), alpha);
}

void Kelvin(Bitmap32& P) {
    AutoGamma(P);
    ApplyPerColour(P, [](Bitmap32& K) {
        Hsl(K, 120, 50, 100);
        for (Color32* p = K.Bits(); p != K.Bits() + K.PixelCount(); ++p)
            *p = OrangeMix(Rgb(255, 153, 0), 254, *p, 254);
    });
    DrawMask(P, "ZEP_MASK2");
}

void Nashville(Bitmap32& P) {
    ApplyPerColour(P, [](Bitmap32& K) {
        TintByLuminance(K, Rgb(34, 43, 109), true);
        TintByLuminance(K, Rgb(247, 218, 174), false);
        SCurveContrast(K, 1);
        Hsl(K, 100, 150, 100);
    });
    AutoGamma(P);
    DrawMask(P, "ZEP_MASK3");
}

void SunshineBeach(Bitmap32& P) {
    const std::optional<Bitmap32> S = Texture(P, "ZEP_SUNSHINE");
    if (!S) return;
    ApplyPerColour(P, [](Bitmap32& K) {
        SCurveContrast(K, 1);
        SCurveContrast(K, 1);
    });
    EachPixel(P, {WithColour(Rgb(175, 111, 0), M::SoftLight, 200), WithLayer(*S, M::Screen, 255)});
    DrawMask(P, "ZEP_MASK2");
}

void OldPhoto(Bitmap32& P, FilterContext& context) {
    OldPhotoTone(P, 34);
    Bitmap32 N = Layer(P);
    N.Clear(kWhite);
    MonoNoise(N, 60, context.random);
    Bitmap32 B = N;
    MotionBlur(N, B, 10, 90);
    Blend(P, B, M::Multiply, 255);
    DrawMask(P, "ZEP_MASK2");
}

// Without its texture the rainbow leaves out only the screen blend of the texture.
void Rainbow(Bitmap32& P) {
    const std::optional<Bitmap32> R = Texture(P, "ZEP_RAINBOW");
    Earlbird(P);
    Hsl(P, 120, 100, 100);
    Bitmap32 B = Layer(P);
    RadialOverlay(B, 0x00FFFFFF, Rgb(184, 184, 184), static_cast<int>(M::Normal), 1.2);
    ApplyGamma(B, 2);
    if (R)
        EachPixel(P, {WithLayer(*R, M::Screen, 255), WithLayer(B, M::ColorBurn, 255)});
    else
        Blend(P, B, M::ColorBurn, 255);
}

void Polaroid(Bitmap32& P, Color32 tint) {
    ApplyPerColour(P, [tint](Bitmap32& K) {
        Hsl(K, 100, 80, 100);
        EachPixel(K, {WithColour(Rgb(200, 200, 200), M::SoftLight, 255),
                      WithColour(tint, M::Exclusion, 255)});
    });
    const int w = P.Width(), h = P.Height();
    Bitmap32 Mask = Layer(P);
    EllipseVignette(Mask, {-(w / 100), -(h / 100)}, {w + w / 100, h + h / 100},
                    RoundToInt(0.21 * std::min(w, h)), kBlack, kWhite);
    // Dark in the middle, white toward the corners: the corners get more of the look.
    EachPixelWeighted(P, Mask, [](Color32& p, Color32 weight) {
        const int k = BlueComponent(weight) * 60 / 100;
        CompositeBlend(M::Multiply, p, p, k);
        CompositeBlend(M::SoftLight, p, p, 180);
        CompositeBlend(M::Overlay, Rgb(50, 50, 95), p, k);
    });
    ApplyGamma(P, 1.5f);
}

void PolkaDot(Bitmap32& P) {
    Mosaic(P, 15);
    Hsl(P, 100, 130, 100);
    Bitmap32 T(15, 15, kBlack);
    T.drawMode = DrawMode::Blend;
    FillEllipse(T, 1, 1, 14, 14, kWhite); // leaves a transparent disc in the black tile
    TileOnto(P, T);
}

// Random colour bands of `size` pixels across rows (or down columns), centred so that the
// first band starts above (or left of) the picture, soft-lit onto it.
void RandomColourBands(Bitmap32& P, FilterContext& context, int size, bool horizontal) {
    const int a = std::clamp(size, 50, 200);
    const int length = horizontal ? P.Height() : P.Width();
    const int n = length / a, rest = length % a;
    int start = rest == 0 ? 0 : rest / 2 - a;
    Bitmap32 L = Layer(P);
    if (context.reseedBandsFromClock) context.random.Randomize();
    for (int i = 0; i < n + 2; ++i, start += a) {
        const int red = context.random.Below(255);
        const int green = context.random.Below(255);
        const int blue = context.random.Below(255);
        L.FillRect(horizontal ? Rect{0, start, P.Width(), start + a}
                              : Rect{start, 0, start + a, P.Height()},
                   Rgb(red, green, blue));
    }
    Blend(P, L, M::SoftLight, 255);
}

void ApplyCanvas(Bitmap32& P) {
    CanvasTexture(P, 1, 3);
}

void ColorEmboss(Bitmap32& P) {
    Convolve3x3({1, 0, 1, 0, 0, 0, 1, 0, -2}, 1, P);
}

void MonoSketch(Bitmap32& P, int radius) {
    const Bitmap32 C = P;
    PencilSketch(C, P, radius);
}

void ColorSketch(Bitmap32& P, FilterContext& context) {
    Bitmap32 S = P;
    MonoSketch(S, 3);
    Bitmap32 N = P;
    MonoNoise(N, 50, context.random);
    const Bitmap32 B = N;
    MotionBlur(B, N, 5, 45);
    for (int i = 0; i < 3; ++i) Sharpen(N, 0);
    EachPixel(P, {WithLayer(N, M::Average, 255), WithLayer(S, M::Overlay, 153)});
}

void Pencil(Bitmap32& P) {
    Bitmap32 D = P;
    PencilSketch(P, D, 3);
    P = std::move(D);
}

void NightFilm(Bitmap32& P) {
    Bitmap32 D = P;
    FilmLookFilter().Apply(P, D);
    P = std::move(D);
}

void Cartoon(Bitmap32& P) {
    CartoonFilter().Execute(P);
}

} // namespace filters

} // namespace ornell
