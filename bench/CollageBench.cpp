#include "BenchPicture.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PatternCollage.h"
#include "collage/PointPuzzleShapes.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace ornell::bench {
namespace {

// Six shapes on a 300 x 400 design canvas: four panels, an oval and a bent closed curve,
// each holding a 12-megapixel picture.
PatternPuzzle SixShapes() {
    PatternPuzzle pattern;
    pattern.SetCanvasSize(300, 400);
    const Rect panels[] = {
        {3, 3, 148, 130}, {153, 3, 296, 130}, {3, 135, 296, 262}, {3, 267, 148, 396}};
    for (const Rect& r : panels) {
        auto shape = std::make_unique<RectPuzzleShape>(300, 400);
        shape->SetDesignRect(r);
        pattern.AddShape(std::move(shape));
    }
    auto oval = std::make_unique<ClosedCurvePuzzleShape>(300, 400);
    oval->SetGeometry({222, 331}, {292, 392}, 2);
    pattern.AddShape(std::move(oval));
    auto curve = std::make_unique<ClosedCurvePuzzleShape>(300, 400);
    curve->SetGeometry({150, 198}, {150, 150}, 5);
    curve->SetHandle(1, {200, 140});
    pattern.AddShape(std::move(curve));
    for (int i = 0; i < pattern.ShapeCount(); ++i) pattern.Shape(i).SetImage(&TwelveMegapixels());
    return pattern;
}

// The yardstick: the pattern with its pictures at 3000 x 3000.
void BM_PatternRenderAt3000(benchmark::State& state) {
    PatternPuzzle pattern = SixShapes();
    pattern.SetRoundedCorner(state.range(0) != 0);
    pattern.SetShadow(state.range(0) != 0);
    for (auto _ : state) {
        pattern.RenderAt(3000, 3000);
        benchmark::DoNotOptimize(pattern.Output().Bits());
    }
}
BENCHMARK(BM_PatternRenderAt3000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole page: background, frame, softening and the pattern.
void BM_PatternCollagePage3000(benchmark::State& state) {
    PatternCollage collage;
    Bitmap32 corner(31, 31, 0xFF8A6142), edge(30, 31, 0xFFE2C49A);
    collage.SetFrame(&corner, &edge);
    collage.SetCanvasWidth(3000);
    collage.SetCanvasHeight(3000);
    collage.Pattern() = SixShapes();
    for (auto _ : state) {
        collage.Render();
        benchmark::DoNotOptimize(collage.Collage().Bits());
    }
}
BENCHMARK(BM_PatternCollagePage3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ornell::bench
