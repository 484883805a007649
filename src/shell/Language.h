#pragma once

#include "shell/IniText.h"
#include "shell/TextTable.h"

#include <cstdint>
#include <string>

namespace ornell {

// The language chosen for a user-interface language id: "english", "arabic", "chinese",
// "spanish", "french", "hungarian", "italian", "korean", "polish", "portuguese" or
// "russian". Only Simplified Chinese (sub-language 2) gives "chinese"; `englishForced`
// gives "english" whatever the id.
std::string chooseLanguage(std::uint16_t userInterfaceLangId, bool englishForced);

// Where the loader looks.
struct LanguagePlaces {
    std::string executableFolder;        // holds "language.qvllang" or a "*.qvllang" below
    std::string configFolder;            // "english.txt" here forces English
    std::uint16_t userInterfaceLangId{}; // Simplified Chinese takes the built-in table
};

// The places of this process: the executable's folder, the user's config folder, the
// locale's interface language.
LanguagePlaces defaultLanguagePlaces();

// Reads one text from the "language" section. A missing key logs the text it keeps and
// answers false. A value of 0 or 1 character keeps the text too; otherwise the value,
// without a leading quote and a trailing ";" and then a trailing quote ('OK'; is OK),
// becomes the text.
bool readOneKey(const IniText& ini, const TextKeyInfo& key, TextTable& texts);

// Overwrites `texts` from a language file: `path` when given, else "language.qvllang" in
// the executable folder, or the built-in Simplified Chinese table when that is the chosen
// language. When the file is missing, the first "*.qvllang" found below the executable
// folder is used instead; when there is none, nothing changes. False (after the log line
// "LoadLanguage:" + why) when the file could not be read; texts keep their English then.
bool loadLanguage(TextTable& texts, const LanguagePlaces& places, std::string path = {});

// The process-wide load of start-up, into LanguageTexts().
bool loadLanguage();

// The language file the process loaded ("ZEP_CHINESE" for the built-in table), or empty.
std::string languageFilePath();

} // namespace ornell
