/*
 * Applies the in-place colour filters, each either as a per-pixel function passed to MapColours or
 * MapPixels, or as level tables passed to ApplyLookupTable. The HSL and HSV filters convert each
 * colour to a double model and back, then copy the original alpha onto the result. AutoGamma
 * gathers per-row channel sums in parallel, totals them and applies a power table built from the
 * mean.
 */
#include "raster/ColorAdjustments.h"

#include "raster/ColorModels.h"
#include "raster/LookupTable.h"
#include "raster/PixelLoop.h"
#include "raster/PixelOperations.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace ornell {

namespace {

// h brought into 0..1 by adding or subtracting 1 as often as needed.
double WrapHue(double h) {
    // Large values lose their whole part first so the loops run only a few times: 7.25 becomes
    // 0.25, −0.3 becomes 0.7, and exactly 1.0 is kept.
    if (std::abs(h) > 4.0) h -= std::floor(h);
    while (h < 0.0) h += 1.0;
    while (h > 1.0) h -= 1.0;
    return h;
}

Color32 WithAlpha(Color32 rgb, Color32 from) {
    return (rgb & 0x00FFFFFFu) | (from & 0xFF000000u);
}

// rounded 255 × (i / 255)^power for every level, clamped.
LevelTable PowerTable(double power) {
    return MakeLevelTable([power](int i) {
        // Power 2 maps level 128 to about 64.25, stored as 64. An infinite result clamps to 255,
        // and a NaN fails both tests and gives 0.
        const double v = RoundEven(255.0 * std::pow(i / 255.0, power));
        return v >= 255.0 ? 255 : v >= 0.0 ? static_cast<int>(v) : 0;
    });
}

void ApplyToEachChannel(Bitmap32& bitmap, const LevelTable& table) {
    ApplyLookupTable(bitmap, bitmap, SameTableForEachChannel(table), kRGBChannels);
}

} // namespace

void AdjustHSLPercent(Bitmap32& bitmap, int model, double lightness, double saturation,
                      double hue) {
    const double turn = (hue / 100.0 - 1.0) / 2.0;
    // Turns the hue and scales saturation and the lightness component of one model.
    auto scale = [&](auto toModel, auto fromModel, auto lightnessComponent) {
        MapColours(bitmap, [=](Color32 c) {
            auto m = toModel(c);
            m.h = WrapHue(m.h + turn);
            m.s = m.s * saturation / 100.0;
            m.*lightnessComponent = m.*lightnessComponent * lightness / 100.0;
            return WithAlpha(fromModel(m), c);
        });
    };
    if (model == kModelHSL)
        scale(RGBToHSLDouble, HSLDoubleToRGB, &HSLDouble::l);
    else if (model == kModelHSV)
        scale(RGBToHSVDouble, HSVDoubleToRGB, &HSVDouble::v);
}

void SCurveContrast(Bitmap32& bitmap, int mode) {
    const double k = mode == 1 ? 1.0 : mode == 0 ? -1.0 : 0.0;
    MapColours(bitmap, [k](Color32 c) {
        HSVDouble hsv = RGBToHSVDouble(c);
        const double v = hsv.v;
        // With k = 1 and V = 0.25: (sin(−π/4) + 1) / 2 ≈ 0.146, less V ≈ −0.104, halved ≈ −0.052,
        // so V ≈ 0.198.
        hsv.v = std::clamp(v + ((std::sin((v - 0.5) * std::numbers::pi) + 1.0) / 2.0 - v) * k / 2.0,
                           0.0, 1.0);
        return WithAlpha(HSVDoubleToRGB(hsv), c);
    });
}

void ChannelContrast(Bitmap32& bitmap, ChannelSet channels, int amount) {
    // The contrast adjustment's formula: (abs(127 − v) × amount) / 255 away from the middle.
    AdjustContrast(bitmap, bitmap, amount, channels & kRGBChannels);
}

void BrightnessOffset(Bitmap32& bitmap, int amount) {
    AdjustBrightness(bitmap, bitmap, amount, kRGBChannels);
}

void ApplyGamma(Bitmap32& bitmap, float g, ChannelSet channels) {
    ApplyLookupTable(bitmap, bitmap, SameTableForEachChannel(PowerTable(static_cast<double>(g))),
                     channels & kRGBChannels);
}

void DesaturateFast(Bitmap32& bitmap) {
    MapPixels(bitmap, [](Color32 c) { return Gray32(Intensity(c), AlphaComponent(c)); });
}

void TintToward(Bitmap32& bitmap, Color32 colour, int k) {
    auto toward = [k](int target) {
        // k = 128 moves level 0 toward target 255 as 128 × 255 div 255 = 128. k = 0 keeps every
        // level, and k = 255 gives the target.
        return MakeLevelTable([=](int v) { return (k * target + (255 - k) * v) / 255; });
    };
    ApplyLookupTable(bitmap, bitmap,
                     {toward(RedComponent(colour)), toward(GreenComponent(colour)),
                      toward(BlueComponent(colour))},
                     kRGBChannels);
}

void TintByLuminance(Bitmap32& bitmap, Color32 colour, bool inverted) {
    const int r = RedComponent(colour), g = GreenComponent(colour), b = BlueComponent(colour);
    MapPixels(bitmap, [=](Color32 c) {
        // k changes with each pixel's intensity, so no shared level table fits and each pixel is
        // mixed directly.
        const int k = inverted ? 255 - Intensity(c) : Intensity(c);
        auto mix = [k](int target, int v) { return (k * target + (255 - k) * v) / 255; };
        return Rgba(mix(r, RedComponent(c)), mix(g, GreenComponent(c)), mix(b, BlueComponent(c)),
                    AlphaComponent(c));
    });
}

void AutoGamma(Bitmap32& bitmap) {
    if (bitmap.Empty()) return;
    using Sums = std::array<std::int64_t, 3>;
    // Each row gets its own slot, so no worker shares an accumulator; the slots are totalled
    // serially afterwards.
    std::vector<Sums> rows(static_cast<std::size_t>(bitmap.Height()));
    ParallelRows(bitmap.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Sums sums{};
            const Color32* row = bitmap.ScanLine(y);
            for (int x = 0; x < bitmap.Width(); ++x) {
                sums[0] += RedComponent(row[x]);
                sums[1] += GreenComponent(row[x]);
                sums[2] += BlueComponent(row[x]);
            }
            rows[y] = sums;
        }
    });
    Sums total{};
    for (const Sums& sums : rows)
        for (int c = 0; c < 3; ++c) total[c] += sums[c];
    const double n = static_cast<double>(bitmap.PixelCount());
    const double m = (total[0] / n + total[1] / n + total[2] / n) / 3.0;
    // A mean of 0 would take the log of 0, and a mean of 255 gives gamma 0, which 1 / gamma would
    // divide by.
    if (m <= 0.0 || m >= 255.0) return;
    const double gamma = std::log(m / 255.0) / std::log(0.5);
    // A level equal to m maps to 127.5 before rounding, since (m / 255)^(1 / gamma) = 0.5; m = 64
    // gives gamma ≈ 1.994.
    ApplyToEachChannel(bitmap, PowerTable(1.0 / gamma));
}

void OldPhotoTone(Bitmap32& bitmap, int amount) {
    MapPixels(bitmap, [amount](Color32 c) {
        const int g = (RedComponent(c) + GreenComponent(c) + BlueComponent(c)) / 3;
        // Amount 10 turns (90, 60, 30) into g = 60 and then (80, 70, 60); a negative amount leans
        // toward blue.
        return Rgba(Clamp255(g + 2 * amount), Clamp255(g + amount), g, AlphaComponent(c));
    });
}

} // namespace ornell
