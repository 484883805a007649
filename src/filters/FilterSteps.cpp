#include "filters/FilterSteps.h"

#include "raster/ChannelMixer.h"
#include "raster/ColorAdjustments.h"
#include "raster/ColorBalance.h"
#include "raster/ColourRamps.h"
#include "raster/CurvePresets.h"
#include "raster/GaussianBlur.h"
#include "raster/Gradient.h"
#include "raster/GradientFill.h"
#include "raster/GradientMap.h"
#include "raster/Histogram.h"
#include "raster/Parallel.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>

namespace ornell::filters {

void Curve(TBitmap32& P, std::string_view preset) {
    ApplyCurvePreset(P, std::string(preset) + ".gcv");
}

TBitmap32 CurvedCopy(const TBitmap32& P, std::string_view preset) {
    TBitmap32 G = P;
    Curve(G, preset);
    return G;
}

void Hsl(TBitmap32& P, double lightness, double saturation, double hue) {
    AdjustHSLPercent(P, kModelHSL, lightness, saturation, hue);
}

namespace {

// The levels through their three-channel table, in place: no copy of P is needed since each
// pixel is read before it is written.
void ApplyLevels(TBitmap32& P, const TgmLevels& levels) {
    ApplyLookupTable(P, P, RGBTableOf(BuildToneTable(levels, 3)), kRGBChannels);
}

} // namespace

void AutoLevels(TBitmap32& P) {
    TgmLevels levels;
    levels.AutoLevels(TgmHistogram(P));
    ApplyLevels(P, levels);
}

void Levels(TBitmap32& P, std::initializer_list<TLevelsStep> channels) {
    TgmLevels levels;
    for (const TLevelsStep& step : channels) {
        levels.SetGamma(step.channel, step.settings.gamma);
        levels.SetLowInput(step.channel, step.settings.lowInput);
        levels.SetHighInput(step.channel, step.settings.highInput);
        levels.SetLowOutput(step.channel, step.settings.lowOutput);
        levels.SetHighOutput(step.channel, step.settings.highOutput);
    }
    ApplyLevels(P, levels);
}

void ColourBalance(const TBitmap32& source, TBitmap32& target,
                   std::initializer_list<TBalanceStep> ranges, bool preserveLuminosity) {
    TgmColorBalance balance(source);
    for (const TBalanceStep& step : ranges) {
        balance.SetRange(step.range);
        balance.SetCyanRed(step.cyanRed);
        balance.SetMagentaGreen(step.magentaGreen);
        balance.SetYellowBlue(step.yellowBlue);
    }
    balance.SetPreserveLuminosity(preserveLuminosity);
    balance.Apply(target);
}

void Blur(TBitmap32& C, double radius) {
    TgmGimpGaussianBlur blur;
    blur.horizontalRadius = radius;
    blur.verticalRadius = radius;
    blur.Execute(C);
}

void Radial(TBitmap32& P, TColor32 centre, TColor32 edge, M mode, double reach) {
    RadialOverlay(P, centre, edge, static_cast<int>(mode), reach);
}

void Blend(TBitmap32& P, const TBitmap32& C, M mode, int opacity) {
    BlendBitmap(P, C, mode, opacity);
}

void Blend(TBitmap32& P, TColor32 colour, M mode, int opacity) {
    BlendColour(P, colour, mode, opacity);
}

void EachPixel(TBitmap32& P, std::initializer_list<TPixelBlend> blends) {
    using TSource = TPixelBlend::TSource;
    const std::vector<TPixelBlend> steps(blends);
    for (const TPixelBlend& step : steps)
        if (step.layer && (step.layer->Width() != P.Width() || step.layer->Height() != P.Height()))
            return;
    std::vector<std::optional<TColourBlend>> colours(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].source == TSource::Colour)
            colours[i].emplace(steps[i].mode, steps[i].colour, steps[i].opacity, P.PixelCount());
    // Each blend reads and writes only its own pixel position, so doing the list row by row,
    // one blend over the whole row after the other, gives every pixel the same blends in the
    // same order as doing it pixel by pixel.
    const int w = P.Width();
    ParallelRows(P.Height(), [&](int first, int last) {
        std::vector<TColor32> before(static_cast<std::size_t>(w));
        for (int y = first; y < last; ++y) {
            TColor32* row = P.ScanLine(y);
            std::copy_n(row, w, before.begin());
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const TPixelBlend& step = steps[i];
                const TColor32* f = nullptr;
                switch (step.source) {
                case TSource::Colour:
                    colours[i]->Row(row, w);
                    continue;
                case TSource::Layer:
                    f = step.layer->ScanLine(y);
                    break;
                case TSource::Current:
                    f = row;
                    break;
                case TSource::Before:
                    f = before.data();
                    break;
                }
                CompositeBlendRow(step.mode, f, row, w, step.opacity);
            }
        }
    });
}

TBitmap32 Layer(const TBitmap32& P) {
    TBitmap32 G(P.Width(), P.Height());
    G.drawMode = TDrawMode::dmBlend;
    return G;
}

void MakeLayer(TBitmap32& G) {
    G.drawMode = TDrawMode::dmBlend;
    G.Clear(0);
}

namespace {

TgmGradientItem GradientOf(const std::vector<TStop>& stops, bool fading,
                           const std::vector<std::pair<int, double>>& mids) {
    TgmGradientItem item;
    item.Clear();
    for (const TStop& stop : stops) item.RGBGradient().Add(stop.colour, stop.location);
    item.AlphaGradient().Add(Gray32(255), 0.0);
    item.AlphaGradient().Add(Gray32(fading ? 0 : 255), 1.0);
    for (const auto& [index, midpoint] : mids) item.RGBGradient().SetMidpoint(index, midpoint);
    return item;
}

TPoint Centre(const TBitmap32& G, double dx, double dy) {
    const int w = G.Width(), h = G.Height();
    return {static_cast<int>(std::nearbyint(w / 2 + dx * w)),
            static_cast<int>(std::nearbyint(h / 2 + dy * h))};
}

double ReachDistance(const TBitmap32& G, double reach) {
    return reach * std::min(G.Width() / 2.0, G.Height() / 2.0);
}

double Radians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

} // namespace

void Radial(TBitmap32& G, const TGradient& g) {
    G.Clear(0);
    TgmGradientItem item = GradientOf(g.stops, g.fading, g.mids);
    const TPoint centre = Centre(G, g.dx, g.dy);
    const TPoint rim = PolarPoint(centre, ReachDistance(G, g.reach), Radians(g.angle));
    RadialGradientFill(G, centre, rim, g.reversed, item);
}

void Linear(TBitmap32& G, const TGradient& g) {
    G.Clear(0);
    TgmGradientItem item = GradientOf(g.stops, g.fading, g.mids);
    const TPoint centre = Centre(G, g.dx, g.dy);
    const double distance = ReachDistance(G, g.reach);
    const TPoint from = PolarPoint(centre, distance, Radians(g.angle + 180));
    const TPoint rim = PolarPoint(centre, distance, Radians(g.angle));
    LinearGradientFill(G, from, rim, g.reversed, item);
}

void Map(TBitmap32& X, const TBitmap32& P, std::vector<TStop> stops, bool reversed) {
    const TgmGradientMap map(P);
    TgmGradientItem item = GradientOf(stops, false, {});
    item.SetTableLength(256);
    item.ComputeTable();
    map.Map(X, item.Table(), reversed);
}

namespace {

void MixEvery(TBitmap32& X, const TgmChannelMixer& mixer) {
    ParallelRows(X.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) mixer.MixRow(X.ScanLine(y), X.Width());
    });
}

} // namespace

void Mix(TBitmap32& X, std::initializer_list<TMixRow> rows) {
    TgmChannelMixer mixer;
    for (const TMixRow& row : rows) {
        mixer.SetOutputChannel(row.channel);
        mixer.SetRed(row.red);
        mixer.SetGreen(row.green);
        mixer.SetBlue(row.blue);
    }
    MixEvery(X, mixer);
}

void MixMonochrome(TBitmap32& X) {
    TgmChannelMixer mixer;
    mixer.SetMonochrome(true);
    MixEvery(X, mixer);
}

} // namespace ornell::filters
