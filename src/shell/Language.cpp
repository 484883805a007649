/*
 * Chooses the language from the locale's interface id and an "english.txt" marker, then finds the
 * language file or the built-in Chinese table. It decodes it and overwrites the table's texts key
 * by key. Decoding finishes before any text is touched, so a load that throws leaves the table as
 * it was. The loaded path is kept behind gPathMutex so that languageFilePath can read it from any
 * thread.
 */
#include "shell/Language.h"

#include "common/Folders.h"
#include "common/Log.h"
#include "raster/Resources.h"
#include "shell/LanguageFile.h"
#include "shell/LocaleIds.h"
#include "shell/Utf16.h"

#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace ornell {

namespace {

// The largest language file read; the built-in table is far smaller.
constexpr std::uint64_t kMaxLanguageFileBytes = 16u << 20;

constexpr const char* kBuiltinChinese = "ZEP_CHINESE";

std::mutex gPathMutex;
std::string gLanguageFilePath;

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::string chooseLanguage(std::uint16_t userInterfaceLangId, bool englishForced) {
    // For 0x0804, primary is 0x0804 & 0x3FF = 4 and sub is 0x0804 >> 10 = 2, which gives
    // "chinese".
    const int primary = userInterfaceLangId & 0x3FF;
    const int sub = (userInterfaceLangId >> 10) & 0x3F;
    std::string choice = "english";
    switch (primary) {
    case 1:
        choice = "arabic";
        break;
    case 4:
        if (sub == 2)
            choice = "chinese";
        else if (sub == 1 || sub == 3 || sub == 4)
            choice.clear();
        break;
    case 7:
    case 9:
    case 17:
        choice.clear();
        break;
    case 10:
        choice = "spanish";
        break;
    case 12:
        choice = "french";
        break;
    case 14:
        choice = "hungarian";
        break;
    case 16:
        choice = "italian";
        break;
    case 18:
        choice = "korean";
        break;
    case 21:
        choice = "polish";
        break;
    case 22:
        choice = "portuguese";
        break;
    case 25:
        choice = "russian";
        break;
    default:
        break;
    }
    // A cleared choice ends as "english" here, just like any unlisted id. Choices are cleared for
    // sub-languages 1, 3 and 4 of primary 4 and for primaries 7, 9 and 17.
    if (choice.empty() || englishForced) choice = "english";
    return choice;
}

LanguagePlaces defaultLanguagePlaces() {
    return {ExecutableFolder(), UserConfigFolder(), userInterfaceLangId()};
}

bool readOneKey(const IniText& ini, const TextKeyInfo& key, TextTable& texts) {
    const std::u16string name(key.name, key.name + std::char_traits<char>::length(key.name));
    // "*" marks a missing key, so a value of exactly "*" in the file also counts as missing.
    std::u16string value = ini.readString(u"language", name, u"*");
    if (value == u"*") {
        LogLine(texts[key.key]);
        return false;
    }
    if (value.size() <= 1) return true;
    // Each later strip checks for emptiness because the value can shrink to nothing. "';" loses
    // the quote, leaving ";", and then the ";", leaving an empty text.
    if (value.front() == u'\'') value.erase(0, 1);
    if (!value.empty() && value.back() == u';') value.pop_back();
    if (!value.empty() && value.back() == u'\'') value.pop_back();
    texts[key.key] = utf16ToUtf8(value);
    return true;
}

bool loadLanguage(TextTable& texts, const LanguagePlaces& places, std::string path) {
    try {
        std::optional<std::span<const std::uint8_t>> builtin;
        if (path.empty()) {
            path = places.executableFolder + "language.qvllang";
            const bool englishForced =
                !places.configFolder.empty() && isFile(places.configFolder + "english.txt");
            if (chooseLanguage(places.userInterfaceLangId, englishForced) == "chinese") {
                builtin = FindResource(kBuiltinChinese, "bin");
                if (!builtin) throw std::runtime_error("the built-in Chinese table is missing");
                // This resource name is what languageFilePath reports for the built-in table.
                path = kBuiltinChinese;
            }
        }

        Bytes file;
        if (!builtin) {
            if (!isFile(path)) {
                std::vector<std::string> found;
                // If no "*.qvllang" is found, the load still answers true and the table stays
                // unchanged.
                if (!FindFiles(places.executableFolder, "*.qvllang", found)) return true;
                path = found.front();
            }
            // The limit passed is 16u << 20 bytes, 16 MiB. An empty result throws.
            auto bytes = ReadFileBytes(path, kMaxLanguageFileBytes);
            if (!bytes) throw std::runtime_error("cannot read " + path);
            file = std::move(*bytes);
        }

        const IniText ini(decodeLanguageFile(builtin ? *builtin : file));
        {
            // The path is recorded before any key is read, whether or not the keys are found.
            std::lock_guard lock(gPathMutex);
            gLanguageFilePath = path;
        }
        // The answers of readOneKey are not checked: missing keys are only logged, and the load
        // still answers true.
        for (const TextKeyInfo& key : textKeys()) readOneKey(ini, key, texts);
        return true;
    } catch (const std::exception& e) {
        // Every failure above, from a missing resource to a damaged file, ends here as one log
        // line and false.
        LogLine(std::string("LoadLanguage:") + e.what());
        return false;
    }
}

bool loadLanguage() {
    return loadLanguage(languageTexts(), defaultLanguagePlaces());
}

std::string languageFilePath() {
    std::lock_guard lock(gPathMutex);
    return gLanguageFilePath;
}

} // namespace ornell
