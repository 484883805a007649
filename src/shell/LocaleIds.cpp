/*
 * Maps POSIX locale names to Windows language ids through a small table. The locale comes from the
 * environment variables, read in POSIX order.
 */
#include "shell/LocaleIds.h"

#include <cstdlib>
#include <string>

namespace ornell {

namespace {

struct LocaleId {
    std::string_view language;
    std::string_view territory; // empty: any other territory
    std::uint16_t id;
};

// Specific territories come before the language's general entry.
constexpr LocaleId kLocaleIds[] = {
    {"ar", "", 0x0401},   {"zh", "TW", 0x0404}, {"zh", "HK", 0x0C04}, {"zh", "SG", 0x1004},
    {"zh", "MO", 0x1404}, {"zh", "", 0x0804},   {"de", "", 0x0407},   {"en", "GB", 0x0809},
    {"en", "", 0x0409},   {"es", "", 0x0C0A},   {"fr", "", 0x040C},   {"hu", "", 0x040E},
    {"it", "", 0x0410},   {"ja", "", 0x0411},   {"ko", "", 0x0412},   {"pl", "", 0x0415},
    {"pt", "PT", 0x0816}, {"pt", "", 0x0416},   {"ru", "", 0x0419},
};

constexpr std::uint16_t kUsEnglish = 0x0409;

std::uint16_t fromVariables(const char* category) {
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        // A null category, as systemDefaultLangId passes, is skipped.
        if (!name) continue;
        // The first variable that is set and not empty decides, even when its locale is not in the
        // table; the later variables are not consulted then.
        if (const char* value = std::getenv(name); value && *value) return langIdFromLocale(value);
    }
    return kUsEnglish;
}

} // namespace

std::uint16_t langIdFromLocale(std::string_view locale) {
    // "zh_CN.UTF-8" becomes "zh_CN", with language "zh" and territory "CN". No "zh" entry names
    // CN, so the general entry gives 0x0804.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = locale.substr(0, locale.find('_'));
    const std::size_t underscore = locale.find('_');
    const std::string_view territory =
        underscore == std::string_view::npos ? std::string_view() : locale.substr(underscore + 1);
    for (const LocaleId& entry : kLocaleIds)
        if (entry.language == language && (entry.territory.empty() || entry.territory == territory))
            return entry.id;
    return kUsEnglish;
}

std::uint16_t systemDefaultLangId() {
    return fromVariables(nullptr);
}

std::uint16_t userInterfaceLangId() {
    return fromVariables("LC_MESSAGES");
}

} // namespace ornell
