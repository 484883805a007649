#pragma once

#include "common/Files.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ornell {

// A language file is one zlib stream. Inflated, it holds N (unsigned 32-bit, little-endian)
// and then N bytes: an INI text in UTF-16LE that starts with the byte-order mark FF FE.

// Largest N a language file may declare; a full table is a few hundred kilobytes.
inline constexpr std::uint32_t kMaxLanguageTextBytes = 16u << 20;

// The INI text of a language file, without its byte-order mark. Only the first N + 4
// inflated bytes are ever produced. A text without the mark is read as UTF-8.
// Throws std::runtime_error with a message fit for the log when the file is damaged, N is
// too large (for the file's compressed bytes too) or the stream ends before N bytes.
std::u16string decodeLanguageFile(std::span<const std::uint8_t> file);

// A language file holding `text` (the byte-order mark is added).
Bytes encodeLanguageFile(std::u16string_view text);

} // namespace ornell
