/*
 * Times a plain copy of the shared 12-megapixel picture as the yardstick, then JPEG encoding, JPEG
 * decoding and PNG encoding of it.
 */
#include "BenchPicture.h"

#include "raster/ImageIO.h"

#include <benchmark/benchmark.h>

namespace ornell::bench {
namespace {

// The yardstick for per-pixel operations: one plain copy of the picture.
void BM_Copy(benchmark::State& state) {
    const Bitmap32& picture = TwelveMegapixels();
    for (auto _ : state) {
        Bitmap32 copy = picture;
        benchmark::DoNotOptimize(copy.Bits());
    }
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);

void BM_EncodeJPEG(benchmark::State& state) {
    // Each iteration encodes the whole picture; the result is only handed to DoNotOptimize.
    for (auto _ : state) benchmark::DoNotOptimize(EncodeJPEG(TwelveMegapixels()));
}
BENCHMARK(BM_EncodeJPEG)->Unit(benchmark::kMillisecond);

void BM_DecodeJPEG(benchmark::State& state) {
    // Encoded once before the loop, so that only decoding is timed.
    const Bytes jpeg = EncodeJPEG(TwelveMegapixels());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeJPEG(jpeg));
}
BENCHMARK(BM_DecodeJPEG)->Unit(benchmark::kMillisecond);

void BM_EncodePNG(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EncodePNG(TwelveMegapixels()));
}
BENCHMARK(BM_EncodePNG)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ornell::bench
