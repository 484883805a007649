#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ornell {

// A history left behind by an editor that died (crashed or was killed) before it could remove
// it: its folder and the file of its newest entry, which PictureHistory::readEntry decodes.
struct AbandonedHistory {
    std::string folder;
    std::string newestFile;
    std::filesystem::file_time_type savedAt;
};

// The histories below root whose owner is gone, newest first. A folder whose lock is held
// belongs to a running editor and is left alone; an abandoned folder without entries is
// removed on the way.
std::vector<AbandonedHistory> findAbandonedHistories(const std::string& root);

// Deletes an abandoned history's files and folder. Answers false and touches nothing when its
// lock is held again (another editor is removing it) or the folder is gone.
bool removeAbandonedHistory(const AbandonedHistory& history);

} // namespace ornell
