/*
 * Tests the settings block. It covers how the unique id is derived, the GUID text, and that only a
 * file of exactly 2000 bytes is loaded, with a fresh id otherwise. It also checks the settings
 * path under XDG_CONFIG_HOME. LogCapture shows which failures are logged and which are not.
 */
#include "shell/Settings.h"

#include "common/Files.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <QRegularExpression>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::LogCapture;
using test::TempDir;

bool matches(const std::string& text, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
        .match(QString::fromStdString(text))
        .hasMatch();
}

bool isFreshId(const SettingsBlock& block) {
    // A fresh block holds a 32-digit lowercase hex id in its id field and a zero in every other
    // byte.
    if (!matches(uniqueIdOf(block), "[0-9a-f]{32}")) return false;
    for (std::size_t i = 0; i < block.size(); ++i)
        if ((i < kUniqueIdOffset || i >= kUniqueIdOffset + kUniqueIdLength) && block[i] != 0)
            return false;
    return true;
}

TEST(Settings, UniqueIdIsTheMd5OfLanguageVersionAndGuid) {
    const std::string guid = "{0F8FAD5B-D9CB-469F-A165-70867728950E}";
    EXPECT_EQ(makeUniqueId(0x0409, 20, guid), "9f4cdf85ac3c15e92b1d6ebf5543cda8");
    EXPECT_EQ(makeUniqueId(0x0804, 20, guid), "0db0efd39ed86e11b1e1c0bfa1c7b90f");
}

TEST(Settings, GuidTextIsFreshAndInRegistryForm) {
    const std::string a = newGuidText(), b = newGuidText();
    EXPECT_TRUE(matches(a, "\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}"))
        << a;
    EXPECT_NE(a, b);
}

TEST(Settings, OnlyAFileOfExactly2000BytesIsRead) {
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1999}, std::size_t{2000}, std::size_t{2001}}) {
        TempDir dir;
        Bytes stored(size, 0x41);
        if (size >= 209) {
            const std::string id = "0123456789abcdef0123456789abcdef";
            std::copy(id.begin(), id.end(), stored.begin() + kUniqueIdOffset);
            // The zero byte after the 32 id characters ends the id, so uniqueIdOf reads exactly
            // them from an otherwise filled block.
            stored[kUniqueIdOffset + kUniqueIdLength] = 0;
        }
        WriteFileAtomically(dir / "Information", stored);
        SettingsBlock block;
        LogCapture log;
        const bool read = loadSettingsFrom(dir / "Information", block);
        EXPECT_EQ(read, size == 2000) << size;
        if (read) {
            EXPECT_TRUE(std::equal(block.begin(), block.end(), stored.begin()));
            EXPECT_EQ(uniqueIdOf(block), "0123456789abcdef0123456789abcdef");
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_TRUE(isFreshId(block)) << size;
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].rfind("Get Param:", 0), 0u) << log.lines()[0];
        }
    }
}

TEST(Settings, WithoutTheFileEachLoadMakesANewId) {
    TempDir dir;
    SettingsBlock first, second;
    LogCapture log;
    EXPECT_FALSE(loadSettingsFrom(dir / "Information", first));
    // Both loads read the same missing path yet must give different ids, so the id is generated
    // per load and not derived from the file.
    EXPECT_FALSE(loadSettingsFrom(dir / "Information", second));
    EXPECT_TRUE(isFreshId(first));
    EXPECT_NE(uniqueIdOf(first), uniqueIdOf(second));
    EXPECT_TRUE(log.lines().empty()) << "a missing file is no error";
}

TEST(Settings, UniqueIdStopsAtItsEnd) {
    SettingsBlock block{};
    block.fill('7');
    // uniqueIdOf reads at most kUniqueIdLength characters from kUniqueIdOffset and stops early at
    // a zero byte, here after five.
    EXPECT_EQ(uniqueIdOf(block), std::string(32, '7')) << "never more than 32 characters";
    block[kUniqueIdOffset + 5] = 0;
    EXPECT_EQ(uniqueIdOf(block), "77777");
}

TEST(Settings, ProcessBlockComesFromTheUserConfigFolder) {
    TempDir config;
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    // settingsFilePath follows XDG_CONFIG_HOME, so the process-wide loadSettings reads the block
    // written below.
    EXPECT_EQ(settingsFilePath(), config / "QuorvelOrnellPhoto/Information");
    // A zeroed block except for the id, so the zero after it ends the id.
    Bytes stored(kSettingsBlockSize, 0);
    const std::string id = "fedcba9876543210fedcba9876543210";
    std::copy(id.begin(), id.end(), stored.begin() + kUniqueIdOffset);
    std::filesystem::create_directories(config / "QuorvelOrnellPhoto");
    WriteFileAtomically(settingsFilePath(), stored);
    EXPECT_TRUE(loadSettings());
    EXPECT_EQ(uniqueId(), id);
    unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace ornell
