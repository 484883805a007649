#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ornell {

// The collage's content folders under the per-user data folder ("Patterns", "Frames",
// "Backgrounds"), filled from zip archives on first use.

// A content folder counts as present when it holds more than three files (searched
// through its subfolders).
bool IsContentPresent(const std::string& dataFolder, const std::string& folderName);

// Unpacks the archive's members whose names contain `folderName` into the data folder
// (member "Patterns/Pattern0001.ppdf" becomes dataFolder + that name), skipping the first
// member (the archive's top folder), files that exist already, and members of
// `minimumBytes` or less. A member whose name would lead outside the data folder is never
// written. False when anything was refused or failed (each is logged); the other members
// are still unpacked.
bool UnpackContent(const std::string& dataFolder, const std::string& folderName,
                   std::span<const std::uint8_t> archive, std::uint64_t minimumBytes);

// Makes a built-in content folder present: true when it already was, otherwise unpacks
// the program's archive resource `resourceName` (type "bin") and answers as UnpackContent.
bool PrepareBuiltinContent(const std::string& dataFolder, const std::string& folderName,
                           const char* resourceName);

} // namespace ornell
