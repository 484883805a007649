#pragma once

#include "raster/Bitmap32.h"

#include <optional>

namespace ornell {

// The decorative frame of the pattern collage, built from two pieces: a square top-left
// corner and one tile of the top edge, as high as the corner. The mask is e x columns + 2c
// wide and e x rows + 2c high (c the corner's side, e the edge tile's width): corners turned
// into the four corners, edge tiles along the four sides, the inside opaque white.
class PatternFrameMask {
public:
    // Copies each piece that is given; the other stays as it was.
    void SetPieces(const Bitmap32* corner, const Bitmap32* edge);
    void SetRowCount(int count);
    void SetColumnCount(int count);
    int RowCount() const { return m_rowCount; }
    int ColumnCount() const { return m_columnCount; }

    // Throws std::runtime_error when a piece is missing or the two do not fit together.
    void CheckPieces() const;
    // The number of edge tiles that make a side of about `size` pixels: the space left by
    // the two corners divided by the tile width, rounded up (may be 2 or less). Checks the
    // pieces first.
    int TilesFor(int size) const;
    // The side of the mask with `tiles` edge tiles, in 64 bits.
    std::int64_t SideFor(int tiles) const;

    // Builds the mask from the pieces and the counts; throws as CheckPieces.
    void MakeMask();
    const Bitmap32& Mask() const { return m_mask; }
    // Where the pattern goes: 25 pixels inside the mask's edges.
    const Rect& InnerRect() const { return m_innerRect; }

private:
    Bitmap32 m_mask;
    std::optional<Bitmap32> m_topLeftPiece;
    std::optional<Bitmap32> m_topPiece;
    int m_rowCount = 10;
    int m_columnCount = 10;
    Rect m_innerRect;
};

} // namespace ornell
