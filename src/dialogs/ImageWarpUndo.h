#pragma once

#include "raster/Bitmap32.h"

#include <QTemporaryFile>
#include <cstdint>
#include <memory>
#include <vector>

namespace ornell {

// One displacement of the warp field, in pixels, 16.16 fixed point.
struct WarpVector {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const WarpVector&, const WarpVector&) = default;
};

// What one warp stroke changed, as it was before the stroke: the picture's pixels and the
// field's vectors of every 64 × 64 tile the stroke reached, saved as the stroke first reaches
// each tile. The stroke's memory therefore stays one tile, and its file holds only the part
// it touched. The file lives in the user's private temporary folder and goes with the record.
class WarpUndoRecord {
public:
    static constexpr int kTile = 64;

    // A record for a picture of width × height shown at field scale `scale`; null when no
    // scratch file can be made.
    static std::unique_ptr<WarpUndoRecord> create(int width, int height, int scale);

    // The field scale the picture was drawn with when the stroke started.
    int scale() const { return m_scale; }

    // Saves the tiles of `area` not saved yet, before the stroke changes them. False when
    // the file cannot be written; the record is then unusable.
    bool save(const Rect& area, const Bitmap32& picture, const std::vector<WarpVector>& field);
    // The stroke ended: the file is closed until restore.
    void finish();
    bool empty() const { return m_tiles == 0; }
    bool failed() const { return m_failed; }
    // Puts every saved tile back and answers the rectangle holding them (empty when the
    // file could not be read back).
    Rect restore(Bitmap32& picture, std::vector<WarpVector>& field);
    QString fileName() const { return m_file.fileName(); }

private:
    WarpUndoRecord(int width, int height, int scale);

    QTemporaryFile m_file;
    int m_width;
    int m_height;
    int m_scale;
    int m_columns;
    std::vector<bool> m_saved;
    int m_tiles = 0;
    bool m_failed = false;
};

} // namespace ornell
