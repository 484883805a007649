#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ornell {

// Writing files named by outside data (the members of a downloaded archive) into a folder
// without ever writing anywhere else.

// Whether `name` is a plain relative path: "/"-separated parts that are neither empty, "."
// nor "..", with no backslash, no drive ("C:") and no leading "/".
bool IsPlainRelativeName(std::string_view name);

enum class FolderWrite {
    Written,
    AlreadyThere, // something of that name exists and was left alone
    Refused,      // the name is not plain, or a part of its path is not a real folder
    Failed,       // the system refused the write
};

// Writes `data` as folder + name, making the missing folders on the way. Every part of the
// path is opened without following symbolic links, so a link planted inside the folder
// cannot lead the write out of it; the file appears whole or not at all and never replaces
// anything. `folder` itself is trusted.
FolderWrite WriteInsideFolder(const std::string& folder, std::string_view name,
                              std::span<const std::uint8_t> data);

} // namespace ornell
