/*
 * Holds the thread count, fixed on first use, and a per-thread nesting flag.
 */
#include "raster/Parallel.h"

#include <cstdlib>
#include <string>

namespace ornell {

int ParallelThreadCount() {
    static const int count = [] {
        if (const char* text = std::getenv("ORNELL_THREADS")) {
            const int n = std::atoi(text);
            // Zero, negative or unparsable values fall through to the core count.
            if (n > 0) return n;
        }
        return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }();
    return count;
}

bool& detail::InsideParallelWork() {
    thread_local bool inside = false;
    return inside;
}

} // namespace ornell
