/*
 * Creates a new history folder under a root and manages the picture entries in it.
 * makeLockedFolder builds a hidden staging folder with mode 0700 and takes an exclusive flock on a
 * lock file inside it. Only then does it rename the folder to its visible name, so the visible
 * folder always comes with a held lock. Entries are named by a zero-padded sequence number and
 * listed back in numeric order. removeHistoryFolder deletes just the names this code recognises
 * before removing the folder. Folder paths end with '/', which the lock and entry paths rely on.
 */
#include "editor/HistoryFolder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace ornell {
namespace {

constexpr const char* kLockFileName = "lock";
constexpr std::string_view kEntryEnding = ".pictemp";
// WriteFileAtomically writes "." + name + ".XXXXXX" first; a crash can leave one behind.
constexpr std::size_t kHalfWrittenSuffix = 7;

// Accepts only decimal digits followed by the ending. "000000000042.pictemp" gives 42, while
// ".pictemp", "+42.pictemp", "4x2.pictemp" and values beyond 64 bits give nothing.
std::optional<std::uint64_t> sequenceOf(std::string_view name) {
    if (!name.ends_with(kEntryEnding)) return std::nullopt;
    const std::string_view digits = name.substr(0, name.size() - kEntryEnding.size());
    std::uint64_t sequence = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), sequence);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return sequence;
}

// The size test leaves at least one character once the dot and the suffix are cut.
// ".000000000042.pictemp.a1B2c3" loses "." and ".a1B2c3", and counts as half-written because the
// rest is an entry name.
bool isHalfWritten(std::string_view name) {
    return name.size() > kHalfWrittenSuffix + 1 && name.front() == '.' &&
           sequenceOf(name.substr(1, name.size() - 1 - kHalfWrittenSuffix));
}

// Lists regular files only. Any error, a missing folder included, ends the listing with the names
// found so far instead of throwing.
std::vector<std::string> fileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    return names;
}

// Two draws are combined into 64 bits and printed as 16 hex digits, with text leaving room for the
// terminating zero.
std::string randomHex() {
    std::random_device device;
    const std::uint64_t value = (std::uint64_t{device()} << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

[[noreturn]] void throwFolderError(int error, const std::string& what, const std::string& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path);
}

} // namespace

// folder must end with '/'. The lock is non-blocking: when another open file holds it, flock fails
// at once. The errno is then kept for error() and the descriptor is closed.
FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + kLockFileName;
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        m_error = errno;
        close(m_fd);
        m_fd = -1;
    }
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) close(m_fd);
}

// The source is left with -1, so only one object closes the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_error(other.m_error) {}

// The descriptor held before is closed first; self-assignment changes nothing.
FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_error = other.m_error;
    }
    return *this;
}

LockedFolder makeLockedFolder(const std::string& root) {
    if (root.empty()) throw std::invalid_argument("no folder given for the history");
    const std::string base = root.back() == '/' ? root : root + '/';
    std::error_code error;
    std::filesystem::create_directories(base, error);
    if (error) throw std::system_error(error, "cannot create the history folder " + base);
    for (;;) {
        // The name is the process id plus random hex, so a name already taken (EEXIST) is simply
        // retried with a fresh one.
        const std::string name = std::to_string(getpid()) + "-" + randomHex();
        const std::string staging = base + "." + name + "/";
        if (mkdir(staging.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            throwFolderError(errno, "cannot create the history folder", staging);
        }
        // The mode must not depend on the umask: other users must not see the pictures.
        chmod(staging.c_str(), 0700);
        // The lock is taken under the hidden name, so the folder reaches its final name only with
        // the lock held.
        FolderLock lock(staging);
        if (!lock.held()) {
            const int lockError = lock.error();
            rmdir(staging.c_str());
            throwFolderError(lockError, "cannot lock the history folder", staging);
        }
        const std::string folder = base + name + "/";
        // The rename moves the folder, so the open lock file and its flock come along. On EEXIST
        // or ENOTEMPTY the name is taken: the staging folder is removed, lock file included, and
        // the loop tries another name.
        if (rename(staging.c_str(), folder.c_str()) == 0) return {folder, std::move(lock)};
        const int renameError = errno;
        removeHistoryFolder(staging);
        if (renameError != EEXIST && renameError != ENOTEMPTY)
            throwFolderError(renameError, "cannot create the history folder", folder);
    }
}

// Twelve digits, zero-padded, so 42 becomes "000000000042.pictemp". Larger numbers get more
// digits, and the 24 bytes hold the 20 digits of the largest u64.
std::string entryFileName(std::uint64_t sequence) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%012llu", static_cast<unsigned long long>(sequence));
    return digits + std::string(kEntryEnding);
}

std::vector<std::string> entryFiles(const std::string& folder) {
    std::vector<std::pair<std::uint64_t, std::string>> entries;
    for (const std::string& name : fileNamesIn(folder))
        if (const auto sequence = sequenceOf(name)) entries.emplace_back(*sequence, folder + name);
    // Sorted by the parsed number rather than the text, so the order holds past twelve digits.
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> files;
    for (auto& entry : entries) files.push_back(std::move(entry.second));
    return files;
}

// Deletes only entries, half-written entries and the lock file, then calls rmdir, which leaves the
// folder if anything else remains. All failures are ignored.
void removeHistoryFolder(const std::string& folder) {
    for (const std::string& name : fileNamesIn(folder))
        if (sequenceOf(name) || isHalfWritten(name) || name == kLockFileName)
            unlink((folder + name).c_str());
    rmdir(folder.c_str());
}

} // namespace ornell
