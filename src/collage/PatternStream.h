#pragma once

#include "common/Files.h"
#include "raster/Geometry.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace ornell {

// The little-endian 32-bit fields of pattern files, and the limits of what a pattern file may
// hold.
//
// The designer makes canvases of 100 to 2000 pixels a side, polygons of 3 to 100 points and
// closed curves of 2 to 100 edges (at most 301 control points); the built-in patterns have
// canvases of 200 to 600 pixels, at most 27 shapes and at most 25 points to an outline, all
// on their canvas. The limits below leave room above all of that and bound what reading and
// drawing a pattern can cost; a file beyond any of them is refused whole.

// Canvas sides above this are refused: twice the designer's largest.
inline constexpr int kMaxPatternCanvasSide = 4000;
// Files of more shapes are refused: ten times the busiest built-in pattern, more than anyone
// draws by hand.
inline constexpr int kMaxPatternShapes = 256;
// A free polygon of more points is refused: the designer makes at most 100.
inline constexpr int kMaxPolygonPoints = 128;
// The largest edge count of regular polygons and closed curves, as the designer makes them.
inline constexpr int kMaxShapeEdges = 100;
// Filling an outline with anti-aliasing takes time that grows with the square of the
// outline's length (a zigzag of 256 points across 1000 pixels takes 12 s), so the length of
// outlines is bounded, counted in rounds of the canvas (2 x (width + height)): at most
// kMaxOutlineRounds for one shape (a rectangle round the whole margin below is 3) and
// kMaxPatternRounds for all shapes together. The built-in patterns reach 0.93 and 3.8.
inline constexpr double kMaxOutlineRounds = 4;
inline constexpr double kMaxPatternRounds = 32;
// Design points may lie outside the canvas (a shape dragged past an edge) by at most this
// many canvas sides, so that a shape is at most three times the output wide and high at any
// size the pattern is drawn at.
inline constexpr int kPatternMarginSides = 1;

// Whether a design point lies within kPatternMarginSides canvas sides of the canvas.
bool NearCanvas(Point p, int canvasWidth, int canvasHeight);

// Bad data in a pattern file: a read past its end, a count the file cannot hold, a value
// no shape can take. Reading stops at the first one and the whole file is dropped.
struct BadPatternData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads fields from a pattern file in memory; every read is checked against the bytes left.
class PatternReader {
public:
    explicit PatternReader(std::span<const std::uint8_t> data)
        : m_data(data) {}

    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    // A design point of a shape on a canvas of this size; it must lie within
    // kPatternMarginSides canvas sides of the canvas.
    Point ReadPoint(int canvasWidth, int canvasHeight);
    // A count of items of `itemBytes` bytes each that must all still be in the file.
    int ReadCount(std::size_t itemBytes);
    std::size_t Remaining() const { return m_data.size() - m_position; }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
};

// Appends fields to a pattern file being written.
class PatternWriter {
public:
    explicit PatternWriter(Bytes& out)
        : m_out(out) {}

    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
    void WriteUInt32(std::uint32_t value);
    void WritePoint(Point p) {
        WriteInt32(p.x);
        WriteInt32(p.y);
    }

private:
    Bytes& m_out;
};

} // namespace ornell
