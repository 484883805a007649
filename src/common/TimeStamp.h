#pragma once

#include <ctime>
#include <string>

namespace ornell {

// Local date and time as "Y-M-D-h-m-s", each number without leading zeros
// (6:05:09 on 12 December 2026 is "2026-12-12-6-5-9"). Used in file names.
std::string TimeStamp();
std::string TimeStamp(const std::tm& local);

} // namespace ornell
