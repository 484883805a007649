/*
 * Compares TickCount with the system uptime read from /proc/uptime, allowing five seconds either
 * way, then checks that it advances by at least the 20 ms slept.
 */
#include "common/TickCount.h"

#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace ornell {
namespace {

TEST(TickCount, CountsMillisecondsSinceTheSystemStarted) {
    double uptimeSeconds = 0;
    std::ifstream("/proc/uptime") >> uptimeSeconds;
    const std::int64_t first = TickCount();
    EXPECT_NEAR(static_cast<double>(first), uptimeSeconds * 1000, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(TickCount() - first, 20);
}

} // namespace
} // namespace ornell
