/*
 * Pins the binary layout of a three-channel curves file and the rules ReadCurvesFile and
 * CurvesTool keep while loading it. The layout has a length-prefixed identifier padded to 256
 * bytes, an int32 version at 256, three 256-byte level tables at 260, five int32 curve types at
 * 1028, 17 int32 (x, y) points per channel at 1048, and five 256-byte curves at 1728. The selected
 * channel, histogram scale and curve type follow at 3008, 3012 and 3016. Reads that fail return a
 * status and leave the document's tables and curves untouched. CurvesTool turns each status into a
 * reason and prefixes the file name when loading from disk.
 */
#include "raster/CurvesFile.h"
#include "raster/CurvesTool.h"

#include "TempDir.h"

#include <cstring>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// A document whose every field differs from a reset tool's.
CurvesDocument Sample() {
    // Table c is filled with c + 1. Red slot 7 holds (119, 146) and its curve is recalculated.
    // Channel 4 is free with every level 33. Channel 4, histogram scale 1 and the free type are
    // selected.
    CurvesDocument d;
    // Every read target in these tests is also sized to three tables, matching the 3020-byte file.
    d.table.assign(3, LevelTable{});
    for (int c = 0; c < 3; ++c) d.table[c].fill(static_cast<std::uint8_t>(c + 1));
    CurveChannel& red = d.curves.Channel(1);
    red.points[7] = {119, 146};
    d.curves.CalculateCurve(1);
    d.curves.Channel(4).type = kFreeCurve;
    d.curves.Channel(4).curve.fill(33);
    d.channel = 4;
    d.histogramScale = 1;
    d.curveType = kFreeCurve;
    return d;
}

// Reads a 4-byte field at any offset in the machine's byte order. The memcpy avoids misaligned or
// type-punned access.
std::int32_t Int32At(const Bytes& b, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

TEST(CurvesFile, LayoutOfAThreeChannelFile) {
    const Bytes file = WriteCurvesFile(Sample());
    ASSERT_EQ(file.size(), 3020u);
    EXPECT_EQ(CurvesFileSize(3), 3020u);
    EXPECT_EQ(file[0], 20);
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 21), "RavizezoZozar Curves");
    EXPECT_EQ(Int32At(file, 256), 1) << "version";
    // Offset 260 is the first byte of table 0, which Sample fills with 1.
    EXPECT_EQ(file[260], 1);
    // Each table is 256 bytes, so 260 + 512 starts table 2.
    EXPECT_EQ(file[260 + 512], 3) << "the blue table";
    // The curve-type block starts at 1028, 4 bytes per channel.
    EXPECT_EQ(Int32At(file, 1028 + 4 * 4), kFreeCurve) << "channel 4's type";
    EXPECT_EQ(Int32At(file, 1048), 0) << "channel 0, point 0, x";
    EXPECT_EQ(Int32At(file, 1048 + 4), 0);
    // Unused point slots are written as -1.
    EXPECT_EQ(Int32At(file, 1048 + 8), -1) << "point 1 is empty";
    // Each channel takes 136 bytes: 17 points of 8 bytes.
    EXPECT_EQ(Int32At(file, 1048 + 136 + 7 * 8), 119) << "channel 1, point 7";
    EXPECT_EQ(Int32At(file, 1048 + 136 + 7 * 8 + 4), 146);
    // Curves start at 1728, 256 bytes per channel, so red (channel 1) begins at 1728 + 256.
    EXPECT_EQ(file[1728 + 256 + 119], 146) << "red curve at 119";
    EXPECT_EQ(file[1728 + 4 * 256 + 5], 33) << "alpha curve";
    EXPECT_EQ(Int32At(file, 3008), 4);
    EXPECT_EQ(Int32At(file, 3012), 1);
    EXPECT_EQ(Int32At(file, 3016), kFreeCurve);
}

TEST(CurvesFile, WhatIsWrittenReadsBack) {
    const CurvesDocument sample = Sample();
    CurvesDocument read;
    read.table.assign(3, LevelTable{});
    EXPECT_EQ(ReadCurvesFile(WriteCurvesFile(sample), read), CurvesFileStatus::Loaded);
    EXPECT_EQ(read.table, sample.table);
    EXPECT_EQ(read.curves, sample.curves);
    EXPECT_EQ(read.channel, 4);
    EXPECT_EQ(read.histogramScale, 1u);
    EXPECT_EQ(read.curveType, kFreeCurve);
}

// Reading over a document whose fields all differ from the file's shows that none of the old
// values survive. Channel, scale and type come back as 0, 0 and smooth.
TEST(CurvesFile, EveryFieldComesFromTheFile) {
    CurvesDocument plain;
    plain.table.assign(3, LevelTable{});
    CurvesDocument read = Sample();
    ASSERT_EQ(ReadCurvesFile(WriteCurvesFile(plain), read), CurvesFileStatus::Loaded);
    EXPECT_EQ(read.table, plain.table);
    EXPECT_EQ(read.curves, plain.curves);
    EXPECT_EQ(read.channel, 0);
    EXPECT_EQ(read.histogramScale, 0u);
    EXPECT_EQ(read.curveType, kSmoothCurve);
}

TEST(CurvesFile, FillerAfterTheIdentifierIsIgnored) {
    Bytes file = WriteCurvesFile(Sample());
    // Bytes 21 to 255 follow the 20-byte identifier. Scribbling over them must still load.
    for (std::size_t i = 21; i < 256; ++i) file[i] = static_cast<std::uint8_t>(i * 7);
    CurvesDocument read;
    read.table.assign(3, LevelTable{});
    EXPECT_EQ(ReadCurvesFile(file, read), CurvesFileStatus::Loaded);
    EXPECT_EQ(read.curves, Sample().curves);
}

TEST(CurvesFile, DamagedFilesAreRefusedAndChangeNothing) {
    const Bytes good = WriteCurvesFile(Sample());
    // Copies the good file with one int32 field replaced.
    auto with = [&](std::size_t at, std::int32_t v) {
        Bytes b = good;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    Bytes renamed = good;
    // Byte 5 lies inside the identifier text.
    renamed[5] = 'X';
    Bytes longer = good;
    // The length byte says 21 while the identifier stays 20 characters.
    longer[0] = 21;
    struct Case {
        const char* what;
        Bytes bytes;
        CurvesFileStatus status;
    };
    // The cases cover: fewer than 260 bytes or a bad identifier gives WrongHeader; any version
    // above 1, including -1 read as 0xFFFFFFFF, gives NewerVersion; a coordinate outside 0 to 255
    // other than the empty mark -1, a channel outside 0 to 4, an unknown curve type or a truncated
    // body gives Damaged.
    const Case cases[] = {
        {"empty", {}, CurvesFileStatus::WrongHeader},
        {"shorter than the header", Bytes(good.begin(), good.begin() + 259),
         CurvesFileStatus::WrongHeader},
        {"wrong identifier", renamed, CurvesFileStatus::WrongHeader},
        {"wrong identifier length", longer, CurvesFileStatus::WrongHeader},
        {"version 2", with(256, 2), CurvesFileStatus::NewerVersion},
        {"version 0xFFFFFFFF", with(256, -1), CurvesFileStatus::NewerVersion},
        {"a point x of 300", with(1048 + 136 + 7 * 8, 300), CurvesFileStatus::Damaged},
        {"a point y of 256", with(1048 + 4, 256), CurvesFileStatus::Damaged},
        {"a point x of -2", with(1048 + 8, -2), CurvesFileStatus::Damaged},
        {"a channel of 9", with(3008, 9), CurvesFileStatus::Damaged},
        {"a channel of -1", with(3008, -1), CurvesFileStatus::Damaged},
        {"channel 0 of curve type -1", with(1028, -1), CurvesFileStatus::Damaged},
        {"channel 2 of curve type 2", with(1028 + 2 * 4, 2), CurvesFileStatus::Damaged},
        {"a selected curve type of 7", with(3016, 7), CurvesFileStatus::Damaged},
        {"the header alone", Bytes(good.begin(), good.begin() + 260), CurvesFileStatus::Damaged},
        {"one byte short", Bytes(good.begin(), good.end() - 1), CurvesFileStatus::Damaged},
    };
    for (const Case& c : cases) {
        CurvesDocument document;
        document.table.assign(3, LevelTable{});
        // A snapshot of the fresh document, so any partial write by a failed read would show.
        const CurvesDocument before = document;
        EXPECT_EQ(ReadCurvesFile(c.bytes, document), c.status) << c.what;
        EXPECT_EQ(document.curves, before.curves) << c.what;
        EXPECT_EQ(document.table, before.table) << c.what;
        EXPECT_EQ(document.channel, before.channel) << c.what;
    }
}

TEST(CurvesFile, AFileCutAnywhereIsRefusedAndChangesNothing) {
    const Bytes good = WriteCurvesFile(Sample());
    for (std::size_t size = 0; size < good.size(); ++size) {
        CurvesDocument document;
        document.table.assign(3, LevelTable{});
        const CurvesDocument before = document;
        const CurvesFileStatus expected =
            size < 260 ? CurvesFileStatus::WrongHeader : CurvesFileStatus::Damaged;
        // ASSERT stops at the first failing size instead of reporting up to 3020 failures.
        ASSERT_EQ(ReadCurvesFile({good.data(), size}, document), expected) << size;
        ASSERT_EQ(document.curves, before.curves) << size;
        ASSERT_EQ(document.table, before.table) << size;
    }
}

TEST(CurvesTool, LoadFailuresKeepTheModelAndSayWhy) {
    test::TempDir dir;
    const Bytes good = WriteCurvesFile(Sample());
    Bytes badVersion = good;
    badVersion[256] = 2;
    Bytes badPoint = good;
    badPoint[1048 + 136 + 7 * 8 + 1] = 1; // x = 119 + 256
    // Reasons for too short a header, a newer version, a point off the levels, and a body that is
    // missing entirely.
    const std::pair<Bytes, std::string> cases[] = {
        {Bytes(good.begin(), good.begin() + 100), "because the file header data is not correct."},
        {badVersion, "because the file version is higher than this program supports."},
        {badPoint, "because the file data is damaged."},
        {Bytes(good.begin(), good.begin() + 260), "because the file data is damaged."},
    };
    for (const auto& [bytes, reason] : cases) {
        CurvesTool tool{Bitmap32()};
        const CurvesModel reset = tool.Curves();
        EXPECT_FALSE(tool.LoadFromStream(bytes));
        EXPECT_EQ(tool.ErrorText(), reason);
        EXPECT_EQ(tool.Curves(), reset);

        WriteFileAtomically(dir / "Bad.gcv", bytes);
        EXPECT_FALSE(tool.LoadFromFile(dir / "Bad.gcv"));
        // Loading from disk prefixes the reason with the file's name, not its full path.
        EXPECT_EQ(tool.ErrorText(), "Cannot open the file \"Bad.gcv\",\n\r" + reason);
        EXPECT_EQ(tool.Curves(), reset);
    }

    CurvesTool tool{Bitmap32()};
    EXPECT_FALSE(tool.LoadFromFile(dir / "Missing.gcv"));
    // A missing file fails quietly with empty error text.
    EXPECT_EQ(tool.ErrorText(), "") << "a missing file is no error to report";
    Bytes huge = good;
    // One byte over the size limit must be refused before the content is parsed.
    huge.resize(kCurvesFileMaxBytes + 1);
    WriteFileAtomically(dir / "Huge.gcv", huge);
    EXPECT_FALSE(tool.LoadFromFile(dir / "Huge.gcv"));
    EXPECT_NE(tool.ErrorText().find("too large"), std::string::npos) << tool.ErrorText();
    // A tool built from an empty bitmap starts with the default model, and the failed loads must
    // keep it.
    EXPECT_EQ(tool.Curves(), CurvesModel());
}

TEST(CurvesTool, LoadTakesTheCurvesAsStoredAndTheLastFieldsTypeThroughSetCurveType) {
    CurvesDocument d = Sample();
    // The stored curve for channel 1 is deliberately inconsistent with its points, to show the
    // loader keeps stored curves rather than recalculating them.
    d.curves.Channel(1).curve.fill(50); // not what its points would calculate
    d.channel = 1;
    d.curveType = kFreeCurve;
    CurvesTool tool{Bitmap32()};
    ASSERT_TRUE(tool.LoadFromStream(WriteCurvesFile(d)));
    EXPECT_EQ(tool.Channel(), 1);
    EXPECT_EQ(tool.HistogramScale(), 1u);
    EXPECT_EQ(tool.CurveType(), kFreeCurve);
    // The last field goes through SetCurveType, which marks the selected channel 1 as free.
    EXPECT_EQ(tool.Curves().GetCurveType(1), kFreeCurve);
    EXPECT_EQ(tool.Curves().Channel(1).curve[200], 50);
    // Table 0 was filled with 1 by Sample.
    EXPECT_EQ(tool.Table()[0][0], 1) << "the saved table is read; Apply rebuilds it";
}

} // namespace
} // namespace ornell
