#include "BenchPicture.h"

#include "raster/ColourRamps.h"
#include "raster/GaussianBlur.h"
#include "raster/MotionBlur.h"

#include <benchmark/benchmark.h>

namespace ornell::bench {
namespace {

// The yardstick for per-pixel operations: one plain copy of the picture.
void BM_Copy(benchmark::State& state) {
    for (auto _ : state) {
        Bitmap32 copy = TwelveMegapixels();
        benchmark::DoNotOptimize(copy.Bits());
    }
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);

// The recursive Gaussian's cost does not grow with the radius.
void BM_GaussianBlurRecursive(benchmark::State& state) {
    GaussianBlurFilter blur;
    blur.horizontalRadius = blur.verticalRadius = static_cast<double>(state.range(0));
    for (auto _ : state) {
        Bitmap32 picture = TwelveMegapixels();
        blur.Execute(picture);
        benchmark::DoNotOptimize(picture.Bits());
    }
}
// The blurs run on every core: their times are the elapsed time and the processor time of all
// threads together.
BENCHMARK(BM_GaussianBlurRecursive)
    ->Arg(5)
    ->Arg(30)
    ->Arg(240)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_GaussianBlurRunLength(benchmark::State& state) {
    GaussianBlurFilter blur;
    blur.horizontalRadius = blur.verticalRadius = static_cast<double>(state.range(0));
    blur.method = GaussianBlurFilter::Method::RunLength;
    for (auto _ : state) {
        Bitmap32 picture = TwelveMegapixels();
        blur.Execute(picture);
        benchmark::DoNotOptimize(picture.Bits());
    }
}
BENCHMARK(BM_GaussianBlurRunLength)
    ->Arg(1)
    ->Arg(5)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_MotionBlur(benchmark::State& state) {
    const Bitmap32& source = TwelveMegapixels();
    Bitmap32 out(source.Width(), source.Height());
    for (auto _ : state) {
        MotionBlur(source, out, 10, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(out.Bits());
    }
}
BENCHMARK(BM_MotionBlur)->Arg(0)->Arg(90)->Arg(30)->Unit(benchmark::kMillisecond);

// Thousands of nested discs and ellipses over the whole picture.
void BM_RadialRamp(benchmark::State& state) {
    Bitmap32 picture(4000, 3000);
    for (auto _ : state) {
        RadialRamp(picture, {2000, 1500}, {4800, 3600}, 0xFFFFFFFF, 0xFF000000);
        benchmark::DoNotOptimize(picture.Bits());
    }
}
BENCHMARK(BM_RadialRamp)->Unit(benchmark::kMillisecond);

void BM_EllipseVignette(benchmark::State& state) {
    Bitmap32 picture(4000, 3000);
    for (auto _ : state) {
        EllipseVignette(picture, {-400, -300}, {4399, 3299}, 1200, 0xFFFFFFFF, 0xFF6F6F6F);
        benchmark::DoNotOptimize(picture.Bits());
    }
}
BENCHMARK(BM_EllipseVignette)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ornell::bench
