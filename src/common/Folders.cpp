/*
 * Finds the program's folders: the executable's through /proc/self/exe, the XDG configuration and
 * data folders, and a private scratch folder under $TMPDIR or /tmp. The scratch folder is chosen
 * once per process under a once_flag and checked with lstat, so a link or another user's folder is
 * not used. Scratch file names add a time stamp and a tick count to that folder.
 */
#include "common/Folders.h"

#include "common/Log.h"
#include "common/TickCount.h"
#include "common/TimeStamp.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace ornell {

namespace {

std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool IsFolder(const char* path) {
    struct stat st {};
    // A null or empty TMPDIR counts as no folder, so /tmp is used instead.
    return path && *path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder we may keep private files in: a real folder (not a link), ours, closed to others.
bool IsPrivateFolder(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a link placed at the name fails the test; the 077 test
    // rejects any group or other permission bit.
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 077) == 0;
}

// An XDG base folder: the variable when it holds an absolute path, else $HOME + fallback.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
    // A relative value is ignored: XDG_CONFIG_HOME=cfg with HOME=/home/a gives /home/a/.config/.
    if (const char* xdg = std::getenv(variable); xdg && xdg[0] == '/') return WithSlash(xdg);
    if (const char* home = std::getenv("HOME"); home && *home)
        return WithSlash(WithSlash(home) + fallbackUnderHome);
    return {};
}

} // namespace

std::string MakePrivateFolderUnder(const std::string& folder) {
    const std::string base = WithSlash(folder);
    const std::string name = base + "ornell-" + std::to_string(getuid());
    // EEXIST is expected on later runs; the check below decides whether the existing entry may be
    // used.
    if (mkdir(name.c_str(), 0700) != 0 && errno != EEXIST) {
        LogLine("TemporaryFolder: cannot create " + name + ": " + std::strerror(errno));
    }
    if (IsPrivateFolder(name)) return WithSlash(name);

    // mkdtemp makes a new folder with mode 0700 and a random suffix when the fixed name fails the
    // check.
    std::string pattern = name + "-XXXXXX";
    if (mkdtemp(pattern.data())) return WithSlash(pattern);
    LogLine("TemporaryFolder: cannot create a private folder under " + base + ": " +
            std::strerror(errno));
    return {};
}

std::string ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return WithSlash(exe.parent_path().string());
}

std::string TemporaryFolder() {
    static std::once_flag once;
    static std::string folder;
    std::call_once(once, [] {
        const char* tmpdir = std::getenv("TMPDIR");
        folder = MakePrivateFolderUnder(IsFolder(tmpdir) ? tmpdir : "/tmp");
    });
    return folder;
}

std::string TemporaryFileName() {
    // Two calls within the same millisecond give the same name.
    return TemporaryFolder() + TimeStamp() + std::to_string(TickCount()) + ".qvltemp";
}

std::string UserConfigFolder() {
    const std::string base = XdgFolder("XDG_CONFIG_HOME", ".config");
    return base.empty() ? base : base + "QuorvelOrnellPhoto/";
}

std::string UserDataFolder() {
    const std::string base = XdgFolder("XDG_DATA_HOME", ".local/share");
    if (base.empty()) return {};
    const std::string folder = base + "QuorvelOrnellPhoto/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        LogLine("UserDataFolder: cannot create " + folder + ": " + error.message());
        return {};
    }
    return folder;
}

} // namespace ornell
