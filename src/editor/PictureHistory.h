#pragma once

#include "raster/Bitmap32.h"

#include <optional>
#include <string>
#include <vector>

namespace ornell {

// The editor's history: one file per checkpoint in a private folder, oldest first, no limit
// but the disk. Pictures with any transparency are stored as PNG, opaque ones as JPEG of
// quality 100. The files go when the history goes.
class PictureHistory {
public:
    explicit PictureHistory(std::string folder);
    ~PictureHistory();
    PictureHistory(const PictureHistory&) = delete;
    PictureHistory& operator=(const PictureHistory&) = delete;

    bool empty() const { return m_files.empty(); }
    std::size_t count() const { return m_files.size(); }
    const std::vector<std::string>& files() const { return m_files; }

    // Stores the picture as the newest entry. Throws when it cannot be written; the history
    // is then as it was.
    void push(const Bitmap32& picture);
    // The newest picture. Its entry and file are removed only once the file was read and
    // decoded; otherwise this throws and the history is as it was.
    Bitmap32 pop();

private:
    std::string newFileName();

    std::string m_folder;
    std::vector<std::string> m_files;
    unsigned m_sequence = 0;
};

} // namespace ornell
