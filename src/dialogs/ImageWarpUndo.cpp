/*
 * Saves the state from before a stroke into a scratch file, tile by tile. Each tile is written at
 * most once per stroke, on the first stamp that reaches it, as a header followed by its pixels and
 * then its vectors. restore() reads the tiles back in the same order over the picture and the
 * field. A failed write marks the record failed; after that it saves nothing more and restores
 * nothing.
 */
#include "dialogs/ImageWarpUndo.h"

#include "common/Folders.h"
#include "dialogs/BrushMask.h"

#include <algorithm>

namespace ornell {
namespace {

// A tile's place and size, then its pixels, then its vectors, row by row.
struct TileHeader {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
};

// True only when every byte was written.
template <class T> bool writeRaw(QIODevice& file, const T* data, std::size_t count) {
    const auto bytes = static_cast<qint64>(count * sizeof(T));
    return file.write(reinterpret_cast<const char*>(data), bytes) == bytes;
}

template <class T> bool readRaw(QIODevice& file, T* data, std::size_t count) {
    const auto bytes = static_cast<qint64>(count * sizeof(T));
    return file.read(reinterpret_cast<char*>(data), bytes) == bytes;
}

} // namespace

// The column count and m_saved round up, so a partial last tile on the right or bottom still gets
// a flag.
WarpUndoRecord::WarpUndoRecord(int width, int height, int scale)
    : m_file(QString::fromStdString(TemporaryFolder()) + QStringLiteral("warp-undo-XXXXXX"))
    , m_width(width)
    , m_height(height)
    , m_scale(scale)
    , m_columns((width + kTile - 1) / kTile)
    , m_saved(static_cast<std::size_t>(m_columns) * ((height + kTile - 1) / kTile)) {}

// Returns nullptr when there is no temporary folder, or when the file cannot be opened or named.
std::unique_ptr<WarpUndoRecord> WarpUndoRecord::create(int width, int height, int scale) {
    if (TemporaryFolder().empty()) return nullptr;
    std::unique_ptr<WarpUndoRecord> record(new WarpUndoRecord(width, height, scale));
    if (!record->m_file.open()) return nullptr;
    // Qt may make an unnamed file, which closing would lose: asking its name links it into
    // the folder, where it stays until the record goes.
    if (record->m_file.fileName().isEmpty()) return nullptr;
    return record;
}

bool WarpUndoRecord::save(const Rect& area, const Bitmap32& picture,
                          const std::vector<WarpVector>& field) {
    if (m_failed) return false;
    const Rect inside = Intersect(area, {0, 0, m_width, m_height});
    if (inside.IsEmpty()) return true;
    // Tiles run from top / kTile through (bottom − 1) / kTile. Because bottom is exclusive, a
    // rectangle ending on a tile boundary does not reach the next tile.
    for (int row = inside.top / kTile; row <= (inside.bottom - 1) / kTile; ++row) {
        for (int column = inside.left / kTile; column <= (inside.right - 1) / kTile; ++column) {
            const std::size_t index = static_cast<std::size_t>(row) * m_columns + column;
            // A tile that is already saved keeps its earliest state.
            if (m_saved[index]) continue;
            m_saved[index] = true;
            // Tiles on the right and bottom are cut to the picture's size.
            const TileHeader tile{column * kTile, row * kTile,
                                  std::min(kTile, m_width - column * kTile),
                                  std::min(kTile, m_height - row * kTile)};
            bool written = writeRaw(m_file, &tile, 1);
            for (int y = tile.top; written && y < tile.top + tile.height; ++y)
                written = writeRaw(m_file, picture.ScanLine(y) + tile.left,
                                   static_cast<std::size_t>(tile.width));
            for (int y = tile.top; written && y < tile.top + tile.height; ++y)
                written = writeRaw(m_file,
                                   field.data() + static_cast<std::size_t>(y) * m_width + tile.left,
                                   static_cast<std::size_t>(tile.width));
            if (!written) {
                m_failed = true;
                return false;
            }
            // Counts only tiles written in full; restore() reads back this many.
            ++m_tiles;
        }
    }
    return true;
}

void WarpUndoRecord::finish() {
    m_file.close();
    // The flags are freed once the stroke is over.
    m_saved = {};
}

// The picture and field must have the size the record was made for. Reading stops at the first
// short read or at a header outside that size. Tiles copied before that point stay, and only they
// are in the returned rectangle.
Rect WarpUndoRecord::restore(Bitmap32& picture, std::vector<WarpVector>& field) {
    if (m_failed || !m_file.open()) return {};
    Rect restored;
    std::vector<Color32> pixels;
    std::vector<WarpVector> vectors;
    for (int i = 0; i < m_tiles; ++i) {
        TileHeader tile{};
        if (!readRaw(m_file, &tile, 1) || tile.width <= 0 || tile.height <= 0 || tile.left < 0 ||
            tile.top < 0 || tile.left + tile.width > m_width || tile.top + tile.height > m_height)
            break;
        const std::size_t count = static_cast<std::size_t>(tile.width) * tile.height;
        pixels.resize(count);
        vectors.resize(count);
        if (!readRaw(m_file, pixels.data(), count) || !readRaw(m_file, vectors.data(), count))
            break;
        for (int y = 0; y < tile.height; ++y) {
            const std::size_t from = static_cast<std::size_t>(y) * tile.width;
            std::copy_n(pixels.data() + from, tile.width,
                        picture.ScanLine(tile.top + y) + tile.left);
            std::copy_n(vectors.data() + from, tile.width,
                        field.data() + static_cast<std::size_t>(tile.top + y) * m_width +
                            tile.left);
        }
        restored =
            Union(restored, {tile.left, tile.top, tile.left + tile.width, tile.top + tile.height});
    }
    m_file.close();
    return restored;
}

} // namespace ornell
