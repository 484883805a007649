#pragma once

namespace ornell {

// Answers `--help` or `--version` as the first parameter on standard output, before any
// window, settings or display is touched, so that scripts and the manual page generator
// can ask without a desktop. True when the process should end there.
bool answerInformationSwitch(int argc, const char* const* argv);

} // namespace ornell
