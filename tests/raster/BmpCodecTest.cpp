/*
 * Checks DecodeBMP on BMP files built byte by byte with BmpFile, on files written by other
 * programs, and on broken or damaged input. Good cases must decode to the listed pixels, given top
 * row first. Files from elsewhere must equal the plain PPM pictures stored beside them. Bad cases
 * must give nothing, with an error that names the reason. The last test cuts and damages every
 * good file and checks only that each failure comes with a message.
 */
#include "raster/ImageIO.h"

#include <fstream>
#include <gtest/gtest.h>

namespace ornell {
namespace {

constexpr Color32 kBlack = Rgba(0, 0, 0);
// Colour-table entries as 0x00RRGGBB and the opaque pixels they give.
constexpr std::uint32_t kTable[] = {0x102030, 0xFF0000, 0x00FF00, 0x0000FF};
// Each table entry with alpha 255 added; for example, kTable[0] 0x102030 becomes C0 0xFF102030.
constexpr Color32 C0 = 0xFF102030, C1 = 0xFFFF0000, C2 = 0xFF00FF00, C3 = 0xFF0000FF;

// Writes the low `bytes` bytes of value, little-endian, starting at `at`. The buffer must already
// be long enough.
void Put(Bytes& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A BMP written field by field, so that each header, table and offset can be set, right
// or wrong. The pixel offset points just past the table and `gap`.
struct BmpFile {
    // The defaults describe a 1 × 1, 24-bit, uncompressed picture with a 40-byte header and no
    // pixel data.
    std::uint32_t headerSize = 40;
    std::int32_t width = 1, height = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t colourCount = 0;
    // Inside the header when it has room for them, else right after it.
    std::vector<std::uint32_t> masks = {};
    // 4 bytes per entry, 3 in the core header.
    std::vector<std::uint32_t> colours = {};
    std::size_t gap = 0;
    Bytes pixels = {};

    Bytes Build() const {
        // Fourteen bytes of file header come first, then the info header, all zero until set.
        Bytes f(14 + headerSize, 0);
        f[0] = 'B', f[1] = 'M';
        Put(f, 14, headerSize, 4);
        auto field = [&](std::size_t at, std::uint32_t value, int bytes) {
            // A field that does not fit inside headerSize is dropped. With a 16-byte header,
            // width, height, planes and bits are written, but compression at 16 and the colour
            // count at 32 are not.
            if (at + bytes <= headerSize) Put(f, 14 + at, value, bytes);
        };
        // The 12-byte core header holds width and height in 2 bytes each.
        if (headerSize == 12) {
            field(4, static_cast<std::uint32_t>(width), 2);
            field(6, static_cast<std::uint32_t>(height), 2);
            field(8, 1, 2);
            field(10, bits, 2);
        } else {
            field(4, static_cast<std::uint32_t>(width), 4);
            field(8, static_cast<std::uint32_t>(height), 4);
            field(12, 1, 2);
            field(14, bits, 2);
            field(16, compression, 4);
            field(32, colourCount, 4);
        }
        for (std::size_t i = 0; i < masks.size(); ++i) {
            // Masks go at header offset 40 onward. A 52-byte header holds three of them and a
            // 40-byte header holds none; each mask that does not fit grows the file by 4 bytes.
            if (40 + 4 * i + 4 > headerSize) f.resize(f.size() + 4);
            Put(f, 14 + 40 + 4 * i, masks[i], 4);
        }
        for (std::uint32_t colour : colours) {
            // Entries are blue, green and red, plus a zero fourth byte except in the core header.
            // Put writes only the low 3 bytes.
            f.resize(f.size() + (headerSize == 12 ? 3 : 4));
            Put(f, f.size() - (headerSize == 12 ? 3 : 4), colour, 3);
        }
        f.resize(f.size() + gap);
        // The pixel offset at byte 10 is set to the length so far, just past the table and gap,
        // before the pixels go in. The file size at byte 2 is written last.
        Put(f, 10, static_cast<std::uint32_t>(f.size()), 4);
        f.insert(f.end(), pixels.begin(), pixels.end());
        Put(f, 2, static_cast<std::uint32_t>(f.size()), 4);
        return f;
    }
};

Bitmap32 Picture(int width, const std::vector<Color32>& topDown) {
    // Bits holds rows top first, so a top-down list copies straight in. The height is the count
    // divided by the width.
    const int height = static_cast<int>(topDown.size()) / width;
    Bitmap32 picture(width, height);
    std::copy(topDown.begin(), topDown.end(), picture.Bits());
    return picture;
}

struct GoodCase {
    const char* name;
    BmpFile file;
    int width;
    std::vector<Color32> expected; // top row first
};

// Each case gives the file, the width at which to lay out `expected`, and the pixels top row
// first. In RLE data, 0 0 ends a line, 0 1 ends the bitmap, 0 2 dx dy is a delta, and 0 n starts a
// literal run padded to an even byte count.
std::vector<GoodCase> GoodCases() {
    const std::vector<std::uint32_t> table(std::begin(kTable), std::end(kTable));
    // Red in bits 11–15, green in 5–10, blue in 0–4.
    const std::vector<std::uint32_t> rgb565 = {0xF800, 0x07E0, 0x001F};
    // Bottom-up files give their last row first: in the 1-bit case, the first data byte 0xA0 reads
    // indices 1, 0, 1 for the bottom row. Levels scale to 0..255 with rounding. In 5-5-5, 0x4210
    // holds 16 in each channel, and 16 × 255 / 31 ≈ 131.6 gives 132. In 5-6-5, 0x0821 holds 1 in
    // each channel, giving 8, 4 and 8.
    return {
        {"1-bit, rows padded to 4 bytes",
         {.width = 3,
          .height = 2,
          .bits = 1,
          .colours = {kTable[0], kTable[1]},
          .pixels = {0xA0, 0, 0, 0, 0x40, 0, 0, 0}},
         3,
         {C0, C1, C0, C1, C0, C1}},
        {"2-bit",
         {.width = 3, .bits = 2, .colours = table, .pixels = {0xE4, 0, 0, 0}},
         3,
         {C3, C2, C1}},
        {"4-bit with a short table: an index past it reads black",
         {.width = 3,
          .bits = 4,
          .colourCount = 2,
          .colours = {kTable[1], kTable[2]},
          .pixels = {0x01, 0x50, 0, 0}},
         3,
         {C1, C2, kBlack}},
        {"8-bit top-down, an index past the table reads black",
         {.width = 3,
          .height = -2,
          .bits = 8,
          .colourCount = 3,
          .colours = {0x102030, 0xFF0000, 0x00FF00},
          .pixels = {1, 2, 0, 0, 0, 200, 1, 0}},
         3,
         {C1, C2, C0, C0, kBlack, C1}},
        {"core header, 8-bit with a table that ends where the pixels begin",
         {.headerSize = 12,
          .width = 4,
          .bits = 8,
          .colours = {kTable[1], kTable[2], kTable[3]},
          .pixels = {0, 1, 2, 3}},
         4,
         {C1, C2, C3, kBlack}},
        {"core header, 24-bit",
         {.headerSize = 12,
          .width = 2,
          .height = 2,
          .pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}},
         2,
         {Rgba(9, 8, 7), Rgba(12, 11, 10), Rgba(3, 2, 1), Rgba(6, 5, 4)}},
        {"OS/2 2.x header of 16 bytes, 24-bit",
         {.headerSize = 16, .width = 1, .pixels = {0x30, 0x20, 0x10, 0}},
         1,
         {C0}},
        {"V5 header, 24-bit, after a gap",
         {.headerSize = 124, .width = 1, .gap = 6, .pixels = {0x30, 0x20, 0x10, 0}},
         1,
         {C0}},
        {"24-bit with a colour table it does not need",
         {.width = 1,
          .colourCount = 2,
          .colours = {kTable[1], kTable[2]},
          .pixels = {0xFF, 0, 0, 0}},
         1,
         {C3}},
        {"16-bit, 5-5-5 without masks",
         {.width = 4, .bits = 16, .pixels = {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42}},
         4,
         {C1, C2, C3, Rgba(132, 132, 132)}},
        {"16-bit, 5-6-5 masks after a 40-byte header",
         {.width = 2,
          .bits = 16,
          .compression = 3,
          .masks = rgb565,
          .pixels = {0x20, 0x00, 0x21, 0x08}},
         2,
         {Rgba(0, 4, 0), Rgba(8, 4, 8)}},
        {"16-bit, 5-6-5 masks inside a 52-byte header",
         {.headerSize = 52,
          .width = 2,
          .bits = 16,
          .compression = 3,
          .masks = rgb565,
          .pixels = {0x00, 0xF8, 0xFF, 0xFF}},
         2,
         {C1, Rgba(255, 255, 255)}},
        {"16-bit, 4-4-4-4 alpha masks after a 40-byte header: alpha is not read",
         {.width = 2,
          .bits = 16,
          .compression = 6,
          .masks = {0x0F00, 0x00F0, 0x000F, 0xF000},
          .pixels = {0x00, 0x8F, 0x23, 0x01}},
         2,
         {C1, Rgba(17, 34, 51)}},
        {"32-bit, 10-10-10 masks inside a V4 header",
         {.headerSize = 108,
          .width = 2,
          .bits = 32,
          .compression = 3,
          .masks = {0x3FF00000, 0x000FFC00, 0x000003FF},
          .pixels = {0x00, 0x00, 0xF8, 0x3F, 0x03, 0x00, 0x10, 0x00}},
         2,
         {Rgba(255, 128, 0), Rgba(0, 0, 1)}},
        {"32-bit without masks: the fourth byte is not alpha",
         {.width = 2, .bits = 32, .pixels = {0x30, 0x20, 0x10, 0x00, 0x30, 0x20, 0x10, 0x80}},
         2,
         {C0, C0}},
        {"32-bit, an alpha mask inside a V5 header is not read",
         {.headerSize = 124,
          .width = 1,
          .bits = 32,
          .compression = 3,
          .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          .pixels = {0x30, 0x20, 0x10, 0x00}},
         1,
         {C0}},
        {"RLE8: runs, a delta, end of line, a padded literal run, end of bitmap",
         {.width = 4,
          .height = 3,
          .bits = 8,
          .compression = 1,
          .colours = table,
          .pixels = {2, 1, 0, 2, 1, 1, 1, 2, 0, 0, 0, 3, 0, 3, 1, 0, 0, 1}},
         4,
         {C0, C3, C1, kBlack, kBlack, kBlack, kBlack, C2, C1, C1, kBlack, kBlack}},
        {"RLE8 runs past the end of a row lose what lies beyond it",
         {.width = 2,
          .height = 2,
          .bits = 8,
          .compression = 1,
          .colours = table,
          .pixels = {3, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 1}},
         2,
         {C2, C3, C1, C1}},
        {"RLE8 cut off: read as far as it goes, the rest black",
         {.width = 4,
          .height = 2,
          .bits = 8,
          .compression = 1,
          .colours = table,
          .pixels = {4, 2, 0, 0, 2, 1}},
         4,
         {C1, C1, kBlack, kBlack, C2, C2, C2, C2}},
        {"RLE8 in an OS/2 2.x header of 64 bytes",
         {.headerSize = 64,
          .width = 2,
          .bits = 8,
          .compression = 1,
          .colours = table,
          .pixels = {2, 3, 0, 1}},
         2,
         {C3, C3}},
        {"RLE4: a run of two alternating indices, a padded literal run of odd length",
         {.width = 5,
          .height = 2,
          .bits = 4,
          .compression = 2,
          .colours = table,
          .pixels = {5, 0x12, 0, 0, 0, 5, 0x31, 0x20, 0x30, 0, 0, 1}},
         5,
         {C3, C1, C2, C0, C3, C1, C2, C1, C2, C1}},
        {"RLE4 cut inside a literal run",
         {.width = 4, .bits = 4, .compression = 2, .colours = table, .pixels = {0, 4, 0x12}},
         4,
         {C1, C2, kBlack, kBlack}},
    };
}

TEST(BmpCodec, ReadsEveryKindOfBmp) {
    for (const GoodCase& c : GoodCases()) {
        std::string error;
        const auto read = DecodeBMP(c.file.Build(), &error);
        ASSERT_TRUE(read) << c.name << ": " << error;
        EXPECT_EQ(*read, Picture(c.width, c.expected)) << c.name;
    }
}

// A picture written as plain PPM text ("P3", width, height, 255, then r g b per pixel).
Bitmap32 ReadPlainPpm(const std::string& path) {
    std::ifstream in(path);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    EXPECT_EQ(magic, "P3") << path;
    Bitmap32 picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            in >> r >> g >> b;
            picture.SetPixel(x, y, Rgba(r, g, b));
        }
    // The stream must still be good after the last number, so a file holding fewer numbers than
    // pixels fails the test.
    EXPECT_TRUE(in) << path;
    return picture;
}

Bytes Fixture(const std::string& name) {
    // The path is the fixtures directory plus bmp/, with 1 << 20 passed as ReadFileBytes' limit. A
    // failed read gives empty Bytes instead of a value.
    return ReadFileBytes(std::string(ORNELL_FIXTURES) + "bmp/" + name, 1 << 20).value_or(Bytes{});
}

// Files made by other programs from the PPM pictures beside them (see the fixtures' README).
const std::pair<const char*, const char*> kWrittenElsewhere[] = {
    {"im-1bit.bmp", "bw.ppm"},           {"im-24.bmp", "colours.ppm"},
    {"im-4bit.bmp", "colours.ppm"},      {"im-core-24.bmp", "colours.ppm"},
    {"im-core-4bit.bmp", "colours.ppm"}, {"im-v5-32.bmp", "colours.ppm"},
    {"im-rle8.bmp", "runs.ppm"},         {"im-rgb565.bmp", "levels565.ppm"},
    {"im-rgb555.bmp", "levels555.ppm"},  {"im-argb1555.bmp", "levels555.ppm"},
    {"im-argb4444.bmp", "levels4.ppm"},  {"pil-l.bmp", "greys.ppm"},
    {"pil-p.bmp", "colours.ppm"},        {"pil-rgba.bmp", "colours.ppm"},
};

TEST(BmpCodec, ReadsFilesOfOtherProgramsAsTheyWereGiven) {
    for (const auto& [bmp, given] : kWrittenElsewhere) {
        std::string error;
        const auto read = DecodeBMP(Fixture(bmp), &error);
        ASSERT_TRUE(read) << bmp << ": " << error;
        EXPECT_EQ(*read, ReadPlainPpm(std::string(ORNELL_FIXTURES) + "bmp/" + given)) << bmp;
    }
}

struct BadCase {
    const char* name;
    Bytes file;
    const char* reason;
};

Bytes WithField(Bytes file, std::size_t at, std::uint32_t value) {
    // Overwrites one 4-byte little-endian field of a copy; offset 10 is the pixel offset and
    // offset 14 the header size.
    Put(file, at, value, 4);
    return file;
}

Bytes Cut(Bytes file, std::size_t keep) {
    file.resize(keep);
    return file;
}

std::vector<BadCase> BadCases() {
    const Bytes pixel24 = {1, 2, 3, 0};
    const BmpFile rle8{.width = 4, .height = 2, .bits = 8, .compression = 1};
    // Builds the 4 × 2 RLE8 file around the given data, with no colour table.
    auto rle8With = [&](Bytes data) {
        BmpFile f = rle8;
        f.pixels = std::move(data);
        return f.Build();
    };
    // The smallest good file is 14 + 40 header bytes plus one padded 24-bit pixel, 58 bytes in
    // all.
    const Bytes good = BmpFile{.pixels = pixel24}.Build();
    // Each reason must appear in the error text. In the gapped-mask case, 0xF0F000 has two
    // separate runs of set bits. In the last case the only data, 0 and 1, ends the bitmap at once,
    // for 268,435,456 pixels.
    return {
        {"the 58-byte file: 24-bit, a colour count past the data",
         BmpFile{.colourCount = 0xFFFFFFFF, .pixels = pixel24}.Build(), "colour table"},
        {"32-bit, a colour count with no table",
         BmpFile{.bits = 32, .colourCount = 1000, .pixels = pixel24}.Build(), "colour table"},
        {"8-bit, a colour count past the pixel offset",
         BmpFile{.bits = 8, .colourCount = 3, .colours = {0, 0}, .pixels = pixel24}.Build(),
         "colour table"},
        {"a pixel offset past the end", WithField(good, 10, 0x7FFFFFF0), "truncated"},
        {"a pixel offset inside the headers", WithField(good, 10, 20), "into the headers"},
        {"a header larger than the file", WithField(good, 14, 0xFFFFFFF0), "header"},
        {"an unknown header size", BmpFile{.headerSize = 100}.Build(), "unknown BMP header"},
        {"more rows than the data holds", BmpFile{.height = 2, .pixels = pixel24}.Build(),
         "truncated"},
        {"only the file header", Cut(good, 16), "truncated"},
        {"absurd dimensions", BmpFile{.width = 65536, .height = 65536}.Build(), "too large"},
        {"a negative width", BmpFile{.width = -1}.Build(), "no size"},
        {"no bits per pixel", BmpFile{.bits = 0}.Build(), "0-bit"},
        {"3 bits per pixel", BmpFile{.bits = 3}.Build(), "3-bit"},
        {"64 bits per pixel", BmpFile{.bits = 64}.Build(), "64-bit"},
        {"masks for a 24-bit picture",
         BmpFile{.compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}, .pixels = pixel24}.Build(),
         "16 or 32"},
        {"a mask with a gap",
         BmpFile{.bits = 32, .compression = 3, .masks = {0xF0F000, 0xF00, 0xF}, .pixels = pixel24}
             .Build(),
         "one run of bits"},
        {"masks cut off by the end of the file", BmpFile{.bits = 32, .compression = 3}.Build(),
         "truncated"},
        {"an embedded JPEG", BmpFile{.compression = 4, .pixels = pixel24}.Build(), "type 4"},
        {"an unknown compression", BmpFile{.compression = 11, .pixels = pixel24}.Build(),
         "type 11"},
        {"OS/2 Huffman coding", BmpFile{.headerSize = 64, .bits = 1, .compression = 3}.Build(),
         "type 3"},
        {"RLE8 on a 4-bit picture", BmpFile{.bits = 4, .compression = 1}.Build(), "RLE8"},
        {"RLE4 on an 8-bit picture", BmpFile{.bits = 8, .compression = 2}.Build(), "RLE4"},
        {"a top-down RLE picture", BmpFile{.height = -1, .bits = 8, .compression = 1}.Build(),
         "top-down"},
        {"an RLE delta past the end of a row", rle8With({0, 2, 5, 0}), "runs off"},
        {"an RLE delta above the picture", rle8With({0, 2, 0, 3}), "runs off"},
        {"RLE pixels above the last row", rle8With({0, 0, 0, 0, 1, 1}), "runs off"},
        {"16384 x 16384 RLE pixels from two bytes",
         BmpFile{.width = 16384, .height = 16384, .bits = 8, .compression = 1, .pixels = {0, 1}}
             .Build(),
         "too short"},
    };
}

TEST(BmpCodec, HostileFilesGiveNothingWithAReason) {
    for (const BadCase& c : BadCases()) {
        std::string error;
        // Failure means an empty result, and the reason is looked for as a substring of the error.
        EXPECT_FALSE(DecodeBMP(c.file, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    // The first case differs from the good file only in its colour count, so both are 58 bytes.
    EXPECT_EQ(BadCases().front().file.size(), 58u);
}

// Run-length data is not trusted with a large picture it could hardly describe, but a small
// picture is read from any data, and a large one from real data, even cut in half.
TEST(BmpCodec, RunLengthDataMustBeAbleToDescribeThePicture) {
    const BmpFile blank{.width = 1024,
                        .height = 1024,
                        .bits = 8,
                        .compression = 1,
                        .colours = {0xFFFFFF},
                        .pixels = {0, 1}};
    // Data 0, 1 ends the bitmap at once, yet the 1024 × 1024 picture is still read, with every
    // pixel black rather than the white of the table.
    EXPECT_EQ(DecodeBMP(blank.Build()), Bitmap32(1024, 1024, kBlack));

    BmpFile white{
        .width = 2000, .height = 2000, .bits = 8, .compression = 1, .colours = {0xFFFFFF}};
    for (int y = 0; y < white.height; ++y) {
        for (int x = 0; x < white.width; x += 250)
            white.pixels.insert(white.pixels.end(), {250, 0});
        white.pixels.insert(white.pixels.end(), {0, 0});
    }
    EXPECT_EQ(DecodeBMP(white.Build()), Bitmap32(2000, 2000, Rgba(255, 255, 255)));
    // Half the data is exactly 1000 rows. Rows are stored bottom first, so they fill the lower
    // half and the top stays black.
    white.pixels.resize(white.pixels.size() / 2);
    const auto half = DecodeBMP(white.Build());
    ASSERT_TRUE(half) << "a file cut in half reads as far as it goes";
    EXPECT_EQ(half->Pixel(0, 0), kBlack);
    EXPECT_EQ(half->Pixel(1999, 1999), Rgba(255, 255, 255));
}

// Every file above, cut at every length and damaged at every byte, gives a picture or
// nothing with a reason: never a crash, a read outside the data or a hang (the sanitizer
// build watches this test).
TEST(BmpCodec, DamagedFilesNeverCrash) {
    std::vector<Bytes> files;
    for (const GoodCase& c : GoodCases()) files.push_back(c.file.Build());
    for (const auto& [bmp, given] : kWrittenElsewhere) files.push_back(Fixture(bmp));
    // Every prefix shorter than the file is tried, and every byte is set in turn to 0x00, 0x7F,
    // 0x80 or 0xFF, one position at a time.
    for (const Bytes& original : files)
        for (std::size_t at = 0; at < original.size(); ++at) {
            for (std::uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
                Bytes damaged = original;
                damaged[at] = value;
                std::string error;
                // A decoded picture passes whatever it holds; only a failure is checked, for a
                // non-empty message.
                if (!DecodeBMP(damaged, &error)) {
                    EXPECT_FALSE(error.empty());
                }
            }
            std::string error;
            if (!DecodeBMP(Cut(original, at), &error)) {
                EXPECT_FALSE(error.empty());
            }
        }
}

} // namespace
} // namespace ornell
