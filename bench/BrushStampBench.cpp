// How long one brush stamp takes on a 24-megapixel photo: painting at 60 mouse events a
// second wants each well below a frame. Brush size 100 throughout.
#include "PhotoLike.h"
#include "dialogs/EffectBrushKinds.h"
#include "dialogs/ImageWarp.h"
#include "dialogs/SkinBrush.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace ornell::bench {
namespace {

constexpr int kSize = 100;

const Bitmap32& TwentyFourMegapixels() {
    static const Bitmap32 picture = test::MakePhotoLike(6000, 4000);
    return picture;
}

void FiveRuns(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
}

// The stamps walk across the middle of the picture, as a stroke would.
Point Along(int i) {
    return {500 + (i * 2) % 5000, 2000 + (i / 2500) % 20};
}

// Stamps along a stroke with the brush `make` puts on a fresh copy of the photo.
template <class Make> void Stamps(benchmark::State& state, Make make) {
    Bitmap32 work = TwentyFourMegapixels();
    auto brush = make(work);
    brush->setSize(kSize);
    int i = 0;
    for (auto _ : state) {
        const Point at = Along(i++);
        benchmark::DoNotOptimize(brush->paintAt(at.x, at.y));
    }
}

void BM_SoftFocusPaintStamp(benchmark::State& state) {
    Stamps(state, [](Bitmap32& work) { return MakePaintBrush(PaintKind::SoftFocus, work); });
}

void BM_ScrawlPaintStamp(benchmark::State& state) {
    Stamps(state, [](Bitmap32& work) {
        auto scrawl = std::make_unique<ScrawlBrush>(work);
        scrawl->setColour(0xFFFF0000);
        return scrawl;
    });
}

void BM_SkinPolishStamp(benchmark::State& state) {
    Stamps(state, [](Bitmap32& work) { return std::make_unique<SkinPolishBrush>(work, 7); });
}

// A warp stroke: each mouse move is one stamp of the 100 × 100 mesh, its undo tiles saved.
void BM_ImageWarpStamp(benchmark::State& state) {
    Bitmap32 work = TwentyFourMegapixels();
    ImageWarp warp(work);
    WarpBrushSettings settings;
    settings.size = kSize;
    warp.setBrush(settings);
    warp.press(Along(0).x, Along(0).y);
    int i = 1;
    for (auto _ : state) {
        const Point at = Along(i++);
        benchmark::DoNotOptimize(warp.moveTo(at.x, at.y));
    }
    warp.release();
}

// Medians of five runs each.
BENCHMARK(BM_SoftFocusPaintStamp)->Apply(FiveRuns);
BENCHMARK(BM_ScrawlPaintStamp)->Apply(FiveRuns);
BENCHMARK(BM_SkinPolishStamp)->Apply(FiveRuns);
BENCHMARK(BM_ImageWarpStamp)->Apply(FiveRuns);

} // namespace
} // namespace ornell::bench
