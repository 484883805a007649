/*
 * Tests three things: ParallelFor handing a callback non-empty half-open ranges that cover each
 * index once, ParallelRows nested inside a worker running inline on that worker's thread, and
 * Random giving reproducible, bounded draws.
 */
#include "raster/Parallel.h"
#include "raster/Random.h"

#include <gtest/gtest.h>
#include <mutex>

namespace ornell {
namespace {

TEST(ParallelFor, CoversEveryIndexOnce) {
    // A count of 0 must make no call at all, since any empty range would fail ASSERT_LT.
    for (int count : {0, 1, 15, 16, 17, 1000}) {
        std::vector<int> hits(static_cast<std::size_t>(count), 0);
        ParallelFor(count, [&](int first, int last) {
            ASSERT_LT(first, last);
            for (int i = first; i < last; ++i) ++hits[static_cast<std::size_t>(i)];
        });
        for (int h : hits) ASSERT_EQ(h, 1) << count;
    }
}

TEST(ParallelFor, InnerWorkRunsInlineOnTheWorkersThread) {
    std::mutex mutex;
    int inner = 0;
    // Eight outer indices each run 100 inner rows, 800 in all. The mutex guards the sum because
    // outer ranges may run on different threads.
    ParallelFor(
        8,
        [&](int first, int last) {
            for (int i = first; i < last; ++i) {
                const auto outer = std::this_thread::get_id();
                ParallelRows(100, [&](int a, int b) {
                    EXPECT_EQ(std::this_thread::get_id(), outer);
                    std::lock_guard lock(mutex);
                    inner += b - a;
                });
            }
        },
        1);
    EXPECT_EQ(inner, 800);
}

// The Uniform draws on a and b keep the two generators in step.
TEST(Random, SameSeedSameSequenceAndInRange) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Below(10);
        ASSERT_EQ(x, b.Below(10));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 10);
        differs |= x != c.Below(10);
        const double u = a.Uniform();
        b.Uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    EXPECT_TRUE(differs);
    // Below with 0 or a negative bound returns 0.
    EXPECT_EQ(a.Below(0), 0);
    EXPECT_EQ(a.Below(-5), 0);
}

} // namespace
} // namespace ornell
