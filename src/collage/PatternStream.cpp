/*
 * Reads and writes the little-endian 32-bit fields of pattern files. Every read goes through
 * ReadUInt32, which throws BadPatternData instead of reading past the end, and ReadPoint and
 * ReadCount add their own range checks.
 */
#include "collage/PatternStream.h"

#include "common/ByteOrder.h"

namespace ornell {

std::uint32_t PatternReader::ReadUInt32() {
    if (Remaining() < 4) throw BadPatternData("the pattern file ends inside a record");
    const std::uint8_t* p = m_data.data() + m_position;
    // The position moves only after the check, so a failed read leaves it unchanged.
    m_position += 4;
    return LittleEndian32(p);
}

std::int32_t PatternReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadUInt32());
}

namespace {

bool NearSide(std::int64_t value, std::int64_t side) {
    // With a margin of 1 and a side of 400 this accepts -400 to 800.
    return value >= -kPatternMarginSides * side && value <= (1 + kPatternMarginSides) * side;
}

} // namespace

bool NearCanvas(Point p, int canvasWidth, int canvasHeight) {
    return NearSide(p.x, canvasWidth) && NearSide(p.y, canvasHeight);
}

Point PatternReader::ReadPoint(int canvasWidth, int canvasHeight) {
    const std::int32_t x = ReadInt32();
    // Reading x in its own statement fixes the order of the two fields: x, then y.
    const Point p{x, ReadInt32()};
    if (!NearCanvas(p, canvasWidth, canvasHeight))
        throw BadPatternData("a point in the pattern file lies far outside its canvas");
    return p;
}

int PatternReader::ReadCount(std::size_t itemBytes) {
    const std::int32_t count = ReadInt32();
    // Computed in 64 bits; a negative count is refused too.
    if (count < 0 || static_cast<std::uint64_t>(count) * itemBytes > Remaining())
        throw BadPatternData("a count in the pattern file is more than the file holds");
    return count;
}

void PatternWriter::WriteUInt32(std::uint32_t value) {
    // Lowest byte first.
    for (int shift = 0; shift < 32; shift += 8)
        m_out.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace ornell
