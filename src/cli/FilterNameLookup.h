#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ornell::cli {

// The name among `names` that `name` means: itself when it is one of them, else the one name
// it matches without regard to letter case. UsageError when it matches several (naming them)
// or none (naming the closest).
std::string ResolveName(const std::string& name, std::span<const std::string_view> names,
                        const std::string& what);

// ResolveName over the filter catalogue.
std::string ResolveFilterName(const std::string& name);

} // namespace ornell::cli
