#include "BenchPicture.h"

#include "raster/BlendModes.h"

#include <benchmark/benchmark.h>

namespace ornell::bench {
namespace {

// Read against BM_Copy of the same run: each run works on a fresh copy, so each figure
// includes one copy.
template <class Operation> void OnCopy(benchmark::State& state, Operation operation) {
    const TBitmap32& picture = TwelveMegapixels();
    for (auto _ : state) {
        TBitmap32 copy = picture;
        operation(copy);
        benchmark::DoNotOptimize(copy.Bits());
    }
}

void BM_SoftLightBlend(benchmark::State& state) {
    const TBitmap32 layer = TwelveMegapixels();
    OnCopy(state, [&](TBitmap32& p) { BlendBitmap(p, layer, TBlendMode::SoftLight, 200); });
}
BENCHMARK(BM_SoftLightBlend)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ornell::bench
