#pragma once

#include <string>

namespace ornell {

// The names of the pattern files the designer saves.

inline constexpr const char* kPatternExtension = ".ppdf";
// The file dialogs' filter for pattern files.
inline constexpr const char* kPatternFileFilter = "Quorvel Pattern File (*.ppdf)";

// The name a pattern is written under: ".ppdf" is appended to a name without an extension
// and replaces any other one; an extension that is ".ppdf" in any letter case stays.
std::string PatternSaveName(const std::string& chosen);

// The name the save dialog proposes: the local time stamp + ".ppdf".
std::string ProposedPatternName();

} // namespace ornell
