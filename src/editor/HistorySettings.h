#pragma once

#include <cstdint>
#include <string>

namespace ornell {

// Where the editors keep their histories: a folder in the user's cache, which lives on disk
// (unlike a temporary folder that may live in memory) and outlives a crash, so that a picture
// can be recovered. Ends in "/".
std::string defaultHistoryRoot();

// How many bytes one history may use: ORNELL_HISTORY_LIMIT_MB from the environment as a positive
// whole number of MiB; 2 GiB when it is unset, empty or anything else.
std::uint64_t historyLimitBytes();

} // namespace ornell
