/*
 * Tests the JPEG decoder against baseline, progressive and arithmetic-coded files made with
 * libjpeg directly. The checks cover truncation, end markers inside the data, frame headers
 * claiming a size the data cannot fill, large flat pictures, recoverable warnings and a set of
 * sample files. Helpers walk the marker segments by their two-byte big-endian lengths to find the
 * frame header, the tables and the start of the first scan's data. The size check decodes in a
 * child process so that its memory peak and running time can be measured.
 */
#include "raster/ImageIO.h"

#include "../shell/LogCapture.h"
#include "ChildCost.h"
#include "PhotoLike.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace ornell {
namespace {

using test::CostInChild;

enum class Coding { Baseline, Progressive, Arithmetic };

// Any value other than the first two names itself arithmetic.
const char* Name(Coding coding) {
    switch (coding) {
    case Coding::Baseline:
        return "baseline";
    case Coding::Progressive:
        return "progressive";
    default:
        return "arithmetic";
    }
}

// The codings our encoder does not write, made with the library directly.
Bytes Encode(const Bitmap32& picture, Coding coding, int quality = 85) {
    // Baseline goes through the program's own encoder; the other codings are written here with
    // libjpeg.
    if (coding == Coding::Baseline) return EncodeJPEG(picture, quality);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
    // Four bytes per pixel are read as blue, green, red and an ignored byte, so no alpha is
    // encoded.
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (coding == Coding::Progressive) jpeg_simple_progression(&cinfo);
    // Arithmetic coding replaces Huffman coding and can be combined with progression.
    cinfo.arith_code = coding == Coding::Arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines takes a non-const row pointer, so the const is cast away to hand
        // over the bitmap's row directly.
        auto* line = reinterpret_cast<JSAMPROW>(
            const_cast<Color32*>(picture.ScanLine(static_cast<int>(cinfo.next_scanline))));
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // jpeg_mem_dest allocated the buffer with malloc, so it is copied out and then released with
    // free.
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// Where the marker segment `marker` starts (its FF), or 0 when the header has none before
// the first scan's data.
std::size_t SegmentAt(const Bytes& jpeg, std::uint8_t marker) {
    // Starts after the 2-byte start marker. Each segment is FF, a marker byte and a length that
    // counts itself, so the next segment is 2 + length further on. The walk stops at the
    // start-of-scan marker (DA), after which entropy-coded data follows.
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        if (jpeg[at + 1] == marker) return at;
        if (jpeg[at + 1] == 0xDA) return 0;
        at += 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
    }
    return 0;
}

// Where the first scan's entropy-coded data starts.
std::size_t FirstScanData(const Bytes& jpeg) {
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const std::size_t length = std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3];
        // The scan's coded data begins right after the start-of-scan segment.
        if (jpeg[at + 1] == 0xDA) return at + 2 + length;
        at += 2 + length;
    }
    return jpeg.size();
}

// The data of the first scan cut at `fraction` of the way to the end of the file, at a byte
// that is not the first half of a marker.
std::size_t CutPoint(const Bytes& jpeg, double fraction) {
    const std::size_t start = FirstScanData(jpeg);
    // For example, with the data starting at 600 in a 1000-byte file, a fraction of 0.5 gives 800.
    // Any FF bytes just before that point are stepped back over so that the cut never leaves half
    // a marker.
    auto at = start + static_cast<std::size_t>(fraction * static_cast<double>(jpeg.size() - start));
    while (at > start && jpeg[at - 1] == 0xFF) --at;
    return at;
}

Bytes Cut(const Bytes& jpeg, std::size_t at) {
    // `at` must not exceed the size of the data.
    return {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(at)};
}

// The frame header claims `width` x `height`; everything else stays.
Bytes Claiming(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
    // Covers the frame markers for baseline, progressive, arithmetic sequential and arithmetic
    // progressive files; whichever is present has its height and width overwritten.
    for (std::uint8_t sof : {0xC0, 0xC2, 0xC9, 0xCA})
        if (const std::size_t at = SegmentAt(jpeg, sof)) {
            jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[at + 6] = static_cast<std::uint8_t>(height);
            jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[at + 8] = static_cast<std::uint8_t>(width);
        }
    return jpeg;
}

// Puts `extra` before the byte at `at` and keeps everything after it.
Bytes Inserted(const Bytes& jpeg, std::size_t at, const Bytes& extra) {
    Bytes out = Cut(jpeg, at);
    out.insert(out.end(), extra.begin(), extra.end());
    out.insert(out.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at), jpeg.end());
    return out;
}

constexpr Coding kCodings[] = {Coding::Baseline, Coding::Progressive, Coding::Arithmetic};

TEST(JpegCodec, DataThatEndsEarlyFailsWithAReason) {
    const Bitmap32 photo = test::MakePhotoLike(96, 64);
    for (Coding coding : kCodings) {
        const Bytes jpeg = Encode(photo, coding);
        ASSERT_TRUE(DecodeJPEG(jpeg)) << Name(coding);
        // A fraction of 0 cuts right where the scan data begins. Every cut must fail and mention a
        // premature end.
        for (double fraction : {0.0, 0.1, 0.5, 0.9}) {
            const std::size_t at = CutPoint(jpeg, fraction);
            std::string error;
            EXPECT_FALSE(DecodeJPEG(Cut(jpeg, at), &error)) << Name(coding) << " cut at " << at;
            EXPECT_NE(error.find("Premature end"), std::string::npos) << Name(coding) << error;
        }
        // Every byte up to the last two (the end marker) is needed.
        EXPECT_FALSE(DecodeJPEG(Cut(jpeg, jpeg.size() - 3))) << Name(coding);
    }
}

TEST(JpegCodec, AnEndMarkerInsideTheDataFails) {
    const Bitmap32 photo = test::MakePhotoLike(96, 64);
    // Arithmetic decoding reads a marker as the end of its data and goes on with zeros
    // without a word, as the encoder drops the zeros at the end of a scan: a marker there
    // cannot be told from the end of a flat picture.
    for (Coding coding : {Coding::Baseline, Coding::Progressive}) {
        const Bytes jpeg = Encode(photo, coding);
        const std::size_t at = CutPoint(jpeg, 0.3);
        Bytes stopped = Cut(jpeg, at);
        // The scan is stopped at 30% of its data by an end-of-image marker, with nothing following
        // it.
        stopped.insert(stopped.end(), {0xFF, 0xD9});
        std::string error;
        EXPECT_FALSE(DecodeJPEG(stopped, &error)) << Name(coding);
        EXPECT_FALSE(error.empty());
        // The same marker placed mid-data, with the rest of the file still after it, must also
        // fail.
        EXPECT_FALSE(DecodeJPEG(Inserted(jpeg, at, {0xFF, 0xD9}))) << Name(coding);
    }
}

TEST(JpegCodec, ASizeTheDataCannotHoldIsRefusedFast) {
    const Bitmap32 photo = test::MakePhotoLike(16, 16);
    for (Coding coding : kCodings) {
        // Under 1000 bytes claim 65500 × 4096 pixels. The decode runs in a child, which must
        // finish, fail, peak below 32 MiB (32 × 1024 KiB) and take under 5 seconds overall.
        const Bytes jpeg = Claiming(Encode(photo, coding), 65500, 4096);
        ASSERT_LT(jpeg.size(), 1000u);
        const auto start = std::chrono::steady_clock::now();
        const auto cost = CostInChild([&] { return DecodeJPEG(jpeg).has_value(); }, 20);
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        EXPECT_TRUE(cost.finished) << Name(coding);
        EXPECT_FALSE(cost.succeeded) << Name(coding);
        EXPECT_LT(cost.peakKiB, 32 * 1024) << Name(coding);
        EXPECT_LT(seconds.count(), 5.0) << Name(coding);
        std::string error;
        EXPECT_FALSE(DecodeJPEG(jpeg, &error));
        // The reason names the shortfall of data rather than a memory failure.
        EXPECT_NE(error.find("too little data"), std::string::npos) << error;
    }
}

// The data rule counts one bit per 8 x 8 block; pictures of one colour come closest to it.
TEST(JpegCodec, LargeFlatPicturesAtLowQualityStillLoad) {
    // 4000 × 3000 is 500 × 375 = 187,500 blocks of 8 × 8, so the rule asks for about 23,438 bytes.
    // Quality 10 on one colour tests that limit from below.
    const Bitmap32 flat(4000, 3000, 0xFF3C78B4);
    for (Coding coding : {Coding::Baseline, Coding::Progressive}) {
        const Bytes jpeg = Encode(flat, coding, 10);
        std::string error;
        const auto read = DecodeJPEG(jpeg, &error);
        ASSERT_TRUE(read) << Name(coding) << " of " << jpeg.size() << " bytes: " << error;
        EXPECT_EQ(read->Width(), 4000);
        EXPECT_EQ(read->Height(), 3000);
        const Color32 c = read->Pixel(2500, 1700);
        EXPECT_NEAR(RedComponent(c), 0x3C, 8) << Name(coding);
        EXPECT_NEAR(BlueComponent(c), 0xB4, 8) << Name(coding);
    }
}

TEST(JpegCodec, RecoveredWarningsLoadThePictureAndWriteOneLogLine) {
    const Bytes jpeg = Encode(test::MakePhotoLike(64, 48), Coding::Baseline);
    const auto clean = DecodeJPEG(jpeg);
    ASSERT_TRUE(clean);
    // The quantization tables come before the frame header, so the two offsets allow a junk
    // insertion in front of each segment.
    const std::size_t tables = SegmentAt(jpeg, 0xDB), frame = SegmentAt(jpeg, 0xC0);
    ASSERT_GT(tables, 0u);
    ASSERT_GT(frame, tables);
    const Bytes junk{0x00, 0x11, 0x22};
    const Bytes once = Inserted(jpeg, tables, junk);
    // The first insertion moved the frame header by the junk's length, hence the added offset.
    const Bytes twice = Inserted(once, frame + junk.size(), junk);
    const std::pair<const Bytes*, const char*> cases[] = {{&once, ""}, {&twice, "(and 1 more)"}};
    for (const auto& [damaged, tail] : cases) {
        test::LogCapture log;
        const auto read = DecodeJPEG(*damaged);
        ASSERT_TRUE(read) << tail;
        EXPECT_EQ(*read, *clean);
        const auto lines = log.lines();
        // Both warnings fold into one log line; the second is counted as "(and 1 more)", and the
        // decoded picture must equal the undamaged one.
        ASSERT_EQ(lines.size(), 1u) << tail;
        EXPECT_NE(lines[0].find("extraneous bytes"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(tail), std::string::npos) << lines[0];
    }
    test::LogCapture log;
    EXPECT_TRUE(DecodeJPEG(jpeg));
    EXPECT_TRUE(log.lines().empty()) << "a clean file logs nothing";
}

TEST(JpegCodec, TheFilesOfTheCorpusLoad) {
    for (const char* name :
         {"arithmetic.jpg", "baseline-420.jpg", "cmyk.jpg", "exif-3-mm.jpg", "exif-6-ii.jpg",
          "gray.jpg", "odd-size.jpg", "progressive.jpg", "restart-444.jpg"}) {
        // Each sample is read with a 1 MiB (1 << 20) limit, then must decode without an error and
        // without logging anything.
        const auto bytes = ReadFileBytes(std::string(ORNELL_FUZZ_CORPUS "/jpeg/") + name, 1 << 20);
        ASSERT_TRUE(bytes) << name;
        test::LogCapture log;
        std::string error;
        EXPECT_TRUE(DecodeJPEG(*bytes, &error)) << name << ": " << error;
        EXPECT_TRUE(log.lines().empty()) << name;
    }
}

} // namespace
} // namespace ornell
