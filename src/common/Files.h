#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ornell {

using Bytes = std::vector<std::uint8_t>;

// Size in bytes of a regular file, or -1 for a folder, a missing path or any error
// (errors are logged).
std::int64_t FileSize(const std::string& path);

// Appends to `found` the files below `folder` whose names match `mask` (a shell pattern such
// as "*.png", compared without regard to letter case): first the folder's own files, then
// depth first each subfolder whose name does not start with ".", both in name order.
// Symbolic links to folders are followed once; a folder already visited is not entered
// again, so link loops end. True when `found` holds at least one path.
bool FindFiles(const std::string& folder, const std::string& mask, std::vector<std::string>& found);

// Whole contents of a file, or nothing when it cannot be read or is larger than maxBytes.
std::optional<Bytes> ReadFileBytes(const std::string& path, std::uint64_t maxBytes);

// Writes `data` to a new file beside `path` and renames it over `path`, so that readers see
// either the old file or the whole new one, also after a crash or a power cut (the data and
// then the folder are flushed to the disk), and a failure leaves no half-written file. The
// new file is a hidden "." + name + ".part-…" while it is written; the parts a killed
// writer left behind go with the next write of the same name. A file that is replaced keeps
// its permissions. Throws std::system_error naming the path when anything fails.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> data);

} // namespace ornell
