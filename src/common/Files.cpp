#include "common/Files.h"

#include "common/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <mutex>
#include <set>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace ornell {

std::int64_t FileSize(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        LogLine("GetFileSize:" + std::string(std::strerror(errno)) + " (" + path + ")");
        return -1;
    }
    if (!S_ISREG(st.st_mode)) return -1;
    return st.st_size;
}

namespace {

struct FolderListing {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

FolderListing ListFolder(const std::string& folder) {
    FolderListing listing;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return listing;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (stat((folder + name).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            listing.folders.push_back(name);
        else if (S_ISREG(st.st_mode))
            listing.files.push_back(name);
    }
    closedir(dir);
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.folders.begin(), listing.folders.end());
    return listing;
}

void FindFilesIn(const std::string& folder, const std::string& mask,
                 std::set<std::pair<dev_t, ino_t>>& visited, std::vector<std::string>& found) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !visited.insert({st.st_dev, st.st_ino}).second) return;
    const FolderListing listing = ListFolder(folder);
    for (const std::string& name : listing.files)
        if (fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0) found.push_back(folder + name);
    for (const std::string& name : listing.folders)
        if (name[0] != '.') FindFilesIn(folder + name + '/', mask, visited, found);
}

mode_t FileCreationMode() {
    static std::once_flag once;
    static mode_t mode = 0644;
    std::call_once(once, [] {
        const mode_t mask = umask(022);
        umask(mask);
        mode = 0666 & ~mask;
    });
    return mode;
}

// A file that is replaced keeps its permissions, as when it is written in place; a new one
// gets the mode of any new file.
mode_t ModeFor(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 0777;
    return FileCreationMode();
}

[[noreturn]] void ThrowFileError(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path);
}

} // namespace

bool FindFiles(const std::string& folder, const std::string& mask,
               std::vector<std::string>& found) {
    std::string start = folder;
    if (!start.empty() && start.back() != '/') start += '/';
    std::set<std::pair<dev_t, ino_t>> visited;
    FindFilesIn(start, mask, visited, found);
    return !found.empty();
}

std::optional<Bytes> ReadFileBytes(const std::string& path, std::uint64_t maxBytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<Bytes> result;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uint64_t>(st.st_size) <= maxBytes) {
        Bytes data(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = read(fd, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // A file that shrank while we read it gives what was there.
        data.resize(done);
        result = std::move(data);
    }
    close(fd);
    return result;
}

namespace {

// A write in progress goes to "." + name + ".part-" + the writer's process id + a random
// tail, beside its file: hidden, and named so that nothing takes it for a picture.
std::string PartPrefix(const std::string& name) {
    return "." + name + ".part-";
}

// Removes what writes of `name` in `folder` left behind when their process was killed: the
// parts of processes that no longer run. Parts of running processes (this one included)
// stay; they may be writing right now.
void RemoveAbandonedParts(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const std::string prefix = PartPrefix(name);
    std::vector<std::string> abandoned;
    while (const dirent* entry = readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (!entryName.starts_with(prefix)) continue;
        const pid_t writer = static_cast<pid_t>(std::atol(entryName.c_str() + prefix.size()));
        if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH)
            abandoned.push_back(folder + entryName);
    }
    closedir(dir);
    for (const std::string& part : abandoned) unlink(part.c_str());
}

// Makes the folder's entries (a rename) durable.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> data) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    RemoveAbandonedParts(folder, name);
    std::string temp = folder + PartPrefix(name) + std::to_string(getpid()) + "-XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) ThrowFileError("cannot create a file in the folder of", path);

    // On any failure the part goes, and the file is as it was.
    const auto fail = [&](const char* what) {
        const int saved = errno ? errno : EIO;
        close(fd);
        unlink(temp.c_str());
        errno = saved;
        ThrowFileError(what, path);
    };
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write");
        done += static_cast<std::size_t>(n);
    }
    fchmod(fd, ModeFor(path));
    // The data reaches the disk before the new name does, so that a crash or a power cut
    // leaves the old file or the whole new one, never an empty one.
    if (fsync(fd) != 0) fail("cannot write");
    if (close(fd) != 0 || rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        unlink(temp.c_str());
        errno = saved;
        ThrowFileError("cannot write", path);
    }
    SyncFolder(folder);
}

} // namespace ornell
