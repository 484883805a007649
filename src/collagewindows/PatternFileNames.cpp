/*
 * Derives pattern file names: the saved name is forced to the ".ppdf" extension, and the proposed
 * name is a time stamp with it.
 */
#include "collagewindows/PatternFileNames.h"

#include "common/Text.h"
#include "common/TimeStamp.h"

#include <filesystem>

namespace ornell {

std::string PatternSaveName(const std::string& chosen) {
    std::filesystem::path path(chosen);
    // Example: "leaf.PPDF" stays as it is; "leaf.png" becomes "leaf.ppdf".
    if (AsciiLower(path.extension().string()) == kPatternExtension) return chosen;
    return path.replace_extension(kPatternExtension).string();
}

std::string ProposedPatternName() {
    return TimeStamp() + kPatternExtension;
}

} // namespace ornell
