/*
 * Checks that collage pages and joints come out at the sizes, and within the bounds, given on the
 * command line. The fixture writes two photo-like pictures, a 120 x 90 landscape and a 90 x 120
 * portrait. Pattern builds a Pattern0002 page from them with a chosen size, frame and shadow.
 * Corner cuts squares from a page's corners, so two pages can be compared where their size should
 * not matter. The joint test bounds the output with --width and --height and checks how close the
 * binding side comes to its bound.
 */
#include "raster/ImageIO.h"

#include "OrnellProgram.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::Ornell;
using test::ReadOutput;
using test::TempDir;

// The square of side n at a corner of the picture (dx, dy 0 for left/top, 1 for right/bottom).
Bitmap32 Corner(const Bitmap32& picture, int n, int dx, int dy) {
    Bitmap32 corner(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            corner.SetPixel(
                x, y,
                picture.Pixel(dx ? picture.Width() - n + x : x, dy ? picture.Height() - n + y : y));
    return corner;
}

class CollageSize : public ::testing::Test {
protected:
    void SetUp() override {
        SavePNG(dir / "a.png", test::MakePhotoLike(120, 90, 1));
        SavePNG(dir / "b.png", test::MakePhotoLike(90, 120, 2));
    }
    // The pictures alternate a.png and b.png, so 5 pictures give a, b, a, b, a; --shadow, when
    // asked for, comes after the pictures.
    test::ProgramResult Pattern(const std::string& size, const std::string& frame, bool shadow,
                                const std::string& out, int pictures = 2) {
        std::vector<std::string> args{"collage", "pattern", "Pattern0002", size,
                                      out,       "--frame", frame};
        for (int i = 0; i < pictures; ++i) args.push_back(dir / (i % 2 ? "b.png" : "a.png"));
        if (shadow) args.push_back("--shadow");
        return Ornell(args);
    }
    TempDir dir;
};

TEST_F(CollageSize, PatternPageIsExactlyTheSizeAskedWithOrWithoutFrameAndShadow) {
    struct Case {
        int width, height;
        const char* frame;
        bool shadow;
    };
    // 1200 x 1200 once came out 1202, 1212 or 1222 pixels a side, by the frame's tiles.
    const Case cases[] = {
        {1200, 1200, "1", false}, {1200, 1200, "5", true}, {1200, 1200, "0", false},
        {640, 480, "11", true},   {640, 480, "0", true},   {333, 777, "6", false},
        {101, 240, "1", true},    {1024, 768, "3", false}, {51, 51, "0", false},
    };
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        // BMP: the quickest to write and to read.
        const auto r = Pattern(size, c.frame, c.shadow, dir / "page.bmp");
        ASSERT_EQ(r.exitCode, 0) << size << " frame " << c.frame << ": " << r.err;
        // Two pictures match Pattern0002's two shapes, so nothing may be reported.
        EXPECT_EQ(r.err, "");
        const Bitmap32 page = ReadOutput(dir / "page.bmp");
        EXPECT_EQ(page.Width(), c.width) << size << " frame " << c.frame << " shadow " << c.shadow;
        EXPECT_EQ(page.Height(), c.height)
            << size << " frame " << c.frame << " shadow " << c.shadow;
    }
}

TEST_F(CollageSize, TheFrameLiesWholeInsideThePage) {
    // The frame's corners are the same at any size (what the size takes is cut from the middle
    // of the sides); the pattern starts 25 pixels inside.
    ASSERT_EQ(Pattern("700x500", "5", false, dir / "small.png").exitCode, 0);
    ASSERT_EQ(Pattern("1111x999", "5", false, dir / "large.png").exitCode, 0);
    const Bitmap32 small = ReadOutput(dir / "small.png"), large = ReadOutput(dir / "large.png");
    for (const int dx : {0, 1})
        for (const int dy : {0, 1})
            EXPECT_EQ(Corner(small, 24, dx, dy), Corner(large, 24, dx, dy)) << dx << "," << dy;
    EXPECT_NE(small.Pixel(3, 3), 0xFFFFFFFFu) << "the frame reaches the page's edge";

    ASSERT_EQ(Pattern("700x500", "0", false, dir / "bare.png").exitCode, 0);
    EXPECT_EQ(ReadOutput(dir / "bare.png").Pixel(3, 3), 0xFFFFFFFFu)
        << "no frame: background to the edge";
    // With a frame of 5, a 40-pixel width is refused as a usage error, and the message states the
    // least size.
    const auto tooSmall = Pattern("40x500", "5", false, dir / "tiny.png");
    EXPECT_EQ(tooSmall.exitCode, 2);
    EXPECT_NE(tooSmall.err.find("at least"), std::string::npos) << tooSmall.err;
}

TEST_F(CollageSize, PicturesThatDoNotPairWithTheShapesAreTold) {
    struct Case {
        int pictures;
        const char* said;
    };
    // Five pictures for two shapes drop the last three, one picture leaves one shape empty, and
    // none leaves both empty. The newline checks that the one-picture message ends the line there.
    for (const Case& c : {Case{2, ""}, Case{5, "the last 3 of 5 pictures are left out"},
                          Case{1, "1 stay empty with 1 picture\n"}, Case{0, "2 stay empty"}}) {
        const std::string out = dir / ("page" + std::to_string(c.pictures) + ".png");
        const auto r = Pattern("400x300", "1", false, out, c.pictures);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(std::filesystem::exists(out));
        // An empty expected text means stderr must be empty.
        if (*c.said == 0)
            EXPECT_EQ(r.err, "");
        else
            EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}

TEST_F(CollageSize, JointIsShrunkWithinTheBoundsGiven) {
    SavePNG(dir / "wide.png", Bitmap32(800, 600, 0xFFFF0000));
    SavePNG(dir / "tall.png", Bitmap32(600, 800, 0xFF0000FF));
    struct Case {
        const char* arrangement;
        int maxWidth, maxHeight;
    };
    // Unbounded the joints are 1280 x 620 and 820 x 1697.
    const Case cases[] = {
        {"horizontal", 0, 300}, {"horizontal", 500, 0},   {"horizontal", 700, 300},
        {"vertical", 0, 999},   {"vertical", 401, 0},     {"vertical", 2000, 2000},
        {"horizontal", 333, 1}, {"vertical", 3000, 1200},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"collage",     "joint",          c.arrangement,   "10",
                                      dir / "j.png", dir / "wide.png", dir / "tall.png"};
        if (c.maxWidth) args.insert(args.end(), {"--width", std::to_string(c.maxWidth)});
        if (c.maxHeight) args.insert(args.end(), {"--height", std::to_string(c.maxHeight)});
        const auto r = Ornell(args);
        // Only this case is refused: a 1-pixel height cannot hold the 10-pixel border.
        if (c.maxHeight == 1) {
            EXPECT_EQ(r.exitCode, 2) << "no room inside the border";
            continue;
        }
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Bitmap32 joint = ReadOutput(dir / "j.png");
        const bool horizontal = c.arrangement[0] == 'h';
        // A bound left at 0 is not passed to the program, so here it stands for no limit.
        const int width = c.maxWidth ? c.maxWidth : 1 << 20;
        const int height = c.maxHeight ? c.maxHeight : 1 << 20;
        EXPECT_LE(joint.Width(), width) << c.arrangement << " " << c.maxWidth << "x" << c.maxHeight;
        EXPECT_LE(joint.Height(), height)
            << c.arrangement << " " << c.maxWidth << "x" << c.maxHeight;
        // Unless the joint fits as it is, the side that binds is met to within the rounding
        // of each picture's scale.
        const int natural[2] = {horizontal ? 1280 : 820, horizontal ? 620 : 1697};
        // Of all the cases, only vertical 2000 x 2000 holds the natural joint, so only that one
        // must keep 820 x 1697.
        if (natural[0] <= width && natural[1] <= height) {
            EXPECT_EQ(joint.Width(), natural[0]);
            EXPECT_EQ(joint.Height(), natural[1]);
        } else {
            // For example, horizontal with a height bound of 300 must reach a height of at least
            // 294.
            EXPECT_TRUE(joint.Width() >= width * 0.98 || joint.Height() >= height * 0.98)
                << c.arrangement << " " << joint.Width() << "x" << joint.Height();
        }
    }
}

} // namespace
} // namespace ornell
