/*
 * Writes a file, named by a path from outside data, into a folder. Each folder on the path is
 * opened by descriptor with mkdirat/openat and O_NOFOLLOW, so no symbolic link below the starting
 * folder is followed. The name is checked by IsPlainRelativeName and split by PartsOf. Every part
 * but the last is opened or made in turn. WriteNewFile writes the last part under a hidden
 * temporary name and then hard-links it into place.
 */
#include "collagewindows/FolderWriting.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ornell {

namespace {

// Owns one descriptor, -1 meaning none, and closes it when destroyed; a moved-from object holds
// -1, so nothing is closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)) {}
    // The swap hands the old descriptor to `other`, whose destructor closes it; in
    // WriteInsideFolder that is `next` at the end of the loop step.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Splits at each '/' and keeps empty parts: "a/b" gives {"a","b"}, "/a" gives {"","a"}, "a//b"
// gives {"a","","b"}.
std::vector<std::string> PartsOf(std::string_view name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        parts.emplace_back(name.substr(start, slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

// The folder `part` inside `parent`, made when missing; never through a link.
Descriptor OpenSubfolder(const Descriptor& parent, const std::string& part) {
    // An existing entry of that name is accepted here; openat then refuses it with ELOOP if it is
    // a link, or ENOTDIR if it is not a folder.
    if (::mkdirat(parent.get(), part.c_str(), 0755) != 0 && errno != EEXIST) return Descriptor(-1);
    return Descriptor(
        ::openat(parent.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Loops because write may take only part of the buffer; EINTR retries, while an error or a
// zero-byte write gives false.
bool WriteAll(int fd, std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data = data.subspan(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0;
}

// The file appears by a hard link, which fails rather than replace a name that came into
// being meanwhile.
FolderWrite WriteNewFile(const Descriptor& folder, const std::string& name,
                         std::span<const std::uint8_t> data) {
    // The temporary name is hidden and carries the process id; a leftover with the same name is
    // removed first, since O_EXCL below would refuse it.
    const std::string part = "." + name + ".part-" + std::to_string(::getpid());
    ::unlinkat(folder.get(), part.c_str(), 0);
    bool written = false;
    {
        Descriptor file(::openat(folder.get(), part.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!file.valid()) return FolderWrite::Failed;
        written = WriteAll(file.get(), data);
    }
    const bool linked =
        written && ::linkat(folder.get(), part.c_str(), folder.get(), name.c_str(), 0) == 0;
    // Saved at once, because the unlinkat below may overwrite errno.
    const int linkError = errno;
    ::unlinkat(folder.get(), part.c_str(), 0);
    if (linked) return FolderWrite::Written;
    return written && linkError == EEXIST ? FolderWrite::AlreadyThere : FolderWrite::Failed;
}

} // namespace

// Backslash, ':' and NUL are refused anywhere; empty parts catch a leading '/', a trailing '/' and
// '//'.
bool IsPlainRelativeName(std::string_view name) {
    if (name.empty() || name.find_first_of("\\:") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    for (const std::string& part : PartsOf(name))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

FolderWrite WriteInsideFolder(const std::string& folder, std::string_view name,
                              std::span<const std::uint8_t> data) {
    if (!IsPlainRelativeName(name)) return FolderWrite::Refused;
    Descriptor current(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!current.valid()) return FolderWrite::Failed;
    const std::vector<std::string> parts = PartsOf(name);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        Descriptor next = OpenSubfolder(current, parts[i]);
        // ELOOP (a link) or ENOTDIR (not a folder) means the path leaves real folders; any other
        // errno is a system failure.
        if (!next.valid())
            return errno == ELOOP || errno == ENOTDIR ? FolderWrite::Refused : FolderWrite::Failed;
        current = std::move(next);
    }
    struct stat existing {};
    // With AT_SYMLINK_NOFOLLOW, a link of that name counts as existing even when it points
    // nowhere.
    if (::fstatat(current.get(), parts.back().c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
        return FolderWrite::AlreadyThere;
    return WriteNewFile(current, parts.back(), data);
}

} // namespace ornell
