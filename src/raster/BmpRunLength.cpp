#include "raster/BmpRunLength.h"

#include <algorithm>

namespace ornell::bmp {

namespace {

// Runs give at most 255 pixels for two bytes. Data that would have to describe eight times
// that many pixels per byte leaves nearly all of its picture to end-of-line and delta codes
// or is a sliver of a cut-off file: such a picture is not worth the memory it would take.
// Pictures up to kPixelsReadFromAnyData are read from any amount of data.
constexpr std::int64_t kMostPixelsPerByte = 1024;
constexpr std::int64_t kPixelsReadFromAnyData = std::int64_t{1} << 20;

// The codes that follow a zero byte; higher values start a run of literal pixels.
enum : std::uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

// The index of pixel `i` of a literal run, whose bytes hold one index each (RLE8) or two
// (RLE4, high nibble first).
int IndexAt(const std::uint8_t* bytes, int i, bool nibbles) {
    if (!nibbles) return bytes[i];
    const std::uint8_t byte = bytes[i / 2];
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// Where the data writes next: x along the row, rows counted from the bottom. Runs may go on
// past the end of their row, as writers that encode the padding of each row make them:
// what lies beyond the row is dropped.
class Cursor {
public:
    Cursor(Bitmap32& bitmap, const std::vector<Color32>& palette)
        : m_bitmap(bitmap)
        , m_palette(palette) {}

    bool OnPicture() const { return m_row < m_bitmap.Height(); }
    void Put(int index) {
        if (m_x < m_bitmap.Width())
            m_bitmap.ScanLine(m_bitmap.Height() - 1 - m_row)[m_x++] =
                m_palette[static_cast<std::size_t>(index)];
    }
    void NextLine() {
        m_x = 0;
        ++m_row;
    }
    bool Move(int dx, int dy) {
        m_x += dx;
        m_row += dy;
        return m_x <= m_bitmap.Width() && m_row <= m_bitmap.Height();
    }

private:
    Bitmap32& m_bitmap;
    const std::vector<Color32>& m_palette;
    int m_x = 0;
    int m_row = 0;
};

std::optional<Bitmap32> RunsOffThePicture(std::string& reason) {
    reason = "the compressed data runs off the picture";
    return std::nullopt;
}

} // namespace

std::optional<Bitmap32> DecodeRunLength(std::span<const std::uint8_t> data, const Layout& layout,
                                        std::string& reason) {
    const std::int64_t pixels = std::int64_t{layout.width} * layout.height;
    const std::int64_t describable = static_cast<std::int64_t>(data.size()) * kMostPixelsPerByte;
    if (pixels > std::max(kPixelsReadFromAnyData, describable)) {
        reason = "the compressed data is far too short for a picture of " +
                 std::to_string(layout.width) + " x " + std::to_string(layout.height) + " pixels";
        return std::nullopt;
    }
    Bitmap32 bitmap(layout.width, layout.height, Rgba(0, 0, 0));
    Cursor cursor(bitmap, layout.palette);
    const bool nibbles = layout.bitsPerPixel == 4;
    std::size_t at = 0;
    while (data.size() - at >= 2) {
        const int count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0) { // `count` pixels repeating the index or the two indices of `code`
            if (!cursor.OnPicture()) return RunsOffThePicture(reason);
            const int even = nibbles ? code >> 4 : code, odd = nibbles ? code & 0x0F : code;
            for (int i = 0; i < count; ++i) cursor.Put(i % 2 == 0 ? even : odd);
        } else if (code == kEndOfLine) {
            cursor.NextLine();
        } else if (code == kEndOfBitmap) {
            break;
        } else if (code == kDelta) {
            if (data.size() - at < 2) break;
            if (!cursor.Move(data[at], data[at + 1])) return RunsOffThePicture(reason);
            at += 2;
        } else { // `code` pixels stored one by one, padded to a whole number of 16-bit words
            if (!cursor.OnPicture()) return RunsOffThePicture(reason);
            const std::size_t bytes = nibbles ? (code + 1) / 2 : static_cast<std::size_t>(code);
            const std::size_t held = std::min(bytes, data.size() - at);
            const int available = std::min<int>(code, static_cast<int>(nibbles ? 2 * held : held));
            for (int i = 0; i < available; ++i) cursor.Put(IndexAt(&data[at], i, nibbles));
            at += std::min(bytes + bytes % 2, data.size() - at);
        }
    }
    return bitmap;
}

} // namespace ornell::bmp
