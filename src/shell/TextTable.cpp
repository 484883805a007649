/*
 * Expands the text-key list into a constant table of key, name and English text. Each TextTable
 * starts with those English texts, indexed by the key's enum value.
 */
#include "shell/TextTable.h"

namespace ornell {

namespace {

constexpr TextKeyInfo kKeys[] = {
#define ORNELL_TEXT_KEY_INFO(key, english) {TextKey::key, #key, english},
    ORNELL_TEXT_KEYS(ORNELL_TEXT_KEY_INFO)
#undef ORNELL_TEXT_KEY_INFO
};

} // namespace

std::span<const TextKeyInfo, kTextKeyCount> textKeys() {
    return kKeys;
}

TextTable::TextTable() {
    for (const TextKeyInfo& info : kKeys) m_texts[index(info.key)] = info.english;
}

TextTable& languageTexts() {
    static TextTable texts;
    return texts;
}

} // namespace ornell
