#pragma once

#include <cstdint>

namespace ornell {

// Milliseconds since the system started (time spent suspended included). Used where the
// program must know how long the machine has been up, and for unique file names.
std::int64_t TickCount();

} // namespace ornell
