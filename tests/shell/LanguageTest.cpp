/*
 * Tests how the interface language is chosen and loaded. chooseLanguage maps a Windows language id
 * to a language name, langIdFromLocale and the environment functions derive that id from POSIX
 * locale variables, and loadLanguage fills a TextTable from a language file. The fixture gives
 * each test its own executable and config folders and captures the log. The tests place files
 * beside the executable, below it or in config, then check which file was used, which texts
 * changed and how many missing keys were logged.
 */
#include "shell/Language.h"

#include "common/Files.h"
#include "shell/LocaleIds.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <zlib.h>

namespace ornell {
namespace {

using test::LogCapture;
using test::TempDir;

// A German language file from the test fixtures, which the tests that need it copy into place.
const std::string kGermanFile = std::string(ORNELL_LANGUAGE_FIXTURES) + "german.qvllang";
constexpr std::uint16_t kGerman = 0x0407;
constexpr std::uint16_t kSimplifiedChinese = 0x0804;

// An executable folder and a config folder of our own, a fresh table and the log.
class LoadLanguageTest : public testing::Test {
protected:
    // Loads into texts using the temporary folders and the given language id. A non-empty path
    // names the file to load directly.
    bool load(std::uint16_t langId, const std::string& path = {}) {
        return loadLanguage(texts, {exe.Path(), config.Path(), langId}, path);
    }
    TempDir exe, config;
    TextTable texts;
    LogCapture log;
};

void copy(const std::string& from, const std::string& to) {
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::copy_file(from, to);
}

// True when every key in the table still holds its English text.
bool allEnglish(const TextTable& texts) {
    return std::all_of(textKeys().begin(), textKeys().end(),
                       [&](const TextKeyInfo& key) { return texts[key.key] == key.english; });
}

TEST(ChooseLanguage, MapsTheInterfaceLanguage) {
    // Ids without a language of their own, such as the German id 0x0407, give english. With forced
    // set to true, every id gives english.
    const std::tuple<std::uint16_t, bool, const char*> cases[] = {
        {0x0804, false, "chinese"},    {0x0404, false, "english"}, {0x0C04, false, "english"},
        {0x1004, false, "english"},    {0x1404, false, "english"}, {0x0407, false, "english"},
        {0x0409, false, "english"},    {0x0411, false, "english"}, {0x0401, false, "arabic"},
        {0x0C0A, false, "spanish"},    {0x040C, false, "french"},  {0x040E, false, "hungarian"},
        {0x0410, false, "italian"},    {0x0412, false, "korean"},  {0x0415, false, "polish"},
        {0x0416, false, "portuguese"}, {0x0419, false, "russian"}, {0x0413, false, "english"},
        {0x0804, true, "english"},     {0x0C0A, true, "english"},
    };
    for (const auto& [id, forced, expected] : cases)
        EXPECT_EQ(chooseLanguage(id, forced), expected) << std::hex << id << " forced " << forced;
}

TEST(LocaleIds, LocaleNamesGiveWindowsLanguageIds) {
    // The codeset and any @modifier are ignored. The region matters for some languages, as en_GB
    // against en_US shows, but not for others, as de_AT giving the German id shows. C, POSIX, the
    // empty name and unlisted languages give 0x0409.
    const std::pair<const char*, std::uint16_t> cases[] = {
        {"zh_CN.UTF-8", 0x0804},  {"zh_TW.UTF-8", 0x0404}, {"zh_HK", 0x0C04},
        {"zh_SG.GBK", 0x1004},    {"zh", 0x0804},          {"de_DE@euro", 0x0407},
        {"de_AT.UTF-8", 0x0407},  {"en_GB.UTF-8", 0x0809}, {"en_US", 0x0409},
        {"pt_BR.UTF-8", 0x0416},  {"pt_PT", 0x0816},       {"ja_JP.eucJP", 0x0411},
        {"ru_RU.KOI8-R", 0x0419}, {"nl_NL.UTF-8", 0x0409}, {"C", 0x0409},
        {"C.UTF-8", 0x0409},      {"POSIX", 0x0409},       {"", 0x0409},
    };
    for (const auto& [locale, id] : cases) EXPECT_EQ(langIdFromLocale(locale), id) << locale;
}

TEST(LocaleIds, LcAllThenTheCategoryThenLang) {
    // Saves each variable so that the environment can be restored at the end. A variable that was
    // unset is restored as unset.
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto all = saved("LC_ALL"), messages = saved("LC_MESSAGES"), lang = saved("LANG");
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
    unsetenv("LC_ALL");
    // Without LC_ALL, the interface id follows LC_MESSAGES and the system id follows LANG. Once
    // LC_ALL is set, it decides both.
    EXPECT_EQ(userInterfaceLangId(), 0x0804);
    EXPECT_EQ(systemDefaultLangId(), 0x0407);
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(userInterfaceLangId(), 0x040C);
    EXPECT_EQ(systemDefaultLangId(), 0x040C);
    for (const auto& [name, value] :
         {std::pair{"LC_ALL", all}, std::pair{"LC_MESSAGES", messages}, std::pair{"LANG", lang}})
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

TEST_F(LoadLanguageTest, FileBesideTheExecutableReplacesTheTexts) {
    // A language.qvllang beside the executable is taken first, and languageFilePath then reports
    // that file.
    copy(kGermanFile, exe / "language.qvllang");
    ASSERT_TRUE(load(kGerman));
    EXPECT_EQ(languageFilePath(), exe / "language.qvllang");

    const std::pair<TextKey, const char*> expected[] = {
        {TextKey::BTN_CANCEL, "Abbrechen"},   // 'value';
        {TextKey::BTN_SAVE, "Speichern"},     // value; and only the first line of a key
        {TextKey::BTN_EDIT, "Bearbeiten"},    // as it stands
        {TextKey::BTN_RESET, "Zurücksetzen"}, // 'value'
        {TextKey::BTN_OK, "Gut"},             // key in lowercase
        {TextKey::STR_WARN, "Achtung"},       // blanks around
        {TextKey::STR_SIZE, "Größe"},
        {TextKey::BTN_HELP, "Help"}, // one character keeps the English text
        {TextKey::BTN_QUIT, "Exit"}, // so does an empty value
        {TextKey::BTN_ADD, "Add"},   // only in another section
        {TextKey::STR_HINT, "Tips"}, // missing
    };
    for (const auto& [key, text] : expected)
        EXPECT_EQ(texts[key], text) << textKeys()[static_cast<int>(key)].name;

    // Each key missing from the file is one log line holding the text it keeps.
    const auto lines = log.lines();
    // The log has one line per key, less ten. BTN_HELP, present in the file with only one
    // character, is not logged, while BTN_ADD, found only in another section, is logged.
    EXPECT_EQ(lines.size(), kTextKeyCount - 10);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Add"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Tips"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Help"), 0);
}

TEST_F(LoadLanguageTest, SimplifiedChineseTakesTheBuiltInTable) {
    copy(kGermanFile, exe / "language.qvllang");
    ASSERT_TRUE(load(kSimplifiedChinese));
    // For Simplified Chinese, the built-in table wins even with the German file in place, and
    // languageFilePath reports ZEP_CHINESE instead of a path.
    EXPECT_EQ(texts[TextKey::STR_QUERY], "询问");
    EXPECT_EQ(texts[TextKey::BTN_OK], "确定");
    EXPECT_NE(texts[TextKey::STR_RESIZE_HINT].find("%s"), std::string::npos);
    EXPECT_EQ(languageFilePath(), "ZEP_CHINESE");
    EXPECT_TRUE(log.lines().empty()) << "the built-in table holds every shown text";
}

TEST_F(LoadLanguageTest, EnglishTxtForcesTheChoice) {
    copy(kGermanFile, exe / "language.qvllang");
    // An english.txt in the config folder, even an empty one, overrides the Chinese choice, so the
    // file beside the executable is loaded.
    test::WriteText(config / "english.txt", "");
    ASSERT_TRUE(load(kSimplifiedChinese));
    EXPECT_EQ(texts[TextKey::STR_QUERY], "Frage") << "the file beside the program, not Chinese";
}

TEST_F(LoadLanguageTest, WithoutTheFileTheFirstOneBelowIsUsed) {
    // With no file beside the executable, the file in the languages folder is used. The upper-case
    // extension still matches, and readme.txt is passed over.
    copy(kGermanFile, exe / "languages/de/deutsch.QVLLANG");
    test::WriteText(exe / "languages/readme.txt", "not a language file");
    ASSERT_TRUE(load(kGerman));
    EXPECT_EQ(texts[TextKey::STR_QUERY], "Frage");
    EXPECT_EQ(languageFilePath(), exe / "languages/de/deutsch.QVLLANG");
}

TEST_F(LoadLanguageTest, GivenPathIsUsed) {
    // A given path is used even where the id would otherwise choose the built-in Chinese table.
    ASSERT_TRUE(load(kSimplifiedChinese, kGermanFile));
    EXPECT_EQ(texts[TextKey::STR_QUERY], "Frage");
}

TEST_F(LoadLanguageTest, NoFileAnywhereKeepsEnglish) {
    // Having no file at all is not a failure: load returns true, the table stays English and
    // nothing is logged.
    EXPECT_TRUE(load(kGerman));
    EXPECT_TRUE(allEnglish(texts));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LoadLanguageTest, LengthZeroLoadsNothing) {
    // The stream holds four zero bytes, which is a length N of 0 with no text. The assertion
    // confirms that the 16-byte buffer held it.
    Bytes zero(16);
    uLongf size = zero.size();
    const std::uint8_t plain[4] = {0, 0, 0, 0};
    ASSERT_EQ(compress2(zero.data(), &size, plain, 4, 9), Z_OK);
    zero.resize(size);
    WriteFileAtomically(exe / "language.qvllang", zero);
    // The load succeeds with nothing read, so every key is logged as missing.
    EXPECT_TRUE(load(kGerman));
    EXPECT_TRUE(allEnglish(texts));
    EXPECT_EQ(log.lines().size(), kTextKeyCount) << "every key is missing";
}

TEST_F(LoadLanguageTest, DamagedFileLeavesEnglishAndSaysWhy) {
    test::WriteText(exe / "language.qvllang", "this is no zlib stream");
    // A file that is not zlib makes load return false, keeps English, and logs exactly one line
    // starting with "LoadLanguage:".
    EXPECT_FALSE(load(kGerman));
    EXPECT_TRUE(allEnglish(texts));
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("LoadLanguage:", 0), 0u) << lines[0];
}

} // namespace
} // namespace ornell
