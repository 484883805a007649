// Storing and reading back one checkpoint of a 24-megapixel photograph, the largest picture an
// undo step should have to wait for.
#include "PhotoLike.h"

#include "editor/PictureHistory.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace ornell::bench {
namespace {

const Bitmap32& TwentyFourMegapixels() {
    static const Bitmap32 picture = test::MakePhotoLike(6000, 4000, 7);
    return picture;
}

// Both benchmarks store their checkpoints in this one folder under the system temporary directory.
std::string BenchRoot() {
    return (std::filesystem::temp_directory_path() / "ornell-history-bench/").string();
}

void BM_HistoryStore(benchmark::State& state) {
    PictureHistory history(BenchRoot());
    const Bitmap32& picture = TwentyFourMegapixels();
    for (auto _ : state) {
        history.push(picture);
        // Discarding the checkpoint is left out of the timing, so each figure covers only the
        // push.
        state.PauseTiming();
        history.discardNewest();
        state.ResumeTiming();
    }
    // Throughput counts four bytes per uncompressed pixel: 6000 x 4000 x 4 = 96,000,000 bytes per
    // iteration.
    state.SetBytesProcessed(state.iterations() * picture.PixelCount() * 4);
}
BENCHMARK(BM_HistoryStore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HistoryRead(benchmark::State& state) {
    PictureHistory history(BenchRoot());
    const HistoryEntry entry = history.store(TwentyFourMegapixels());
    // The stored file's size in megabytes, reported beside the timings so it can be compared with
    // the 96 MB of raw pixels.
    state.counters["file MB"] = static_cast<double>(entry.bytes) / 1e6;
    for (auto _ : state) {
        // readEntry is static: every iteration reads the same stored file back, apart from the
        // history object.
        Bitmap32 picture = PictureHistory::readEntry(entry.file);
        benchmark::DoNotOptimize(picture.Bits());
    }
    state.SetBytesProcessed(state.iterations() * TwentyFourMegapixels().PixelCount() * 4);
}
BENCHMARK(BM_HistoryRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ornell::bench
