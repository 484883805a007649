#pragma once

#include "common/Files.h"

#include <string>
#include <utility>
#include <vector>

namespace ornell::test {

// A zip archive of stored (uncompressed) members with exactly the names given, however
// hostile: for archives a download could bring.
Bytes CraftedZip(const std::vector<std::pair<std::string, std::string>>& members);

} // namespace ornell::test
