/*
 * Times five colour operations on the shared 12-megapixel picture: a soft-light blend, a curve
 * preset, two hue, saturation and lightness adjustments, and a colour balance. Each benchmark
 * passes its operation to OnCopy, which copies the picture inside the timed loop so that every run
 * starts from the same pixels.
 */
#include "BenchPicture.h"

#include "raster/BlendModes.h"
#include "raster/ColorAdjustments.h"
#include "raster/ColorBalance.h"
#include "raster/CurvePresets.h"
#include "raster/HueSaturation.h"

#include <benchmark/benchmark.h>

namespace ornell::bench {
namespace {

// Read against BM_Copy of the same run: each run works on a fresh copy, so each figure
// includes one copy.
template <class Operation> void OnCopy(benchmark::State& state, Operation operation) {
    // Fetched before the loop, so the picture is built before any timing starts.
    const Bitmap32& picture = TwelveMegapixels();
    for (auto _ : state) {
        Bitmap32 copy = picture;
        // The operation changes the copy in place. Bits() is handed to DoNotOptimize only so that
        // the optimiser cannot drop the work.
        operation(copy);
        benchmark::DoNotOptimize(copy.Bits());
    }
}

void BM_SoftLightBlend(benchmark::State& state) {
    const Bitmap32 layer = TwelveMegapixels();
    OnCopy(state, [&](Bitmap32& p) { BlendBitmap(p, layer, BlendMode::SoftLight, 200); });
}
// Reports wall-clock time rather than the processor time of the calling thread.
BENCHMARK(BM_SoftLightBlend)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurvePreset(benchmark::State& state) {
    OnCopy(state, [](Bitmap32& p) { ApplyCurvePreset(p, "Argenta2.gcv"); });
}
BENCHMARK(BM_CurvePreset)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HSLPercent(benchmark::State& state) {
    OnCopy(state, [](Bitmap32& p) { AdjustHSLPercent(p, kModelHSL, 100, 65, 100); });
}
BENCHMARK(BM_HSLPercent)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AdjustHSL(benchmark::State& state) {
    OnCopy(state, [](Bitmap32& p) { AdjustHSL(p, p, 20, 30, -10); });
}
BENCHMARK(BM_AdjustHSL)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColorBalance(benchmark::State& state) {
    OnCopy(state, [](Bitmap32& p) {
        ColorBalance balance(p);
        balance.SetCyanRed(30);
        balance.SetYellowBlue(-20);
        balance.Apply(p);
    });
}
BENCHMARK(BM_ColorBalance)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ornell::bench
