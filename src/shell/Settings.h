#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ornell {

// The settings block: 2,000 bytes kept per user in the file "Information" of the user's
// config folder, read at start-up and before each usage report, never written. Of its
// bytes only the unique id (bytes 176 to 207, lowercase hexadecimal, 0 at byte 208) means
// anything to this program.
inline constexpr std::size_t kSettingsBlockSize = 2000;
inline constexpr std::size_t kUniqueIdOffset = 176;
inline constexpr std::size_t kUniqueIdLength = 32;
using SettingsBlock = std::array<std::uint8_t, kSettingsBlockSize>;

// The id made for a system without stored settings: the MD5 digest, in lowercase hex, of
// the decimal language id, the decimal version code and the GUID text ("{...}" uppercase).
std::string makeUniqueId(std::uint16_t langId, int versionCode, std::string_view guid);

// A fresh GUID in its registry form, such as "{0F8FAD5B-D9CB-469F-A165-70867728950E}".
std::string newGuidText();

// Fills `block` from `path` when that file holds exactly 2,000 bytes (answer true);
// otherwise zeroes it and writes a freshly made unique id (answer false). A file of another
// size or one that cannot be read is logged as "Get Param:" and the reason.
bool loadSettingsFrom(const std::string& path, SettingsBlock& block);

// The unique id held in `block`: its text up to the terminating 0, at most 32 characters.
std::string uniqueIdOf(const SettingsBlock& block);

// The per-user settings file.
std::string settingsFilePath();

// Loads the process-wide block from SettingsFilePath(); safe from any thread.
bool loadSettings();
// The unique id in the process-wide block now.
std::string uniqueId();

} // namespace ornell
