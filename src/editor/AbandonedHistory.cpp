/*
 * Lists the history folders under a root, checks each one's FolderLock, and returns those whose
 * lock reports held, with their last entry file and its write time, newest first; a locked folder
 * with no entries is deleted instead of listed. removeAbandonedHistory deletes one listed history
 * again under a fresh FolderLock, so a folder whose lock is not held is left untouched.
 */
#include "editor/AbandonedHistory.h"

#include "editor/HistoryFolder.h"

#include <algorithm>

namespace ornell {
namespace {

// The history folders below root: folders whose names do not start with "." (a folder being
// made is hidden until it is locked). Symbolic links are not followed.
std::vector<std::string> historyFoldersIn(const std::string& root) {
    std::vector<std::string> folders;
    std::error_code error;
    // The walk stops at the first error, so an unreadable or missing root gives an empty list.
    for (std::filesystem::directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (!name.starts_with('.') && !it->is_symlink(typeError) && it->is_directory(typeError))
            folders.push_back(it->path().string() + "/");
    }
    return folders;
}

} // namespace

std::vector<AbandonedHistory> findAbandonedHistories(const std::string& root) {
    std::vector<AbandonedHistory> found;
    for (const std::string& folder : historyFoldersIn(root)) {
        const FolderLock lock(folder);
        if (!lock.held()) continue;
        const std::vector<std::string> entries = entryFiles(folder);
        if (entries.empty()) {
            removeHistoryFolder(folder);
            continue;
        }
        // On an error last_write_time gives file_time_type::min(), which sorts that history after
        // all others.
        std::error_code error;
        found.push_back(
            {folder, entries.back(), std::filesystem::last_write_time(entries.back(), error)});
    }
    std::sort(found.begin(), found.end(), [](const AbandonedHistory& a, const AbandonedHistory& b) {
        return a.savedAt > b.savedAt;
    });
    return found;
}

bool removeAbandonedHistory(const AbandonedHistory& history) {
    const FolderLock lock(history.folder);
    if (!lock.held()) return false;
    removeHistoryFolder(history.folder);
    return true;
}

} // namespace ornell
