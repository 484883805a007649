/*
 * Checks the built-in curve presets against a text table read from disk. The table is parsed into
 * file names and curve models, and each named resource is loaded through CurvesTool and compared
 * with it. Applying a preset to a picture is compared with passing the same picture by hand
 * through the tone table built from the table's curves. Later tests cover how ApplyCurvePreset
 * resolves a name: the built-in preset is taken even when the folder holds a file of that name,
 * otherwise the given folder is tried, and refused or damaged names leave the picture unchanged
 * and fill the error text.
 */
#include "raster/CurvePresets.h"
#include "raster/CurvesFile.h"
#include "raster/CurvesTool.h"
#include "raster/Resources.h"
#include "raster/ToneTable.h"

#include "CurvePresetSource.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// Reads and parses the preset table. A failed read records a test failure but still returns an
// empty list, so loops over presets check nothing and the count assertion is what fails.
std::vector<CurvePreset> PresetTable() {
    const auto text = ReadFileBytes(ORNELL_CURVE_PRESET_TABLE, 1 << 20);
    EXPECT_TRUE(text);
    if (!text) return {};
    // The parser takes text, so the byte buffer is reinterpreted as characters over its full size.
    return ParseCurvePresets({reinterpret_cast<const char*>(text->data()), text->size()});
}

// Extracts one preset from the program's embedded resources under the Adjustments folder. On
// failure the file name is reported and an empty buffer is returned, which the size assertion in
// the first test then rejects.
Bytes BuiltIn(const std::string& fileName) {
    Bytes bytes;
    EXPECT_TRUE(ExtractResourceFile("ZEP_ADJUSTMENTS", "bin", "Adjustments\\" + fileName, bytes))
        << fileName;
    return bytes;
}

// Reference result for a preset: it builds the three-channel tone table and maps red, green and
// blue through tables 0, 1 and 2 while alpha passes unchanged.
Bitmap32 ThroughTable(const Bitmap32& picture, const CurvesModel& curves) {
    const auto table = BuildToneTable(curves, 3);
    Bitmap32 out = picture;
    for (std::size_t i = 0; i < out.PixelCount(); ++i) {
        const Color32 c = out.Bits()[i];
        out.Bits()[i] = Rgba(table[0][RedComponent(c)], table[1][GreenComponent(c)],
                             table[2][BlueComponent(c)], AlphaComponent(c));
    }
    return out;
}

TEST(CurvePresets, EightyNineFilesAsTheTableGivesThem) {
    const std::vector<CurvePreset> presets = PresetTable();
    // The expected file size of 3020 matches CurvesFileSize(3), the three-channel layout pinned in
    // the curves file tests.
    ASSERT_EQ(presets.size(), 89u);
    std::vector<std::string> names;
    for (const CurvePreset& p : presets) names.push_back(p.fileName);
    // Order matters as well as content: the built-in list must name the files in the table's
    // order.
    EXPECT_EQ(BuiltInCurvePresets(), names);
    for (const CurvePreset& preset : presets) {
        const Bytes file = BuiltIn(preset.fileName);
        ASSERT_EQ(file.size(), 3020u) << preset.fileName;
        CurvesTool tool{Bitmap32()};
        ASSERT_TRUE(tool.LoadFromStream(file)) << preset.fileName;
        EXPECT_EQ(tool.Curves(), preset.curves) << preset.fileName;
        // All five channels, 0 to 4, of every preset must load as smooth curves.
        for (int c = 0; c < 5; ++c) EXPECT_EQ(tool.Curves().GetCurveType(c), kSmoothCurve);
    }
}

TEST(CurvePresets, TheTableIsTranscribedWithItsPointsInOrder) {
    const std::vector<CurvePreset> presets = PresetTable();
    ASSERT_FALSE(presets.empty());
    auto points = [](const CurvesModel& curves, int channel) {
        std::vector<CurvePoint> used;
        for (const CurvePoint& p : curves.Channel(channel).points)
            if (p.x != -1) used.push_back(p);
        return used;
    };
    const CurvesModel& argenta2 = presets[1].curves;
    EXPECT_EQ(presets[1].fileName, "Argenta2.gcv");
    // Argenta2's value curve starts at (22, 0), which is why a later test expects green 0 below
    // level 22.
    EXPECT_EQ(points(argenta2, 0), (std::vector<CurvePoint>{{22, 0}, {129, 168}, {255, 255}}));
    EXPECT_EQ(points(argenta2, 2), (std::vector<CurvePoint>{{0, 0}, {255, 255}}));
    EXPECT_EQ(points(argenta2, 3), (std::vector<CurvePoint>{{0, 0}, {148, 107}, {255, 255}}));
    EXPECT_EQ(points(argenta2, 4), (std::vector<CurvePoint>{{0, 0}, {255, 255}}));
    const CurvesModel& last = presets.back().curves;
    EXPECT_EQ(presets.back().fileName, "YellowBurst3.gcv");
    EXPECT_EQ(points(last, 3),
              (std::vector<CurvePoint>{{0, 0}, {60, 68}, {121, 133}, {200, 182}, {255, 255}}));

    // The first bad line has one field fewer than the next one.
    EXPECT_THROW(ParseCurvePresets("Bad | = | = | ="), std::runtime_error);
    // An x of 300 lies beyond level 255.
    EXPECT_THROW(ParseCurvePresets("Bad | (0, 0) (300, 2) | = | = | ="), std::runtime_error);
    // A bare number where an (x, y) point belongs.
    EXPECT_THROW(ParseCurvePresets("Bad | (0, 0) 1 | = | = | ="), std::runtime_error);
}

TEST(CurvePresets, AppliedPresetEqualsItsTableAppliedByHand) {
    const std::vector<CurvePreset> presets = PresetTable();
    Bitmap32 photo = test::MakePhotoLike(64, 48, 7);
    // A fully transparent pixel checks that alpha is kept while its colour is still mapped, as
    // ThroughTable does.
    photo.SetPixel(3, 3, Rgba(10, 20, 30, 0));
    for (const CurvePreset& preset : presets) {
        Bitmap32 picture = photo;
        std::string error;
        ASSERT_TRUE(ApplyCurvePreset(picture, preset.fileName, &error)) << error;
        EXPECT_EQ(picture, ThroughTable(photo, preset.curves)) << preset.fileName;
    }
}

TEST(CurvePresets, Argenta1ChangesOnlyRedAndArgenta2BendsTheOverallCurveOnTop) {
    Bitmap32 grey(256, 1);
    // A one-row ramp holding each grey level 0 to 255 once, so pixel x shows what each curve makes
    // of level x.
    for (int x = 0; x < 256; ++x) grey.SetPixel(x, 0, Gray32(x));
    Bitmap32 a1 = grey;
    ASSERT_TRUE(ApplyCurvePreset(a1, "Argenta1.gcv"));
    for (int x = 0; x < 256; ++x) {
        EXPECT_EQ(GreenComponent(a1.Pixel(x, 0)), x);
        EXPECT_EQ(BlueComponent(a1.Pixel(x, 0)), x);
    }
    // Argenta1's red curve passes through the point (119, 146), so level 119 maps exactly to 146.
    EXPECT_EQ(RedComponent(a1.Pixel(119, 0)), 146);

    Bitmap32 a2 = grey;
    ASSERT_TRUE(ApplyCurvePreset(a2, "Argenta2.gcv"));
    EXPECT_EQ(a2.Pixel(128, 0), Rgba(180, 167, 114)) << "green follows the value curve";
    // The value curve is flat at 0 left of its first point (22, 0), and green is otherwise
    // unchanged, so the lowest 22 levels all become 0.
    for (int x = 0; x < 22; ++x) EXPECT_EQ(GreenComponent(a2.Pixel(x, 0)), 0) << x;
}

TEST(CurvePresets, MissingOrBadNamesLeaveThePictureAndSayWhy) {
    test::TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(16, 16);
    for (const char* name :
         {"NoSuchPreset.gcv", "../Argenta1.gcv", "a/b.gcv", "..\\x.gcv", "", ".."}) {
        Bitmap32 picture = photo;
        std::string error;
        EXPECT_FALSE(ApplyCurvePreset(picture, name, dir.Path(), &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(picture, photo) << name;
    }
}

TEST(CurvePresets, FallsBackToTheFolderBesideTheProgram) {
    test::TempDir dir;
    CurvesDocument document;
    // The document needs three level tables to be written in the three-channel layout.
    document.table.assign(3, LevelTable{});
    // Slot 8 of channel 3 gets (128, 0), which bends the blue curve down while the reset end
    // points stay.
    document.curves.Channel(3).points[8] = {128, 0};
    // Loading takes stored curves as they are, so the curve must be recalculated here to match its
    // points.
    document.curves.CalculateCurve(3);
    WriteFileAtomically(dir / "Mine.gcv", WriteCurvesFile(document));
    const Bitmap32 photo = test::MakePhotoLike(16, 16);
    Bitmap32 picture = photo;
    ASSERT_TRUE(ApplyCurvePreset(picture, "Mine.gcv", dir.Path()));
    EXPECT_EQ(picture, ThroughTable(photo, document.curves));
    // This guards against the equality above passing only because the preset changed nothing.
    EXPECT_NE(picture, photo);

    // A built-in preset wins over a file of the same name.
    WriteFileAtomically(dir / "Argenta1.gcv", WriteCurvesFile(document));
    Bitmap32 builtIn = photo, expected = photo;
    ASSERT_TRUE(ApplyCurvePreset(builtIn, "Argenta1.gcv", dir.Path()));
    // A differently cased name with no folder still finds the built-in preset. The equality shows
    // that the folder's own Argenta1.gcv was ignored.
    ASSERT_TRUE(ApplyCurvePreset(expected, "argenta1.GCV", ""));
    EXPECT_EQ(builtIn, expected);

    Bytes damaged = WriteCurvesFile(document);
    // Offset 3008 holds the selected channel, and 9 is outside channels 0 to 4, so the file reads
    // as damaged.
    damaged[3008] = 9;
    WriteFileAtomically(dir / "Damaged.gcv", damaged);
    picture = photo;
    std::string error;
    EXPECT_FALSE(ApplyCurvePreset(picture, "Damaged.gcv", dir.Path(), &error));
    EXPECT_EQ(error, "Cannot open the file \"Damaged.gcv\",\n\rbecause the file data is damaged.");
    EXPECT_EQ(picture, photo);
}

} // namespace
} // namespace ornell
