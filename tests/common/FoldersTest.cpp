/*
 * Checks where the program keeps its files: the executable's folder, a private temporary folder,
 * per-user data and config folders taken from the XDG variables, and names for temporary files.
 * Every returned folder ends in '/', so callers can append file names directly. Tests that change
 * XDG_DATA_HOME, XDG_CONFIG_HOME or HOME put the old values back before any expectation runs, so a
 * failing check cannot carry the change into later tests.
 */
#include "common/Folders.h"

#include "TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ornell {
namespace {

using test::TempDir;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    // lstat describes a symbolic link itself rather than its target, so a link planted where a
    // folder should be is not taken for that folder.
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

TEST(Folders, ExecutableFolderHoldsThisProgram) {
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // common_tests is this test binary's own name, so the check holds only when the test runs from
    // its build folder.
    EXPECT_TRUE(std::filesystem::exists(folder + "common_tests"));
}

TEST(Folders, TemporaryFolderIsPrivate) {
    const std::string folder = TemporaryFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(S_ISDIR(ModeOf(folder)));
    // Only the owner may read, write or enter the folder.
    EXPECT_EQ(ModeOf(folder) & 0777, 0700u);
    EXPECT_EQ(TemporaryFolder(), folder) << "fixed for the life of the process";
}

TEST(Folders, PrivateFolderIsMadeOnceAndReused) {
    TempDir base;
    // The folder's name carries the current user's numeric id, so users who share a base folder
    // get different names.
    const std::string expected = base / ("ornell-" + std::to_string(getuid()) + "/");
    EXPECT_EQ(MakePrivateFolderUnder(base.Path()), expected);
    EXPECT_EQ(MakePrivateFolderUnder(base.Path()), expected);
}

// Another user could have prepared the well-known name; such a folder is never used.
TEST(Folders, PrivateFolderAvoidsAnUntrustedName) {
    for (const bool asLink : {false, true}) {
        TempDir base;
        const std::string name = base / ("ornell-" + std::to_string(getuid()));
        if (asLink) {
            std::filesystem::create_directories(base / "elsewhere");
            ASSERT_EQ(symlink((base / "elsewhere").c_str(), name.c_str()), 0);
        } else {
            // mkdir's mode is narrowed by the umask, so chmod is what makes the folder writable by
            // everyone.
            ASSERT_EQ(mkdir(name.c_str(), 0777), 0);
            ASSERT_EQ(chmod(name.c_str(), 0777), 0);
        }
        const std::string chosen = MakePrivateFolderUnder(base.Path());
        ASSERT_FALSE(chosen.empty());
        EXPECT_NE(chosen, name + "/");
        // The folder chosen instead starts with the refused name followed by '-', and is itself
        // private.
        EXPECT_EQ(chosen.rfind(name + "-", 0), 0u) << chosen;
        EXPECT_EQ(ModeOf(chosen) & 0777, 0700u);
    }
}

TEST(Folders, UserDataFolderIsCreatedUnderXdgDataHome) {
    TempDir home;
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    const std::string folder = UserDataFolder();
    // The variable is restored before the expectations so a failing check still leaves the
    // environment as it was.
    saved ? setenv("XDG_DATA_HOME", previous.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, home / "data/QuorvelOrnellPhoto/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(Folders, UserConfigFolderIsFoundButNotMade) {
    TempDir home;
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string previousConfig = savedConfig ? savedConfig : "";
    const std::string previousHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    const std::string fromXdg = UserConfigFolder();
    // A relative XDG_CONFIG_HOME is ignored, so the second call falls back to HOME/.config.
    setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    setenv("HOME", home.Path().c_str(), 1);
    const std::string fromHome = UserConfigFolder();
    setenv("HOME", previousHome.c_str(), 1);
    savedConfig ? setenv("XDG_CONFIG_HOME", previousConfig.c_str(), 1)
                : unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fromXdg, home / "config/QuorvelOrnellPhoto/");
    EXPECT_EQ(fromHome, home / ".config/QuorvelOrnellPhoto/");
    // Unlike UserDataFolder, UserConfigFolder only names the folder and does not create it.
    EXPECT_FALSE(std::filesystem::exists(fromXdg));
}

TEST(Folders, TemporaryFileNamesLieInThePrivateFolder) {
    const std::string name = TemporaryFileName();
    EXPECT_EQ(name.rfind(TemporaryFolder(), 0), 0u) << name;
    // The time stamp's six numbers joined by "-", then the tick count.
    const std::string rest = name.substr(TemporaryFolder().size());
    const std::string suffix = ".qvltemp";
    ASSERT_GT(rest.size(), suffix.size());
    EXPECT_EQ(rest.substr(rest.size() - suffix.size()), suffix);
    const std::string stem = rest.substr(0, rest.size() - suffix.size());
    // The stem holds exactly five dashes and nothing else but digits, so no other separator may
    // appear between the numbers.
    EXPECT_EQ(std::count(stem.begin(), stem.end(), '-'), 5) << name;
    EXPECT_TRUE(std::all_of(stem.begin(), stem.end(), [](char c) {
        return c == '-' || (c >= '0' && c <= '9');
    })) << name;
    // Only a name is made; no file is created with it.
    EXPECT_FALSE(std::filesystem::exists(name));
}

} // namespace
} // namespace ornell
