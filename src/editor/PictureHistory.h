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

// The editor's undo and redo history: one lossless file per checkpoint (HistoryFile.h) in a private
// folder of its own below a root shared by all editors. The folder is locked while the history
// lives, so that a history whose process died can be told from one in use and its pictures
// recovered (AbandonedHistory.h), and removed with its files when the history is destroyed.
// The files together stay within a limit in bytes: the oldest entries give way, never the
// newest. An undone step leaves a redo entry (the picture as it was before the undo), which a
// new step forgets.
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
    bool canRedo() const { return !m_redo.empty(); }
    std::size_t redoCount() const { return m_redo.size(); }
    // The entries' files, oldest first.
    std::vector<std::string> files() const;
    // The redo entries' files, the one the next redo gives first.
    std::vector<std::string> redoFiles() const;
    std::uint64_t totalBytes() const { return m_totalBytes; }
    std::uint64_t limitBytes() const { return m_limitBytes; }
    // The history's own folder, ending in "/".
    const std::string& folder() const { return m_folder.path; }

    // Writes the picture to a new file of this history and answers it, without adding it to
    // the list. Throws std::runtime_error or std::system_error naming the file and the reason
    // when it cannot be written; no file is left then. Entries should be appended in the order
    // they were stored: a recovery finds the newest by the file names.
    HistoryEntry store(const Bitmap32& picture) const;
    // Adds a stored entry as the newest and forgets the redo entries, then drops the oldest
    // entries and their files while the history is over its limit and more than one entry is
    // left. Answers how many went.
    std::size_t append(HistoryEntry entry);
    // An undo done: the newest entry (whose picture is now shown) goes with its file, and
    // `redo`, the picture as it was before, becomes the next redo. Throws std::logic_error
    // when the history is empty.
    void stepBack(HistoryEntry redo);
    // A redo done: the next redo entry (whose picture is now shown) goes with its file, and
    // `undo`, the picture as it was before, becomes the newest entry; the other redo entries
    // stay. Throws std::logic_error when there is nothing to redo. Answers how many of the
    // oldest entries went to keep within the limit.
    std::size_t stepForward(HistoryEntry undo);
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
    std::size_t trimToLimit();
    void forgetRedo();

    std::deque<HistoryEntry> m_entries;
    // The next redo last.
    std::vector<HistoryEntry> m_redo;
    std::uint64_t m_totalBytes = 0;
    mutable std::atomic<std::uint64_t> m_nextSequence{1};
};

} // namespace ornell
