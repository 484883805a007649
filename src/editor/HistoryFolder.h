#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ornell {

// How a history keeps its folder: one folder per editor below a shared root, a lock file in it
// locked by the owner for as long as it lives, and one file per entry named by its sequence
// number, so that the order of the entries outlives the process that made them.

// An exclusive flock on a folder's lock file, held while this object lives. The kernel drops it
// when the process ends, however it ends, so a lock that can be taken means a dead owner.
class FolderLock {
public:
    FolderLock() = default;
    // Takes the lock, creating the lock file when it is missing. Holds nothing when someone
    // else holds it (another process, or another FolderLock of this one) or it cannot be made.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;

    bool held() const { return m_fd >= 0; }
    // The errno of the failure when the lock is not held.
    int error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};

// A new folder of mode 0700 below root (made when missing), named for this process and a random
// number, ending in "/", together with its lock. The folder only appears under its name once it
// is locked, so no one mistakes it for abandoned. Throws std::system_error naming the folder,
// std::invalid_argument for an empty root.
struct LockedFolder {
    std::string path;
    FolderLock lock;
};
LockedFolder makeLockedFolder(const std::string& root);

// The name of the entry file with the given sequence number.
std::string entryFileName(std::uint64_t sequence);

// The entry files in a folder (ending in "/"), oldest first.
std::vector<std::string> entryFiles(const std::string& folder);

// Deletes the entry files, half-written files and the lock file of a history folder, then the
// folder if nothing else is left in it. The caller holds the folder's lock. Errors are ignored:
// what is left is found again as abandoned.
void removeHistoryFolder(const std::string& folder);

} // namespace ornell
