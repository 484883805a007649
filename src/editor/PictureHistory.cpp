/*
 * Keeps undo and redo pictures as files in a locked folder and tracks their byte total. store()
 * encodes a picture to a new numbered file without touching the lists. append(), stepBack() and
 * stepForward() then move entries between the undo deque, whose back is the newest, and the redo
 * vector, whose back is the next redo. Every removal of an entry also unlinks its file and
 * subtracts its bytes, so m_totalBytes stays the sum over both lists.
 */
#include "editor/PictureHistory.h"

#include "common/Files.h"
#include "editor/HistoryFile.h"

#include <stdexcept>
#include <unistd.h>

namespace ornell {

PictureHistory::PictureHistory(const std::string& root, std::uint64_t limitBytes)
    : m_folder(makeLockedFolder(root))
    , m_limitBytes(limitBytes) {}

PictureHistory::~PictureHistory() {
    // Also takes files that were stored but never appended.
    removeHistoryFolder(m_folder.path);
}

std::vector<std::string> PictureHistory::files() const {
    std::vector<std::string> files;
    files.reserve(m_entries.size());
    for (const HistoryEntry& entry : m_entries) files.push_back(entry.file);
    return files;
}

std::vector<std::string> PictureHistory::redoFiles() const {
    std::vector<std::string> files;
    // Walked from the back, where the next redo sits.
    for (auto entry = m_redo.rbegin(); entry != m_redo.rend(); ++entry)
        files.push_back(entry->file);
    return files;
}

HistoryEntry PictureHistory::store(const Bitmap32& picture) const {
    // The atomic counter gives each store, also concurrent ones, its own sequence number.
    const std::string file = m_folder.path + entryFileName(m_nextSequence++);
    std::vector<std::uint8_t> data;
    try {
        data = encodeHistoryPicture(picture);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot write " + file + ": " + error.what());
    }
    WriteFileAtomically(file, data);
    return {file, data.size()};
}

std::size_t PictureHistory::append(HistoryEntry entry) {
    // Redo entries are forgotten before trimming, so their bytes no longer count against the
    // limit.
    forgetRedo();
    m_totalBytes += entry.bytes;
    m_entries.push_back(std::move(entry));
    return trimToLimit();
}

void PictureHistory::stepBack(HistoryEntry redo) {
    // discardNewest throws on an empty history before the redo entry is added, so nothing changes
    // then.
    discardNewest();
    m_totalBytes += redo.bytes;
    m_redo.push_back(std::move(redo));
}

std::size_t PictureHistory::stepForward(HistoryEntry undo) {
    if (m_redo.empty()) throw std::logic_error("there is nothing to redo");
    // The redo file goes before the undo entry is added, and the other redo entries stay counted.
    unlink(m_redo.back().file.c_str());
    m_totalBytes -= m_redo.back().bytes;
    m_redo.pop_back();
    m_totalBytes += undo.bytes;
    m_entries.push_back(std::move(undo));
    return trimToLimit();
}

void PictureHistory::forgetRedo() {
    for (const HistoryEntry& entry : m_redo) {
        unlink(entry.file.c_str());
        m_totalBytes -= entry.bytes;
    }
    m_redo.clear();
}

// The redo entries count toward the limit but never go: each stands for an entry an undo
// took, so together they stay as large as the history was.
std::size_t PictureHistory::trimToLimit() {
    // At least one entry always stays: with a 10 MB limit a single 12 MB picture is kept, so the
    // newest step can still be undone.
    std::size_t dropped = 0;
    while (m_totalBytes > m_limitBytes && m_entries.size() > 1) {
        unlink(m_entries.front().file.c_str());
        m_totalBytes -= m_entries.front().bytes;
        m_entries.pop_front();
        ++dropped;
    }
    return dropped;
}

std::size_t PictureHistory::push(const Bitmap32& picture) {
    return append(store(picture));
}

Bitmap32 PictureHistory::pop() {
    if (m_entries.empty()) throw std::logic_error("the history is empty");
    // Reading comes first, so a file that cannot be decoded throws with the entry still in place.
    Bitmap32 picture = readEntry(m_entries.back().file);
    discardNewest();
    return picture;
}

void PictureHistory::discardNewest() {
    if (m_entries.empty()) throw std::logic_error("the history is empty");
    unlink(m_entries.back().file.c_str());
    m_totalBytes -= m_entries.back().bytes;
    m_entries.pop_back();
}

Bitmap32 PictureHistory::readEntry(const std::string& file) {
    return readHistoryFile(file);
}

} // namespace ornell
