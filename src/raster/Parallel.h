#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace ornell {

// How many threads parallel work may use: ORNELL_THREADS when set to a positive number,
// else the number of cores.
int ParallelThreadCount();

namespace detail {
// True on a thread that is already running a part of parallel work; such work runs its own
// inner loops on that thread instead of starting more threads.
bool& InsideParallelWork();
} // namespace detail

// Calls body(first, last) over consecutive blocks of [0, count) that together cover it
// once, on all cores. Blocks are handed out in order of need, so uneven rows balance out.
// The body must only write what belongs to its own block. Work that is itself run by
// ParallelFor (a batch over many pictures) runs inline.
template <class Body> void ParallelFor(int count, Body&& body, int grain = 16) {
    if (count <= 0) return;
    grain = std::max(grain, 1);
    const int blocks = (count + grain - 1) / grain;
    const int threads = std::min(ParallelThreadCount(), blocks);
    if (threads <= 1 || detail::InsideParallelWork()) {
        body(0, count);
        return;
    }
    std::atomic<int> next{0};
    auto worker = [&] {
        detail::InsideParallelWork() = true;
        for (int b = next++; b < blocks; b = next++)
            body(b * grain, std::min(count, (b + 1) * grain));
        detail::InsideParallelWork() = false;
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<std::size_t>(threads - 1));
    for (int t = 1; t < threads; ++t) helpers.emplace_back(worker);
    worker();
}

// ParallelFor over the rows 0 .. height - 1 of a picture.
template <class Body> void ParallelRows(int height, Body&& body) {
    ParallelFor(height, std::forward<Body>(body), 16);
}

} // namespace ornell
