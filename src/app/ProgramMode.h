#pragma once

#include <string_view>

namespace ornell {

// The collage mode is chosen by the switch PhotoJoin: "-", "/" or "\" followed by
// "PhotoJoin" in any letter case.
bool isPhotoJoinSwitch(std::string_view parameter);

// True when one of the parameters after the program's own path is the switch.
bool hasPhotoJoinSwitch(int argc, const char* const* argv);

// True when one of the parameters is --capture: the program only captures the screen.
bool hasCaptureSwitch(int argc, const char* const* argv);

} // namespace ornell
