/*
 * Reads the boot-time clock, which keeps counting through suspend, and gives milliseconds.
 */
#include "common/TickCount.h"

#include <ctime>

namespace ornell {

std::int64_t TickCount() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace ornell
