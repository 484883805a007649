/*
 * Tests pattern previews and the paged pattern selector against files written on the fly.
 * WritePattern saves a real pattern whose single red rectangle covers the whole design;
 * WriteEmptyPattern writes only a header. The preview tests check size rules and that empty,
 * garbage, zero-size and missing files give empty bitmaps. The selector tests check paging,
 * choosing once per click, an empty folder, and loading the image list into a chosen pattern.
 */
#include "CollageTesting.h"
#include "TempDir.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PatternPuzzle.h"
#include "collagewindows/BuiltinContent.h"
#include "collagewindows/CollageWindow.h"
#include "collagewindows/ImageManager.h"
#include "collagewindows/PatternPage.h"
#include "collagewindows/PatternPreview.h"
#include "collagewindows/PatternSelector.h"
#include "raster/ImageIO.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// The one shape spans the whole canvas and is filled 0xFFFF0000, so every pixel of a good preview
// is red.
void WritePattern(const std::string& path, int width, int height) {
    PatternPuzzle pattern;
    pattern.SetCanvasSize(width, height);
    auto shape = std::make_unique<RectPuzzleShape>(width, height);
    shape->SetFillColor(0xFFFF0000);
    shape->SetDesignRect({0, 0, width, height});
    pattern.AddShape(std::move(shape));
    Bytes bytes;
    pattern.SaveToStream(bytes);
    WriteFileAtomically(path, bytes);
}

// A pattern file header with the given design size and no shapes.
void WriteEmptyPattern(const std::string& path, int width) {
    // The width is cast to one byte, so only values up to 255 survive.
    const std::uint8_t header[20] = {
        'F', 'D', 'P', 'P', 1, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(width),
        0,   0,   0,   100, 0, 0, 0};
    WriteFileAtomically(path, header);
}

// A preview fits a 60-pixel box and keeps the design's proportions. 536x200 gives 60 by 200 * 60 /
// 536 = 22.4, cut to 22. 5000x1 keeps a height of 1 instead of 0. A zero side gives 0x0.
TEST(PatternPreview, KeepsTheProportionsOfTheDesign) {
    const std::pair<std::pair<int, int>, PreviewSize> cases[] = {
        {{536, 200}, {60, 22}}, {{200, 536}, {22, 60}}, {{400, 400}, {60, 60}},
        {{5000, 1}, {60, 1}},   {{0, 400}, {0, 0}},     {{400, 0}, {0, 0}},
    };
    for (const auto& [design, preview] : cases)
        EXPECT_EQ(PatternPreviewSize(design.first, design.second), preview)
            << design.first << " x " << design.second;
}

TEST(PatternPreview, AnEmptyOrUnreadablePatternHasNoPreview) {
    test::TempDir temp;
    test::WriteText(temp / "empty.ppdf", "");
    test::WriteText(temp / "garbage.ppdf", std::string(100, 'x'));
    WriteEmptyPattern(temp / "zero.ppdf", 0);
    WritePattern(temp / "wide.ppdf", 536, 200);
    for (const char* name : {"empty.ppdf", "garbage.ppdf", "zero.ppdf", "missing.ppdf"})
        EXPECT_TRUE(MakePatternPreview(temp / name).Empty()) << name;
    // 60x22 follows the same rule, and the centre pixel (30, 11) is the rectangle's red.
    const Bitmap32 wide = MakePatternPreview(temp / "wide.ppdf");
    EXPECT_EQ(wide.Width(), 60);
    EXPECT_EQ(wide.Height(), 22);
    EXPECT_EQ(wide.Pixel(30, 11), 0xFFFF0000);
}

// The name prefixes put the empty pattern in cell 0. That cell shows the page's background colour,
// read at pixel (0, 0), while cell 1 shows red.
TEST(PatternSelectorTest, AnEmptyPatternShowsAnEmptyCellBesideTheOthers) {
    test::TempDir temp;
    WriteEmptyPattern(temp / "a-zero.ppdf", 0);
    WritePattern(temp / "b-square.ppdf", 400, 400);
    PatternSelector selector(temp.Path());
    ASSERT_EQ(selector.Files().size(), 2u);
    const QImage& page = selector.PageImage();
    const QColor face = page.pixelColor(0, 0);
    EXPECT_EQ(page.pixelColor(selector.cellRect(0).center()), face);
    EXPECT_EQ(page.pixelColor(selector.cellRect(1).center()), QColor(255, 0, 0));
}

// The built-in patterns fill 12 pages, and SetPage(12), past the last page, leaves page 11. With
// eight cells a page, cell 3 of page 11 is pattern 91. The second click on the chosen cell emits
// nothing, and Refresh resets the page to 0 and the choice to -1.
TEST(PatternSelectorTest, EightToAPageAndAClickChoosesOnce) {
    test::TempDir temp;
    ASSERT_TRUE(PrepareBuiltinContent(temp.Path(), "Patterns", "ZEP_Patterns"));
    PatternSelector selector(temp / "Patterns");
    EXPECT_EQ(selector.PageCount(), 12);
    selector.SetPage(11);
    EXPECT_EQ(selector.Page(), 11);
    selector.SetPage(12);
    EXPECT_EQ(selector.Page(), 11);

    std::vector<int> chosen;
    QObject::connect(&selector, &PatternSelector::patternChosen,
                     [&](int index, const QString&) { chosen.push_back(index); });
    QTest::mouseClick(&selector, Qt::LeftButton, {}, selector.cellRect(3).center());
    QTest::mouseClick(&selector, Qt::LeftButton, {}, selector.cellRect(3).center());
    EXPECT_EQ(chosen, std::vector<int>{11 * 8 + 3});
    selector.Refresh();
    EXPECT_EQ(selector.Page(), 0);
    EXPECT_EQ(selector.Chosen(), -1);
}

// With no patterns the label reads 1/0 and a click on the first cell chooses nothing.
TEST(PatternSelectorTest, WithoutPatternsThereIsNothingToChoose) {
    test::TempDir temp;
    PatternPage page(temp.Path(), [] { return std::vector<std::string>{}; });
    EXPECT_EQ(page.pageLabel().text(), "1/0");
    bool chosen = false;
    QObject::connect(&page.selector(), &PatternSelector::patternChosen, [&] { chosen = true; });
    QTest::mouseClick(&page.selector(), Qt::LeftButton, {}, page.selector().cellRect(0).center());
    EXPECT_FALSE(chosen);
}

// With three files in the image manager and the box checked, choosing the first pattern fills
// shapes 0 to 2 in list order and selects shape 0.
TEST(PatternSelectorTest, ChoosingAPatternCanLoadTheImageListIntoIt) {
    test::TempDir temp;
    CollageWindow window(nullptr, temp / "data/");
    for (const char* name : {"a.png", "b.png", "c.png"})
        WriteFileAtomically(temp / name, EncodePNG(Bitmap32(20, 20, 0xFF0000FF)));
    window.imageManager().AddFiles({temp / "a.png", temp / "b.png", temp / "c.png"});
    PatternPage& page = window.patternPage();
    EXPECT_EQ(page.pageLabel().text(), "1/12");
    page.loadImagesAfterSelecting().setChecked(true);

    QTest::mouseClick(&page.selector(), Qt::LeftButton, {}, page.selector().cellRect(0).center());
    ASSERT_TRUE(test::WaitUntil([&] { return page.pendingPictures() == 0; }));

    PatternPuzzle& pattern = page.collage().Pattern();
    ASSERT_GE(pattern.ShapeCount(), 3);
    EXPECT_EQ(pattern.Shape(0).ImageFileName(), temp / "a.png");
    EXPECT_EQ(pattern.Shape(1).ImageFileName(), temp / "b.png");
    EXPECT_EQ(pattern.Shape(2).ImageFileName(), temp / "c.png");
    EXPECT_EQ(pattern.SelectedIndex(), 0);
}

} // namespace
} // namespace ornell
