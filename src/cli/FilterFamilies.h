#pragma once

#include <string_view>

namespace ornell::cli {

// The family of a catalogue filter ("curve preset", "tone and glow", "gradient layer",
// "texture and artistic", "sun, sky and night", or "original" for "Original Image"); empty
// for a name outside the catalogue.
std::string_view FilterFamily(std::string_view name);

} // namespace ornell::cli
