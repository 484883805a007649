/*
 * Runs the `ornell` collage and pattern commands on small solid-colour pictures in a temporary
 * folder, then checks the pages they write, their exit codes and their messages. Before each test,
 * the fixture writes a red 300 x 200 PNG, a green 200 x 300 PNG and a blue 100 x 100 JPEG. Each
 * test runs the program through Ornell and reads its output back with ReadOutput. Across the
 * cases, exit code 1 marks inputs that cannot be read and 2 marks arguments the command refuses.
 */
#include "raster/ImageIO.h"

#include "OrnellProgram.h"
#include "TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::Ornell;
using test::ReadOutput;
using test::TempDir;

class CollageCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The pictures differ in shape and format, so a test can tell by colour which picture
        // landed in which shape.
        SavePNG(dir / "red.png", Bitmap32(300, 200, 0xFFFF0000));
        SavePNG(dir / "green.png", Bitmap32(200, 300, 0xFF00FF00));
        SaveJPEG(dir / "blue.jpg", Bitmap32(100, 100, 0xFF0000FF));
    }
    TempDir dir;
};

TEST_F(CollageCommand, PatternPageFillsTheShapesWithThePicturesInOrder) {
    // As the dump test shows, Pattern0001 holds two rectangles stacked on the left and one
    // full-height rectangle on the right, filled in the order the pictures are given.
    const auto r = Ornell({"collage", "pattern", "Pattern0001", "1024x768", dir / "page.png",
                           dir / "red.png", dir / "green.png", dir / "blue.jpg"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Bitmap32 page = ReadOutput(dir / "page.png");
    // The page is the size asked for; the pattern lies 25 pixels inside.
    ASSERT_EQ(page.Width(), 1024);
    ASSERT_EQ(page.Height(), 768);
    // The pattern area is the page less 25 pixels on each side, here 974 x 718, so the top-left
    // panel is probed near (268, 204).
    const int w = 1024 - 50, h = 768 - 50;
    EXPECT_EQ(page.Pixel(25 + w / 4, 25 + h / 4), 0xFFFF0000u) << "top-left panel";
    EXPECT_EQ(page.Pixel(25 + w / 4, 25 + 3 * h / 4), 0xFF00FF00u) << "bottom-left panel";
    // The right panel holds the lossy JPEG, so its colour is bounded rather than compared exactly.
    const Color32 blue = page.Pixel(25 + 3 * w / 4, 25 + h / 2);
    EXPECT_LT(RedComponent(blue) + GreenComponent(blue), 10);
    EXPECT_GT(BlueComponent(blue), 245) << "right panel";
}

TEST_F(CollageCommand, FlatFormatsShowWhiteWhereThePageIsTransparent) {
    // Both runs use the same pattern, frame and background, so pixels at the same position can be
    // compared across the two files.
    for (const char* out : {"page.png", "page.jpg"})
        ASSERT_EQ(Ornell({"collage", "pattern", "Pattern0083", "400x300", dir / out, "--frame", "6",
                          "--background", "D0E8FF", dir / "red.png"})
                      .exitCode,
                  0);
    const Bitmap32 png = ReadOutput(dir / "page.png"), jpg = ReadOutput(dir / "page.jpg");
    ASSERT_EQ(png.Width(), jpg.Width());
    int transparent = 0;
    for (int y = 0; y < png.Height(); ++y)
        for (int x = 0; x < png.Width(); ++x)
            if (png.Pixel(x, y) == 0) {
                ++transparent;
                EXPECT_GT(Intensity(jpg.Pixel(x, y)), 235) << x << "," << y;
            }
    // This keeps the loop from passing with nothing to check.
    EXPECT_GT(transparent, 10) << "the stamp frame's perforations";
}

TEST_F(CollageCommand, PatternPageRefusesWhatItCannotDo) {
    test::WriteText(dir / "broken.png", "not a picture");
    test::WriteText(dir / "broken.ppdf", "FDPP but not really a pattern file");
    SavePNG(dir / "picture.png", Bitmap32(4, 4, 0xFF000000));
    std::filesystem::copy_file(dir / "picture.png", dir / "picture.gif");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Every case writes into out/, which is created empty before the loop, so the last check shows
    // that no failed run leaves any file there.
    const std::string out = dir / "out/page.png";
    // Unreadable pictures or pattern files expect exit code 1. A GIF output, a malformed or
    // out-of-range size, frame 12, a non-hex background, a missing output and Pattern0039 without
    // pictures expect 2.
    const Case cases[] = {
        {{"Pattern0001", "400x300", out, dir / "missing.png"}, 1},
        {{"Pattern0001", "400x300", out, dir / "broken.png"}, 1},
        {{"Pattern0001", "400x300", out, dir / "picture.gif"}, 1},
        {{dir / "broken.ppdf", "400x300", out, dir / "red.png"}, 1},
        {{dir / "missing.ppdf", "400x300", out}, 1},
        {{"Pattern0039", "400x300", out}, 2},
        {{"Pattern0001", "400x300", dir / "out/page.gif"}, 2},
        {{"Pattern0001", "400", out}, 2},
        {{"Pattern0001", "6000x300", out}, 2},
        {{"Pattern0001", "5001x300", out}, 2},
        {{"Pattern0001", "400x50", out}, 2},
        {{"Pattern0001", "400x300", out, "--frame", "12"}, 2},
        {{"Pattern0001", "400x300", out, "--background", "blue"}, 2},
        {{"Pattern0001", "400x300"}, 2},
    };
    std::filesystem::create_directories(dir / "out");
    for (const Case& c : cases) {
        std::vector<std::string> args{"collage", "pattern"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = Ornell(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << " " << c.args.back() << ": " << r.err;
        // Every failure must print exactly one line, and that line must start with the program's
        // prefix.
        EXPECT_EQ(r.err.rfind("ornell: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir / "out")) << c.args.back();
    }
}

TEST_F(CollageCommand, JointSizesFollowTheFirstPicture) {
    SavePNG(dir / "landscape.png", Bitmap32(800, 600, 0xFFFF0000));
    SavePNG(dir / "portrait.png", Bitmap32(600, 800, 0xFF0000FF));
    struct Case {
        const char* arrangement;
        int width, height;
    };
    // Horizontal: the portrait is scaled to height 600, making it 450 wide, so 10+800+10+450+10 =
    // 1280 by 10+600+10 = 620. Vertical: it is scaled to width 800, making it 1067 high, so 820 by
    // 10+600+10+1067+10 = 1697.
    for (const Case& c : {Case{"horizontal", 1280, 620}, Case{"vertical", 820, 1697}}) {
        const auto r = Ornell({"collage", "joint", c.arrangement, "10", dir / "joint.png",
                               dir / "landscape.png", dir / "portrait.png", "--colour", "203040"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Bitmap32 joint = ReadOutput(dir / "joint.png");
        EXPECT_EQ(joint.Width(), c.width) << c.arrangement;
        EXPECT_EQ(joint.Height(), c.height) << c.arrangement;
        // (5, 5) lies in the 10-pixel border, painted opaque in the --colour given; (20, 20) lies
        // inside the first picture.
        EXPECT_EQ(joint.Pixel(5, 5), 0xFF203040u);
        EXPECT_EQ(joint.Pixel(20, 20), 0xFFFF0000u);
    }
    EXPECT_EQ(
        Ornell({"collage", "joint", "diagonal", "10", dir / "j.png", dir / "red.png"}).exitCode, 2);
    EXPECT_EQ(
        Ornell({"collage", "joint", "vertical", "101", dir / "j.png", dir / "red.png"}).exitCode,
        2);
    test::WriteText(dir / "broken.jpg", "not a picture");
    for (const char* bad : {"none.png", "broken.jpg"}) {
        const auto r = Ornell({"collage", "joint", "vertical", "5", dir / "j.png", dir / bad});
        EXPECT_EQ(r.exitCode, 1) << bad;
        // A missing file adds ": no such file" to the message; a file that exists but does not
        // decode gets only the path.
        EXPECT_EQ(r.err, "ornell: cannot read " + (dir / bad) +
                             (bad[0] == 'n' ? ": no such file" : "") + "\n");
    }
}

TEST_F(CollageCommand, PatternDumpShowsEveryShapeOnALine) {
    auto r = Ornell({"pattern", "dump", "Pattern0001"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The dump prints the canvas size, then one line per shape giving its kind, a hex value and
    // its geometry on that canvas.
    EXPECT_EQ(r.out, "canvas 400 400\n"
                     "rectangle FFFF99C2 3,3 197,197\n"
                     "rectangle FFB6D172 3,202 197,396\n"
                     "rectangle FFFFDB72 202,3 396,396\n");
    r = Ornell({"pattern", "dump", "Pattern0094"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\nregular-polygon FFF4867E centre 200,200 vertex 200,80 edges 5\n"),
              std::string::npos)
        << r.out;
    test::WriteText(dir / "empty.ppdf", "");
    // An empty pattern file counts as an unreadable input; an unknown name or subcommand is a
    // usage error.
    EXPECT_EQ(Ornell({"pattern", "dump", dir / "empty.ppdf"}).exitCode, 1);
    EXPECT_EQ(Ornell({"pattern", "dump", "NoSuchPattern"}).exitCode, 2);
    EXPECT_EQ(Ornell({"pattern", "list"}).exitCode, 2);
}

} // namespace
} // namespace ornell
