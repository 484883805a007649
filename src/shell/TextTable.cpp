#include "shell/TextTable.h"

namespace ornell {

namespace {

constexpr TTextKeyInfo kKeys[] = {
#define ORNELL_TEXT_KEY_INFO(key, english) {TTextKey::key, #key, english},
    ORNELL_TEXT_KEYS(ORNELL_TEXT_KEY_INFO)
#undef ORNELL_TEXT_KEY_INFO
};

} // namespace

std::span<const TTextKeyInfo, kTextKeyCount> TextKeys() {
    return kKeys;
}

TTextTable::TTextTable() {
    for (const TTextKeyInfo& info : kKeys) m_texts[Index(info.key)] = info.english;
}

TTextTable& LanguageTexts() {
    static TTextTable texts;
    return texts;
}

} // namespace ornell
