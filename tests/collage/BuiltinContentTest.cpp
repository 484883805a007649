/*
 * Checks the zip archives built in as resources: each one's folder layout, the pattern files and
 * their exact round trip, the frame pieces, the GUI pictures and the textures. Members lists an
 * archive's entries through FindResource and ListZipMembers, and Member extracts one entry. Each
 * helper records a failed expectation and returns an empty result when something is missing, so
 * the later checks fail instead of crashing.
 */
#include "PatternFiles.h"

#include "collage/PatternFrameMask.h"
#include "raster/ImageIO.h"
#include "raster/Resources.h"
#include "raster/ZipArchive.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace ornell {
namespace {

std::vector<std::string> Members(const char* resource) {
    const auto archive = FindResource(resource, "bin");
    EXPECT_TRUE(archive) << resource;
    return archive ? ListZipMembers(*archive) : std::vector<std::string>{};
}

Bytes Member(const char* resource, const std::string& name) {
    Bytes bytes;
    EXPECT_TRUE(ExtractResourceFile(resource, "bin", name, bytes)) << name;
    return bytes;
}

TEST(BuiltinContent, EveryArchiveStartsWithItsFolder) {
    const std::pair<const char*, const char*> archives[] = {{"ZEP_Patterns", "Patterns/"},
                                                            {"ZEP_Frames", "Frames/"},
                                                            {"ZEP_GUI", "GUI/"},
                                                            {"ZEP_textures", "Textures/"}};
    for (const auto& [resource, folder] : archives) {
        const std::vector<std::string> members = Members(resource);
        ASSERT_GT(members.size(), 1u) << resource;
        // The first entry is the folder itself, and every later entry lies under it.
        EXPECT_EQ(members[0], folder) << resource;
        for (std::size_t i = 1; i < members.size(); ++i)
            EXPECT_EQ(members[i].rfind(folder, 0), 0u) << members[i];
    }
}

TEST(BuiltinContent, NinetySixPatternsThatRoundTripByteForByte) {
    const std::vector<std::string> members = Members("ZEP_Patterns");
    // 97 entries: the folder plus 96 patterns.
    ASSERT_EQ(members.size(), 97u);
    std::map<ShapeKind, int> kinds;
    bool wideBand = false;
    // n runs over the pattern numbers 1..97 and skips 39. i runs over entry positions from 1,
    // after the folder, so Pattern0040 is entry 39.
    for (int n = 1, i = 1; n <= 97; ++n) {
        if (n == 39) continue;
        char name[32];
        std::snprintf(name, sizeof name, "Pattern%04d", n);
        EXPECT_EQ(members[static_cast<std::size_t>(i++)],
                  std::string("Patterns/") + name + ".ppdf");
        const Bytes file = test::BuiltinPattern(name);
        PatternPuzzle pattern;
        ASSERT_TRUE(pattern.LoadFromStream(file)) << name;
        Bytes again;
        pattern.SaveToStream(again);
        // Saving a loaded pattern must reproduce the file byte for byte.
        EXPECT_EQ(again, file) << name;
        EXPECT_GE(pattern.ShapeCount(), 2) << name;
        EXPECT_LE(pattern.ShapeCount(), 27) << name;
        for (int side : {pattern.CanvasWidth(), pattern.CanvasHeight()}) {
            EXPECT_GE(side, 200) << name;
            EXPECT_LE(side, 600) << name;
        }
        // At least one pattern must have a 536 x 200 canvas.
        wideBand = wideBand || (pattern.CanvasWidth() == 536 && pattern.CanvasHeight() == 200);
        for (int s = 0; s < pattern.ShapeCount(); ++s) {
            const PuzzleShape& shape = pattern.Shape(s);
            ++kinds[shape.Kind()];
            // Every shape's fill colour must be fully opaque.
            EXPECT_EQ(AlphaComponent(shape.FillColor()), 255) << name;
            EXPECT_FALSE(shape.Mask().Empty()) << name << " shape " << s;
        }
    }
    EXPECT_TRUE(wideBand) << "a 536 x 200 pattern";
    EXPECT_EQ(kinds[ShapeKind::RegularPolygon], 1);
    EXPECT_EQ(kinds[ShapeKind::Ellipse], 1);
    EXPECT_GT(kinds[ShapeKind::ClosedCurve], 20);
    EXPECT_GT(kinds[ShapeKind::Polygon], 20);
    EXPECT_GT(kinds[ShapeKind::Rectangle], 300);
}

TEST(BuiltinContent, ElevenFramesOfMatchingPieces) {
    // The folder plus two pieces per frame, TopLeft and Top, for 11 frames.
    EXPECT_EQ(Members("ZEP_Frames").size(), 1u + 2 * 11);
    // Known sizes for frames 1 and 10, given as corner width and edge width.
    const std::map<int, std::pair<int, int>> fixed = {{1, {31, 30}}, {10, {12, 54}}};
    for (int n = 1; n <= 11; ++n) {
        const std::string stem = "Frames/Frame" + std::to_string(n);
        const auto corner = DecodePNG(Member("ZEP_Frames", stem + " TopLeft.png"));
        const auto edge = DecodePNG(Member("ZEP_Frames", stem + " Top.png"));
        ASSERT_TRUE(corner && edge) << n;
        EXPECT_EQ(corner->Width(), corner->Height()) << n;
        EXPECT_EQ(edge->Height(), corner->Height()) << n;
        if (fixed.count(n)) {
            EXPECT_EQ(corner->Width(), fixed.at(n).first) << n;
            EXPECT_EQ(edge->Width(), fixed.at(n).second) << n;
        }
        PatternFrameMask mask;
        // The mask keeps pointers into corner and edge, which stay alive until the end of this
        // loop pass, after MakeMask.
        mask.SetPieces(&*corner, &*edge);
        EXPECT_NO_THROW(mask.MakeMask()) << n;
    }
}

TEST(BuiltinContent, GuiPicturesAndTextures) {
    const auto picker = DecodePNG(Member("ZEP_GUI", "GUI/ColorPicker.png"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->Width(), 184);
    EXPECT_EQ(picker->Height(), 88);
    EXPECT_NE(picker->Pixel(10, 44), picker->Pixel(100, 44)) << "hues run across";
    for (int n = 1; n <= 11; ++n) {
        char name[40];
        // %03d gives the names 001.jpg through 011.jpg.
        std::snprintf(name, sizeof name, "GUI/Frame Icons/%03d.jpg", n);
        const Bytes icon = Member("ZEP_GUI", name);
        // Each icon must be larger than 1024 bytes and must decode as a JPEG.
        EXPECT_GT(icon.size(), 1024u) << name << " must be kept when unpacked";
        EXPECT_TRUE(DecodeJPEG(icon)) << name;
    }
    const std::vector<std::string> textures = Members("ZEP_textures");
    EXPECT_GE(textures.size(), 9u);
    // Starts at 1 to skip the folder entry.
    for (std::size_t i = 1; i < textures.size(); ++i) {
        const Bytes file = Member("ZEP_textures", textures[i]);
        EXPECT_GT(file.size(), 1024u) << textures[i];
        const auto texture = DecodeJPEG(file);
        ASSERT_TRUE(texture) << textures[i];
        // Every texture must be square.
        EXPECT_EQ(texture->Width(), texture->Height()) << textures[i];
    }
}

} // namespace
} // namespace ornell
