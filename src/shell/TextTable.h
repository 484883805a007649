#pragma once

#include "shell/TextKeys.h"

#include <array>
#include <span>
#include <string>

namespace ornell {

// One value per shown text, named as in the language files.
enum class TextKey : int {
#define ORNELL_TEXT_KEY_NAME(key, english) key,
    ORNELL_TEXT_KEYS(ORNELL_TEXT_KEY_NAME)
#undef ORNELL_TEXT_KEY_NAME
};

#define ORNELL_TEXT_KEY_ONE(key, english) +1
inline constexpr std::size_t kTextKeyCount = 0 ORNELL_TEXT_KEYS(ORNELL_TEXT_KEY_ONE);
#undef ORNELL_TEXT_KEY_ONE

struct TextKeyInfo {
    TextKey key;
    const char* name;
    const char* english;
};

// Every key with its English text, in loader order.
std::span<const TextKeyInfo, kTextKeyCount> textKeys();

// The texts of the interface, stored as UTF-8; each starts as its English text.
class TextTable {
public:
    TextTable();

    const std::string& operator[](TextKey key) const { return m_texts[index(key)]; }
    std::string& operator[](TextKey key) { return m_texts[index(key)]; }

private:
    static std::size_t index(TextKey key) { return static_cast<std::size_t>(key); }
    std::array<std::string, kTextKeyCount> m_texts;
};

// The table the windows read. Start-up fills it from the language file before the first
// window exists; afterwards it is only read.
TextTable& languageTexts();

} // namespace ornell
