#include "raster/ImageIO.h"

#include "ChildCost.h"

#include <cstring>
#include <gtest/gtest.h>
#include <zlib.h>

namespace ornell {
namespace {

using test::CostInChild;

constexpr std::int64_t kSmallKiB = 64 * 1024;

void PutBigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk with a correct checksum; `declared` replaces the length field when given, so that
// a chunk can claim more than it holds.
Bytes Chunk(const char* type, const Bytes& body, std::int64_t declared = -1) {
    Bytes chunk;
    PutBigEndian(chunk, static_cast<std::uint32_t>(declared < 0 ? body.size() : declared));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    PutBigEndian(chunk, static_cast<std::uint32_t>(
                            crc32(0, chunk.data() + 4, static_cast<uInt>(body.size() + 4))));
    return chunk;
}

Bytes Header(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colour) {
    Bytes body;
    PutBigEndian(body, width);
    PutBigEndian(body, height);
    body.insert(body.end(), {depth, colour, 0, 0, 0});
    return Chunk("IHDR", body);
}

Bytes Deflated(const Bytes& plain, int level = 9) {
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    Bytes packed(size);
    compress2(packed.data(), &size, plain.data(), static_cast<uLong>(plain.size()), level);
    packed.resize(size);
    return packed;
}

Bytes Png(std::initializer_list<Bytes> chunks) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Bytes& c : chunks) png.insert(png.end(), c.begin(), c.end());
    return png;
}

// Rows of an 8-bit RGBA picture of one colour, each with filter byte 0.
Bytes Rows(int width, int height, std::uint8_t value) {
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), std::size_t{4} * width, value);
    }
    return rows;
}

constexpr std::uint8_t kRgba = 6;

// Files whose header asks for far more than their data could ever fill must fail before
// the picture or libpng's row buffers are allocated, in a moment and in little memory.
TEST(PngCodec, SizesTheDataCannotFillFailFastInLittleMemory) {
    const Bytes noRows = Chunk("IDAT", Deflated({}));
    const Bytes end = Chunk("IEND", {});
    struct Case {
        const char* what;
        Bytes png;
        const char* reason;
    };
    const Case cases[] = {
        {"16384 x 16384 with 11 bytes of image data",
         Png({Header(16384, 16384, 8, kRgba), Chunk("IDAT", Bytes(11, 0)), end}),
         "too little image data"},
        {"a row of 2^27 pixels in 16 bits", Png({Header(1u << 27, 1, 16, kRgba), noRows, end}),
         "IHDR"},
        {"a text chunk declaring 1 GiB",
         Png({Header(8, 8, 8, kRgba), Chunk("tEXt", Bytes(12, 'a'), 1 << 30)}),
         "a chunk runs past its end"},
        {"a text chunk declaring 1 GiB after the image data",
         Png({Header(16384, 16384, 8, kRgba), noRows, Chunk("tEXt", Bytes(12, 'a'), 1 << 30)}),
         "a chunk runs past its end"},
        {"a calibration chunk declaring 1.9 GiB, which libpng's own limit lets through",
         Png({Header(524293, 19456, 4, 0), Chunk("pCAL", Bytes(4, 'a'), 0x79000002)}),
         "a chunk runs past its end"},
    };
    for (const Case& c : cases) {
        const auto cost = CostInChild(
            [&] {
                std::string error;
                return !DecodePNG(c.png, &error) && error.find(c.reason) != std::string::npos;
            },
            5);
        EXPECT_TRUE(cost.finished) << c.what;
        EXPECT_TRUE(cost.succeeded) << c.what << ": no failure with \"" << c.reason << "\"";
        EXPECT_LT(cost.peakKiB, kSmallKiB) << c.what;
    }
    EXPECT_EQ(cases[0].png.size(), 68u);
    EXPECT_EQ(cases[2].png.size(), 57u);
}

// The check against the data must let through what deflate can really do: a picture of one
// colour packed as tightly as zlib packs, and a small one.
TEST(PngCodec, TightlyPackedAndTinyPicturesStillLoad) {
    const Bytes end = Chunk("IEND", {});
    const Bytes flat =
        Png({Header(3000, 2000, 8, kRgba), Chunk("IDAT", Deflated(Rows(3000, 2000, 0x7F))), end});
    EXPECT_LT(flat.size(), 30000u) << "packed close to deflate's limit";
    const auto picture = DecodePNG(flat);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 3000);
    EXPECT_EQ(picture->Pixel(2999, 1999), 0x7F7F7F7Fu);

    const Bytes dot = Png({Header(1, 1, 8, kRgba), Chunk("IDAT", Deflated({0, 1, 2, 3, 4})), end});
    const auto one = DecodePNG(dot);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->Pixel(0, 0), 0x04010203u);
}

// A compressed text chunk that inflates to 64 MiB is cut off at libpng's chunk ceiling: the
// picture loads and the text never takes its full size in memory.
TEST(PngCodec, AncillaryChunksStayWithinTheCeiling) {
    Bytes text{'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
    const Bytes packed = Deflated(Bytes(64u << 20, 'x'));
    text.insert(text.end(), packed.begin(), packed.end());
    const Bytes png = Png({Header(4, 4, 8, kRgba), Chunk("zTXt", text),
                           Chunk("IDAT", Deflated(Rows(4, 4, 9))), Chunk("IEND", {})});
    const auto cost = CostInChild(
        [&] {
            const auto picture = DecodePNG(png);
            return picture && picture->Pixel(3, 3) == 0x09090909u;
        },
        10);
    EXPECT_TRUE(cost.succeeded) << "the picture loads";
    EXPECT_LT(cost.peakKiB, 32 * 1024);
}

} // namespace
} // namespace ornell
