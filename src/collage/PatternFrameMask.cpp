/*
 * Builds a frame mask by tiling a square corner piece and one edge tile around a rectangle.
 * SetPieces and the two count setters store copies and counts; CheckPieces guards every method
 * that reads the pieces. MakeMask sizes the mask through SideFor, draws the corner in four
 * quarter-turned positions, tiles the edge along each side and fills the inside white. TilesFor
 * and SideFor convert between a pixel size and a tile count, and like MakeMask they throw until
 * both pieces are set.
 */
#include "collage/PatternFrameMask.h"

#include "raster/Rotate.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ornell {

namespace {

// Fixed inset of InnerRect from the mask's edges, the same whatever the corner's side c is.
constexpr int kInnerMargin = 25;

} // namespace

void PatternFrameMask::SetPieces(const Bitmap32* corner, const Bitmap32* edge) {
    if (corner) {
        m_topLeftPiece = *corner;
        m_topLeftPiece->drawMode = DrawMode::Blend;
    }
    if (edge) {
        m_topPiece = *edge;
        m_topPiece->drawMode = DrawMode::Blend;
    }
}

void PatternFrameMask::SetRowCount(int count) {
    // Counts below 2 are raised to 2, so SetRowCount(0) stores 2.
    m_rowCount = std::max(count, 2);
}

void PatternFrameMask::SetColumnCount(int count) {
    m_columnCount = std::max(count, 2);
}

// The corner must be square and as high as the edge tile, so that the turned tiles on the left and
// right sides are c wide and line up with the corners.
void PatternFrameMask::CheckPieces() const {
    if (!m_topLeftPiece)
        throw std::runtime_error(
            "[Error] TPatternFrameMask.MakeMask() -- Field FTopLeftPiece is nil.");
    if (!m_topPiece)
        throw std::runtime_error("[Error] TPatternFrameMask.MakeMask() -- Field FTopPiece is nil.");
    // An empty piece cannot tile a frame either.
    if (m_topLeftPiece->Width() != m_topLeftPiece->Height() ||
        m_topLeftPiece->Height() != m_topPiece->Height() || m_topLeftPiece->Empty() ||
        m_topPiece->Empty())
        throw std::runtime_error(
            "[Error] TPatternFrameMask.MakeMask() -- Size of pieces are not consistent..");
}

int PatternFrameMask::TilesFor(int size) const {
    CheckPieces();
    const int c = m_topLeftPiece->Width(), e = m_topPiece->Width();
    const std::int64_t d = std::int64_t{size} - 2 * c;
    // d is the room between the corners; the test rounds up for positive d. For c 50 and e 40,
    // size 500 gives d 400 and 10 tiles, and size 510 gives d 410 and 11. For negative d,
    // truncation toward zero already rounds up, as with d -30 giving 0.
    return static_cast<int>(d % e <= 0 ? d / e : d / e + 1);
}

std::int64_t PatternFrameMask::SideFor(int tiles) const {
    CheckPieces();
    // Computed in 64 bits so large counts cannot overflow int; e 40, 10 tiles and c 50 give 500.
    return std::int64_t{m_topPiece->Width()} * tiles + 2 * std::int64_t{m_topLeftPiece->Width()};
}

void PatternFrameMask::MakeMask() {
    CheckPieces();
    const Bitmap32& corner = *m_topLeftPiece;
    const int c = corner.Width(), e = m_topPiece->Width();
    const std::int64_t wide = SideFor(m_columnCount), high = SideFor(m_rowCount);
    // Compared by division so wide x high is never formed. high is above 0 because the pieces are
    // not empty and the counts are at least 2.
    if (wide > kMaxBitmapPixels / high)
        throw std::length_error("a frame of " + std::to_string(wide) + " x " +
                                std::to_string(high) + " pixels is larger than the bitmap limit");
    const int w = static_cast<int>(wide), h = static_cast<int>(high);
    m_mask.SetSize(w, h);
    // Pixels no piece covers stay 0.
    m_mask.Clear(0);
    m_mask.drawMode = DrawMode::Blend;

    Bitmap32 turnedCorner = corner;
    m_mask.Draw(0, 0, turnedCorner);
    // Each quarter turn of the previous result gives the corner for the next position: top-left,
    // top-right, bottom-right, bottom-left.
    turnedCorner = RotateQuarterTurn(turnedCorner, true);
    m_mask.Draw(w - c, 0, turnedCorner);
    turnedCorner = RotateQuarterTurn(turnedCorner, true);
    m_mask.Draw(w - c, h - c, turnedCorner);
    turnedCorner = RotateQuarterTurn(turnedCorner, true);
    m_mask.Draw(0, h - c, turnedCorner);

    const Bitmap32& top = *m_topPiece;
    // Tiles start right of the corner at x = c and step by e, so the column-count tiles fill
    // exactly w - 2c.
    for (int i = 0; i < m_columnCount; ++i) m_mask.Draw(c + i * e, 0, top);
    // The turned tile is c wide and e high, so it sits at x = w - c and steps down by e.
    const Bitmap32 right = RotateQuarterTurn(top, true);
    for (int i = 0; i < m_rowCount; ++i)
        m_mask.Draw(w - right.Width(), c + i * right.Height(), right);
    const Bitmap32 bottom = RotateQuarterTurn(right, true);
    for (int i = 0; i < m_columnCount; ++i)
        m_mask.Draw(c + i * bottom.Width(), h - bottom.Height(), bottom);
    const Bitmap32 left = RotateQuarterTurn(bottom, true);
    for (int i = 0; i < m_rowCount; ++i) m_mask.Draw(0, c + i * left.Height(), left);

    // Paints the inside opaque white over anything the pieces drew inside the band.
    m_mask.FillRect({c, c, w - c, h - c}, 0xFFFFFFFF);
    m_innerRect = {kInnerMargin, kInnerMargin, w - kInnerMargin, h - kInnerMargin};
}

} // namespace ornell
