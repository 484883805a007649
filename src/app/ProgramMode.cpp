/*
 * Recognises the command-line switches that choose the program's mode: the collage switch in
 * several spellings, and --capture.
 */
#include "app/ProgramMode.h"
#include "common/Text.h"

namespace ornell {

bool isPhotoJoinSwitch(std::string_view parameter) {
    constexpr std::string_view kSwitch = "photojoin";
    // The length is checked first: one prefix character plus "photojoin", so "-PhotoJoin" has 10
    // characters.
    if (parameter.size() != kSwitch.size() + 1) return false;
    if (parameter[0] != '-' && parameter[0] != '/' && parameter[0] != '\\') return false;
    return SameTextIgnoringCase(parameter.substr(1), kSwitch);
}

bool hasPhotoJoinSwitch(int argc, const char* const* argv) {
    // Starts at 1, so the program's own path is never taken as the switch.
    for (int i = 1; i < argc; ++i)
        if (isPhotoJoinSwitch(argv[i])) return true;
    return false;
}

bool hasCaptureSwitch(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--capture") return true;
    return false;
}

} // namespace ornell
