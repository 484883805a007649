#pragma once

#include <cstdint>
#include <string_view>

namespace ornell {

// The program speaks of languages by their Windows language ids (LANGID): primary language
// in the low 10 bits, sub-language above them. These are the ids of the user's locale.

// The id of a POSIX locale name such as "zh_CN.UTF-8" or "de_DE@euro". Languages outside
// the table (and "C", "POSIX" or an empty name) count as US English, 0x0409.
std::uint16_t langIdFromLocale(std::string_view locale);

// The first of the locale variables that is set decides, as for any POSIX program.
std::uint16_t systemDefaultLangId(); // LC_ALL, else LANG
std::uint16_t userInterfaceLangId(); // LC_ALL, else LC_MESSAGES, else LANG

// The Windows release code the usage report and the unique id carry; this system is none
// of the releases the codes name, which is code 20.
inline constexpr int kWindowsVersionCode = 20;

} // namespace ornell
