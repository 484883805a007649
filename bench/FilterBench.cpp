// Every one-click filter on the 12-megapixel picture, as the editor applies it.
// bench/filter-summary.sh runs this and prints the median and slowest filter.
#include "BenchPicture.h"

#include "filters/FilterCatalogue.h"

#include <benchmark/benchmark.h>
#include <string>

namespace ornell::bench {
namespace {

void RunFilter(benchmark::State& state, std::string_view name) {
    const Bitmap32& picture = TwelveMegapixels();
    Random random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ApplyFilterByName(picture, name, {random, false}));
}

const bool kRegistered = [] {
    for (const std::string_view name : FilterNames())
        benchmark::RegisterBenchmark(("Filter/" + std::string(name)).c_str(), RunFilter, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace
} // namespace ornell::bench
