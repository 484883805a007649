/*
 * Reads and writes a curves document as a fixed little-endian layout. It holds a length-prefixed
 * identifier padded to 256 bytes, a version word and the document's level tables. Then come every
 * channel's curve type, its control points and its curve, and last the selected channel, histogram
 * scale and curve type. FieldReader and FieldWriter visit the fields in the same order, so a
 * change on one side must be matched on the other and in CurvesFileSize. Reading checks header,
 * version and size first, and replaces the caller's document only after every value passes Valid.
 */
#include "raster/CurvesFile.h"

#include <cstring>
#include <string_view>

namespace ornell {

namespace {

constexpr std::string_view kIdentifier = "RavizezoZozar Curves";
// The 256-byte header block plus the 4-byte version after it.
constexpr std::size_t kHeaderBytes = 260;

// Reads fields in order from a span that the caller has checked holds them all.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes) {}

    template <class Int> void Read(Int& value) {
        // Least significant byte first; an int32 −1 (an empty point) is written as FF FF FF FF and
        // reads back as −1 through the cast.
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < sizeof(Int); ++i)
            v |= static_cast<std::uint32_t>(m_bytes[m_at + i]) << (8 * i);
        value = static_cast<Int>(v);
        m_at += sizeof(Int);
    }

    void Read(LevelTable& table) {
        std::memcpy(table.data(), m_bytes.data() + m_at, table.size());
        m_at += table.size();
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

class FieldWriter {
public:
    explicit FieldWriter(std::size_t size) { m_bytes.reserve(size); }

    template <class Int> void Write(Int value) {
        const auto v = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < sizeof(Int); ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Write(const LevelTable& table) {
        m_bytes.insert(m_bytes.end(), table.begin(), table.end());
    }
    // Zero-fills up to an absolute size, here the end of the header block.
    void Pad(std::size_t size) { m_bytes.resize(size, 0); }
    Bytes Take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

bool ValidLevel(std::int32_t v) {
    return v >= 0 && v <= 255;
}

bool ValidCurveType(std::int32_t type) {
    return type == kSmoothCurve || type == kFreeCurve;
}

bool Valid(const CurvesDocument& document) {
    if (document.channel < 0 || document.channel >= kToneChannels) return false;
    if (!ValidCurveType(document.curveType)) return false;
    for (int c = 0; c < kToneChannels; ++c) {
        const CurveChannel& channel = document.curves.Channel(c);
        if (!ValidCurveType(channel.type)) return false;
        for (const CurvePoint& p : channel.points)
            if (p.x != -1 && !(ValidLevel(p.x) && ValidLevel(p.y))) return false;
    }
    return true;
}

} // namespace

std::size_t CurvesFileSize(int tableChannels) {
    // Per tone channel: 4 bytes of type, 17 points of 8 bytes and 256 curve bytes, 396 in all.
    // With 3 tables the size is 260 + 768 + 396 per channel + 12.
    return kHeaderBytes + 256 * static_cast<std::size_t>(tableChannels) +
           kToneChannels * (4 + kCurvePoints * 8 + 256) + 12;
}

CurvesFileStatus ReadCurvesFile(std::span<const std::uint8_t> bytes, CurvesDocument& document) {
    // Only the length byte and the identifier are compared; the rest of the header block is
    // ignored.
    if (bytes.size() < kHeaderBytes || bytes[0] != kIdentifier.size() ||
        std::memcmp(bytes.data() + 1, kIdentifier.data(), kIdentifier.size()) != 0)
        return CurvesFileStatus::WrongHeader;
    FieldReader reader(bytes.subspan(256));
    std::uint32_t version = 0;
    reader.Read(version);
    if (version >= 2) return CurvesFileStatus::NewerVersion;
    // The expected size follows the caller's table count, so that count must be set before
    // reading; extra bytes are ignored.
    if (bytes.size() < CurvesFileSize(static_cast<int>(document.table.size())))
        return CurvesFileStatus::Damaged;

    CurvesDocument read;
    read.table.resize(document.table.size());
    for (LevelTable& table : read.table) reader.Read(table);
    for (int c = 0; c < kToneChannels; ++c) reader.Read(read.curves.Channel(c).type);
    for (int c = 0; c < kToneChannels; ++c)
        for (CurvePoint& p : read.curves.Channel(c).points) {
            reader.Read(p.x);
            reader.Read(p.y);
        }
    for (int c = 0; c < kToneChannels; ++c) reader.Read(read.curves.Channel(c).curve);
    reader.Read(read.channel);
    reader.Read(read.histogramScale);
    reader.Read(read.curveType);
    if (!Valid(read)) return CurvesFileStatus::Damaged;
    document = std::move(read);
    return CurvesFileStatus::Loaded;
}

Bytes WriteCurvesFile(const CurvesDocument& document) {
    FieldWriter writer(CurvesFileSize(static_cast<int>(document.table.size())));
    writer.Write(static_cast<std::uint8_t>(kIdentifier.size()));
    for (char ch : kIdentifier) writer.Write(static_cast<std::uint8_t>(ch));
    writer.Pad(256);
    writer.Write(static_cast<std::uint32_t>(kCurvesFileVersion));
    for (const LevelTable& table : document.table) writer.Write(table);
    for (int c = 0; c < kToneChannels; ++c) writer.Write(document.curves.Channel(c).type);
    for (int c = 0; c < kToneChannels; ++c)
        for (const CurvePoint& p : document.curves.Channel(c).points) {
            writer.Write(p.x);
            writer.Write(p.y);
        }
    for (int c = 0; c < kToneChannels; ++c) writer.Write(document.curves.Channel(c).curve);
    writer.Write(document.channel);
    writer.Write(document.histogramScale);
    writer.Write(document.curveType);
    return writer.Take();
}

} // namespace ornell
