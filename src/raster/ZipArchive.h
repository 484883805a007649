#pragma once

#include "common/Deflate.h"
#include "common/Files.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ornell {

// Members larger than this are not extracted, and neither are members that declare more
// than their compressed bytes can inflate to.
inline constexpr std::uint64_t kMaxZipMemberBytes = std::uint64_t{512} << 20;

// Reading zip archives held in memory. Every read is bounded: a damaged archive, a member
// that claims more bytes than it yields, or one above kMaxZipMemberBytes gives false.

// Extracts the member named `memberName` ("\" read as "/", letter case ignored) into `out`.
// `out` is only changed on success.
bool ExtractZipMember(std::span<const std::uint8_t> archive, std::string_view memberName,
                      Bytes& out, std::string* error = nullptr);

// The names of all members in archive order (folders end in "/"), or nothing when the
// archive cannot be read.
std::vector<std::string> ListZipMembers(std::span<const std::uint8_t> archive);

} // namespace ornell
