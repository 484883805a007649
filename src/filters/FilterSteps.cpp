/*
 * Implements the recipe vocabulary as thin wrappers over the raster library, each acting on the
 * picture or layer it is given. Curves, HSL, levels, colour balance, blur, blends and channel
 * mixes map almost one to one onto library calls. `EachPixel` runs a list of blends in one
 * parallel pass over the rows. The gradient steps turn a `Gradient` description into a gradient
 * item, a centre point and a rim point in pixels before filling a layer. `Map` and `Mix` recolour
 * a bitmap through a 256-entry gradient table or a channel mixer.
 */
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

void Curve(Bitmap32& P, std::string_view preset) {
    // The preset is looked up by name with ".gcv" appended, so recipes pass the bare name, for
    // example "Copper" becomes "Copper.gcv".
    ApplyCurvePreset(P, std::string(preset) + ".gcv");
}

Bitmap32 CurvedCopy(const Bitmap32& P, std::string_view preset) {
    // The curve runs on the copy `G`, so `P` stays as it was and can be blended with its own
    // curved version.
    Bitmap32 G = P;
    Curve(G, preset);
    return G;
}

void Hsl(Bitmap32& P, double lightness, double saturation, double hue) {
    AdjustHSLPercent(P, kModelHSL, lightness, saturation, hue);
}

namespace {

// The levels through their three-channel table, in place: no copy of P is needed since each
// pixel is read before it is written.
void ApplyLevels(Bitmap32& P, const LevelsModel& levels) {
    // `P` is passed as both the source and the target of the table lookup.
    ApplyLookupTable(P, P, RGBTableOf(BuildToneTable(levels, 3)), kRGBChannels);
}

} // namespace

void AutoLevels(Bitmap32& P) {
    LevelsModel levels;
    // The histogram is taken from `P` before any level is applied, so the automatic settings
    // describe the picture as it came in.
    levels.AutoLevels(Histogram(P));
    ApplyLevels(P, levels);
}

void Levels(Bitmap32& P, std::initializer_list<LevelsStep> channels) {
    LevelsModel levels;
    // The setters run in list order, so when two steps name the same channel, the later step's
    // values win.
    for (const LevelsStep& step : channels) {
        levels.SetGamma(step.channel, step.settings.gamma);
        levels.SetLowInput(step.channel, step.settings.lowInput);
        levels.SetHighInput(step.channel, step.settings.highInput);
        levels.SetLowOutput(step.channel, step.settings.lowOutput);
        levels.SetHighOutput(step.channel, step.settings.highOutput);
    }
    ApplyLevels(P, levels);
}

void ColourBalance(const Bitmap32& source, Bitmap32& target,
                   std::initializer_list<BalanceStep> ranges, bool preserveLuminosity) {
    // The balance is built from `source` and applied to `target`, and recipes may pass the same
    // bitmap for both. Each step selects its tone range before setting that range's three shifts,
    // so the shifts land on the range named in the same step.
    ColorBalance balance(source);
    for (const BalanceStep& step : ranges) {
        balance.SetRange(step.range);
        balance.SetCyanRed(step.cyanRed);
        balance.SetMagentaGreen(step.magentaGreen);
        balance.SetYellowBlue(step.yellowBlue);
    }
    balance.SetPreserveLuminosity(preserveLuminosity);
    balance.Apply(target);
}

void Blur(Bitmap32& C, double radius) {
    GaussianBlurFilter blur;
    blur.horizontalRadius = radius;
    blur.verticalRadius = radius;
    blur.Execute(C);
}

void Radial(Bitmap32& P, Color32 centre, Color32 edge, M mode, double reach) {
    // The mode's enum value is passed as a plain integer.
    RadialOverlay(P, centre, edge, static_cast<int>(mode), reach);
}

void Blend(Bitmap32& P, const Bitmap32& C, M mode, int opacity) {
    BlendBitmap(P, C, mode, opacity);
}

void Blend(Bitmap32& P, Color32 colour, M mode, int opacity) {
    BlendColour(P, colour, mode, opacity);
}

void EachPixel(Bitmap32& P, std::initializer_list<PixelBlend> blends) {
    using Source = PixelBlend::Source;
    const std::vector<PixelBlend> steps(blends);
    // One layer whose size differs from `P` makes the whole list return before any blend runs, so
    // `P` is left unchanged rather than partly blended.
    for (const PixelBlend& step : steps)
        if (step.layer && (step.layer->Width() != P.Width() || step.layer->Height() != P.Height()))
            return;
    // Each colour step gets one `ColourBlend` built before the rows are split among workers, sized
    // by `P`'s pixel count. Steps of other sources leave their slot empty.
    std::vector<std::optional<ColourBlend>> colours(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].source == Source::Colour)
            colours[i].emplace(steps[i].mode, steps[i].colour, steps[i].opacity, P.PixelCount());
    // Each blend reads and writes only its own pixel position, so doing the list row by row,
    // one blend over the whole row after the other, gives every pixel the same blends in the
    // same order as doing it pixel by pixel.
    const int w = P.Width();
    ParallelRows(P.Height(), [&](int first, int last) {
        // Each worker has its own copy buffer. It is refilled at the start of every row, before
        // the first blend, so `Source::Before` reads the row as it was before this list touched
        // it.
        std::vector<Color32> before(static_cast<std::size_t>(w));
        for (int y = first; y < last; ++y) {
            Color32* row = P.ScanLine(y);
            std::copy_n(row, w, before.begin());
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const PixelBlend& step = steps[i];
                const Color32* f = nullptr;
                switch (step.source) {
                case Source::Colour:
                    colours[i]->Row(row, w);
                    // A colour step writes the row itself, so `continue` skips the shared
                    // composite call below.
                    continue;
                case Source::Layer:
                    f = step.layer->ScanLine(y);
                    break;
                case Source::Current:
                    f = row;
                    break;
                case Source::Before:
                    f = before.data();
                    break;
                }
                // `f` is the blend's source and `row` its destination. For `Source::Current` both
                // point to the same row, so the pixel is blended with itself.
                CompositeBlendRow(step.mode, f, row, w, step.opacity);
            }
        }
    });
}

Bitmap32 Layer(const Bitmap32& P) {
    Bitmap32 G(P.Width(), P.Height());
    // Only the draw mode is set here; the new bitmap's pixels are whatever its constructor gives.
    G.drawMode = DrawMode::Blend;
    return G;
}

void MakeLayer(Bitmap32& G) {
    G.drawMode = DrawMode::Blend;
    G.Clear(0);
}

namespace {

GradientItem GradientOf(const std::vector<Stop>& stops, bool fading,
                        const std::vector<std::pair<int, double>>& mids) {
    GradientItem item;
    item.Clear();
    // Colour stops are added in the given order. The alpha runs from 255 at 0 to 0 at 1 when
    // `fading` is set, and stays 255 otherwise.
    for (const Stop& stop : stops) item.RGBGradient().Add(stop.colour, stop.location);
    item.AlphaGradient().Add(Gray32(255), 0.0);
    item.AlphaGradient().Add(Gray32(fading ? 0 : 255), 1.0);
    // Midpoints are set after all the stops exist, so an index can refer to any stop of the list.
    for (const auto& [index, midpoint] : mids) item.RGBGradient().SetMidpoint(index, midpoint);
    return item;
}

Point Centre(const Bitmap32& G, double dx, double dy) {
    const int w = G.Width(), h = G.Height();
    // `w / 2` is integer division before the offset is added. For example, with width 800 and dx
    // -0.148, x = 400 - 118.4 = 281.6, which rounds to 282. A width of 801 gives the same middle
    // of 400.
    return {static_cast<int>(std::nearbyint(w / 2 + dx * w)),
            static_cast<int>(std::nearbyint(h / 2 + dy * h))};
}

double ReachDistance(const Bitmap32& G, double reach) {
    // For example, an 800×600 picture with reach 2.0 gives 2 × min(400, 300) = 600 pixels.
    return reach * std::min(G.Width() / 2.0, G.Height() / 2.0);
}

double Radians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

} // namespace

void Radial(Bitmap32& G, const Gradient& g) {
    GradientItem item = GradientOf(g.stops, g.fading, g.mids);
    const Point centre = Centre(G, g.dx, g.dy);
    // The rim lies `reach` away from the centre in the direction `angle`, so the angle turns the
    // gradient but does not change how far it spreads.
    const Point rim = PolarPoint(centre, ReachDistance(G, g.reach), Radians(g.angle));
    // A fill paints every pixel, so G needs clearing only when it paints nothing.
    if (!RadialGradientFill(G, centre, rim, g.reversed, item)) G.Clear(0);
}

void Linear(Bitmap32& G, const Gradient& g) {
    // Clearing first means pixels the linear fill leaves untouched hold transparent black rather
    // than an earlier gradient.
    G.Clear(0);
    GradientItem item = GradientOf(g.stops, g.fading, g.mids);
    const Point centre = Centre(G, g.dx, g.dy);
    const double distance = ReachDistance(G, g.reach);
    // The start point is the rim mirrored through the centre: angle + 180 degrees at the same
    // distance. The linear band therefore spans twice the reach distance, centred on `centre`.
    const Point from = PolarPoint(centre, distance, Radians(g.angle + 180));
    const Point rim = PolarPoint(centre, distance, Radians(g.angle));
    LinearGradientFill(G, from, rim, g.reversed, item);
}

void Map(Bitmap32& X, const Bitmap32& P, std::vector<Stop> stops, bool reversed) {
    // The grey levels come from `P` as it is at this call, while the colours are written into `X`.
    // `X` may be `P` itself.
    const GradientMap map(P);
    GradientItem item = GradientOf(stops, false, {});
    // A table of 256 entries gives each grey level 0 to 255 its own colour from the gradient.
    item.SetTableLength(256);
    item.ComputeTable();
    map.Map(X, item.Table(), reversed);
}

namespace {

void MixEvery(Bitmap32& X, const ChannelMixer& mixer) {
    ParallelRows(X.Height(), [&](int first, int last) {
        // Rows are split among workers. Each row is mixed in place, and no row reads another.
        for (int y = first; y < last; ++y) mixer.MixRow(X.ScanLine(y), X.Width());
    });
}

} // namespace

void Mix(Bitmap32& X, std::initializer_list<MixRow> rows) {
    ChannelMixer mixer;
    for (const MixRow& row : rows) {
        // Each row of the list selects its output channel before setting the three input weights,
        // so the weights apply to the channel named in that row.
        mixer.SetOutputChannel(row.channel);
        mixer.SetRed(row.red);
        mixer.SetGreen(row.green);
        mixer.SetBlue(row.blue);
    }
    MixEvery(X, mixer);
}

void MixMonochrome(Bitmap32& X) {
    ChannelMixer mixer;
    mixer.SetMonochrome(true);
    MixEvery(X, mixer);
}

} // namespace ornell::filters
