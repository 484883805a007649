#pragma once

#include "editor/HistoryFolder.h"
#include "editor/HistorySettings.h"
#include "raster/Bitmap32.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ornell {

// One stored picture: its file and the file's size.
struct HistoryEntry {
    std::string file;
    std::uint64_t bytes = 0;
};

// The editor's undo history: one lossless file per checkpoint (HistoryFile.h) in a private
// folder of its own below a root shared by all editors. The folder is locked while the history
// lives, so that a history whose process died can be told from one in use and its pictures
// recovered (AbandonedHistory.h), and removed with its files when the history is destroyed.
// The files together stay within a limit in bytes: the oldest entries give way, never the
// newest.
//
// store() may run on any thread, also on several at once and while the owner changes the list;
// everything else belongs to the thread that owns the history.
class PictureHistory {
public:
    // Makes the history's folder below root. Throws std::system_error naming the folder when
    // it cannot be made or locked.
    explicit PictureHistory(const std::string& root,
                            std::uint64_t limitBytes = historyLimitBytes());
    ~PictureHistory();
    PictureHistory(const PictureHistory&) = delete;
    PictureHistory& operator=(const PictureHistory&) = delete;

    bool isEmpty() const { return m_entries.empty(); }
    std::size_t count() const { return m_entries.size(); }
    // The entries' files, oldest first.
    std::vector<std::string> files() const;
    std::uint64_t totalBytes() const { return m_totalBytes; }
    std::uint64_t limitBytes() const { return m_limitBytes; }
    // The history's own folder, ending in "/".
    const std::string& folder() const { return m_folder.path; }

    // Writes the picture to a new file of this history and answers it, without adding it to
    // the list. Throws std::runtime_error or std::system_error naming the file and the reason
    // when it cannot be written; no file is left then. Entries should be appended in the order
    // they were stored: a recovery finds the newest by the file names.
    HistoryEntry store(const Bitmap32& picture) const;
    // Adds a stored entry as the newest, then drops the oldest entries and their files while
    // the history is over its limit and more than one entry is left. Answers how many went.
    std::size_t append(HistoryEntry entry);
    // store() and append().
    std::size_t push(const Bitmap32& picture);
    // The newest picture. Its entry and file are removed only once the file was read and
    // decoded; otherwise this throws std::runtime_error with the reason and the history is as it
    // was. Throws std::logic_error when the history is empty.
    Bitmap32 pop();
    // Forgets the newest entry and deletes its file without reading it, for a command that
    // turned out to change nothing. Throws std::logic_error when the history is empty.
    void discardNewest();

    // Decodes any history file, this history's or an abandoned one's. Throws std::runtime_error
    // naming the file and the reason.
    static Bitmap32 readEntry(const std::string& file);

private:
    LockedFolder m_folder;
    std::uint64_t m_limitBytes;
    std::deque<HistoryEntry> m_entries;
    std::uint64_t m_totalBytes = 0;
    mutable std::atomic<std::uint64_t> m_nextSequence{1};
};

} // namespace ornell
