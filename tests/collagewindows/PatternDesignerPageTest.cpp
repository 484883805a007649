/*
 * Tests the pattern designer page through its named controls and its view: canvas and handle
 * edits, per-style edge counts, the buttons that follow the selection, the status panels, loading
 * and saving pattern files, the colour window and the drawn view. The fixture finds each control
 * by its object name and turns design coordinates into view positions with toView, so a drag is
 * press, one move and release.
 */
#include "TempDir.h"

#include "collage/BoxPuzzleShapes.h"
#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "collagewindows/DesignerColorWindow.h"
#include "collagewindows/PatternDesignerPage.h"
#include "collagewindows/PatternDesignerView.h"
#include "collagewindows/PatternFileNames.h"
#include "collagewindows/PatternSelector.h"
#include "raster/Resources.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

class PatternDesignerPageTest : public testing::Test {
protected:
    PatternDesignerPageTest() { page.show(); }

    PatternDesigner& designer() { return page.designer(); }
    PatternDesignerView& view() { return page.view(); }
    // A widget that is not found is reported as a failure naming the role.
    template <class Widget> Widget& control(const char* role) {
        auto* widget = page.findChild<Widget*>(role);
        EXPECT_NE(widget, nullptr) << role;
        return *widget;
    }
    QLineEdit& edit(const char* role) { return control<QLineEdit>(role); }
    bool enabled(const char* role) { return control<QToolButton>(role).isEnabled(); }

    // Types into an edit and presses Enter.
    void type(const char* role, const QString& text) {
        QLineEdit& line = edit(role);
        line.clear();
        QTest::keyClicks(&line, text);
        QTest::keyClick(&line, Qt::Key_Return);
    }
    void drag(Point from, Point to) {
        QTest::mousePress(&view(), Qt::LeftButton, {}, view().toView(from));
        QTest::mouseMove(&view(), view().toView(to));
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, view().toView(to));
    }
    // A click is a drag of zero length, so it goes through the same press, move and release.
    void click(Point at) { drag(at, at); }
    void chooseStyle(const QString& style) {
        QComboBox& box = control<QComboBox>("shapeStyleBox");
        box.setCurrentIndex(box.findText(style));
    }

    test::TempDir temp;
    PatternDesignerPage page{temp / "data/"};
};

// Positive numbers are clamped to 100 to 2000, and surrounding spaces are ignored. Text that is no
// number, negatives, zero and overflowing numbers put back the previous value, 640, instead of
// clamping. The view is the canvas plus a kMargin on each side.
TEST_F(PatternDesignerPageTest, CanvasEditsClampOrRestoreWhatIsTyped) {
    const std::pair<QString, int> cases[] = {
        {"5000", 2000}, {"50", 100}, {"640", 640},         {"abc", 640},
        {"-5", 640},    {"0", 640},  {"99999999999", 640}, {" 736 ", 736},
    };
    for (const char* role : {"canvasWidthEdit", "canvasHeightEdit"}) {
        for (const auto& [typed, side] : cases) {
            type(role, typed);
            EXPECT_EQ(edit(role).text(), QString::number(side))
                << role << " " << typed.toStdString();
        }
    }
    EXPECT_EQ(designer().CanvasWidth(), 736);
    EXPECT_EQ(designer().CanvasHeight(), 736);
    EXPECT_EQ(view().width(), 736 + 2 * PatternDesignerView::kMargin);
}

TEST_F(PatternDesignerPageTest, TheSelectionButtonsFollowTheSelectedShape) {
    EXPECT_FALSE(enabled("deleteButton"));
    EXPECT_FALSE(enabled("flipHorizontalButton"));
    const std::pair<QString, bool> cases[] = {
        {"Rectangle", false},      {"Ellipse", false},     {"Polygon", true},
        {"Regular Polygon", true}, {"Closed Curve", true},
    };
    // The canvas is cleared before each style, so exactly one shape exists and is selected. Only
    // polygons, regular polygons and closed curves enable the flip buttons.
    for (const auto& [style, flips] : cases) {
        control<QToolButton>("clearAllButton").click();
        EXPECT_FALSE(enabled("turnClockwiseButton"));
        chooseStyle(style);
        drag({100, 100}, {160, 140});
        ASSERT_EQ(designer().Pattern().ShapeCount(), 1) << style.toStdString();
        for (const char* role :
             {"deleteButton", "duplicateButton", "turnClockwiseButton", "turnAnticlockwiseButton"})
            EXPECT_TRUE(enabled(role)) << role;
        EXPECT_EQ(enabled("flipHorizontalButton"), flips) << style.toStdString();
        EXPECT_EQ(enabled("flipVerticalButton"), flips) << style.toStdString();
    }
    control<QToolButton>("deleteButton").click();
    EXPECT_EQ(designer().Pattern().ShapeCount(), 0);
    EXPECT_FALSE(enabled("deleteButton"));
}

TEST_F(PatternDesignerPageTest, TheStatusBarShowsThePressThePointerAndTheExtent) {
    QTest::mousePress(&view(), Qt::LeftButton, {}, view().toView({100, 100}));
    QTest::mouseMove(&view(), view().toView({150, 70}));
    // The panels show the press, the pointer and the extent between them: (150 - 100, 100 - 70)
    // gives 50 x 30.
    EXPECT_EQ(page.statusPanel(0), "X: 100  Y: 100");
    EXPECT_EQ(page.statusPanel(1), "X: 150  Y: 70");
    EXPECT_EQ(page.statusPanel(2), "Width: 50  Height: 30");
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, view().toView({150, 70}));
    // Without a press the extent still measures from the last press.
    QTest::mouseMove(&view(), view().toView({90, 120}));
    // The extent from the last press at (100, 100) to (90, 120) is 10 by 20.
    EXPECT_EQ(page.statusPanel(2), "Width: 10  Height: 20");
}

TEST_F(PatternDesignerPageTest, HandleEditsShowAndMoveTheSelectedHandle) {
    drag({100, 100}, {200, 160});
    EXPECT_FALSE(edit("handleXEdit").isEnabled());
    // The press lands one pixel off the corner at (200, 100) and still takes that handle.
    QTest::mousePress(&view(), Qt::LeftButton, {}, view().toView({201, 99})); // top-right
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, view().toView({201, 99}));
    ASSERT_TRUE(edit("handleXEdit").isEnabled());
    EXPECT_EQ(edit("handleXEdit").text(), "200");
    EXPECT_EQ(edit("handleYEdit").text(), "100");

    // Moving the top-right corner to (300, 50) changes the rectangle to run from (100, 50) to
    // (300, 160).
    type("handleXEdit", "300");
    type("handleYEdit", "50");
    const auto& box = dynamic_cast<const BoxPuzzleShape&>(designer().Pattern().Shape(0));
    EXPECT_EQ(box.DesignRect(), (Rect{100, 50, 300, 160}));

    // Text that is no number restores the handle's value and leaves the shape as it was.
    type("handleYEdit", "up");
    EXPECT_EQ(edit("handleYEdit").text(), "50");
    EXPECT_EQ(box.DesignRect(), (Rect{100, 50, 300, 160}));

    // Dragging the handle carries the edits along.
    QTest::mousePress(&view(), Qt::LeftButton, {}, view().toView({300, 50}));
    QTest::mouseMove(&view(), view().toView({320, 70}));
    EXPECT_EQ(edit("handleXEdit").text(), "320");
    EXPECT_EQ(edit("handleYEdit").text(), "70");
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, view().toView({320, 70}));
}

// The edge count edit is disabled for the starting style and enabled for the polygon styles.
// Polygon starts at 4 and closed curve at 2, and closed curve clamps typed counts to 100. A letter
// puts the count back at once, without waiting for Enter. Regular polygon then shows 7, the count
// typed for Polygon.
TEST_F(PatternDesignerPageTest, TheEdgeCountBelongsToTheStyle) {
    QLineEdit& edges = edit("edgeCountEdit");
    EXPECT_FALSE(edges.isEnabled());
    chooseStyle("Polygon");
    ASSERT_TRUE(edges.isEnabled());
    EXPECT_EQ(edges.text(), "4");
    type("edgeCountEdit", "7");
    EXPECT_EQ(designer().PolygonEdges(), 7);

    chooseStyle("Closed Curve");
    EXPECT_EQ(edges.text(), "2");
    edges.clear();
    QTest::keyClicks(&edges, "x");
    EXPECT_EQ(edges.text(), "2") << "text that is no number puts the count back at once";
    type("edgeCountEdit", "500");
    EXPECT_EQ(edges.text(), "100");
    EXPECT_EQ(designer().CurveEdges(), 100);

    chooseStyle("Regular Polygon");
    EXPECT_EQ(edges.text(), "7");
    chooseStyle("Ellipse");
    EXPECT_FALSE(edges.isEnabled());
}

TEST_F(PatternDesignerPageTest, LoadingAWidePatternSetsTheCanvasEdits) {
    Bytes pattern;
    ASSERT_TRUE(ExtractResourceFile("ZEP_Patterns", "bin", "Patterns/Pattern0023.ppdf", pattern));
    WriteFileAtomically(temp / "wide.ppdf", pattern);
    // A shape drawn first shows that loading drops the selection: the delete button ends up
    // disabled.
    drag({10, 10}, {100, 100});

    ASSERT_TRUE(page.loadPattern(temp / "wide.ppdf"));

    EXPECT_EQ(edit("canvasWidthEdit").text(), "536");
    EXPECT_EQ(edit("canvasHeightEdit").text(), "200");
    EXPECT_EQ(view().size(), QSize(536, 200) + 2 * QSize(PatternDesignerView::kMargin,
                                                         PatternDesignerView::kMargin));
    EXPECT_FALSE(enabled("deleteButton"));

    test::WriteText(temp / "bad.ppdf", "not a pattern");
    EXPECT_FALSE(page.loadPattern(temp / "bad.ppdf"));
    // A failed load names the file in the message and leaves the canvas edits at the loaded
    // pattern's size.
    EXPECT_TRUE(page.message().contains("bad.ppdf"));
    EXPECT_EQ(edit("canvasWidthEdit").text(), "536");
}

TEST(PatternFileNames, TheExtensionIsForcedToPpdf) {
    const std::pair<std::string, std::string> cases[] = {
        {"/p/mine", "/p/mine.ppdf"},      {"/p/mine.ppdf", "/p/mine.ppdf"},
        {"/p/mine.PPDF", "/p/mine.PPDF"}, {"/p/mine.png", "/p/mine.ppdf"},
        {"/p/a.tar.gz", "/p/a.tar.ppdf"}, {"/p/v1.2/mine", "/p/v1.2/mine.ppdf"},
        {"/p/mine.", "/p/mine.ppdf"},
    };
    // The name gets .ppdf if it has no extension, and any other last extension is replaced by it.
    // An upper-case .PPDF is kept as it is. A dot in a folder name does not count as an extension,
    // and a trailing dot is replaced.
    for (const auto& [chosen, saved] : cases) EXPECT_EQ(PatternSaveName(chosen), saved) << chosen;
    const QString proposed = QString::fromStdString(ProposedPatternName());
    // The proposed name is four digits and five groups of one or two digits, joined by dashes,
    // ending in .ppdf.
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d{1,2}-\d{1,2}-\d{1,2}-\d{1,2}-\d{1,2}\.ppdf$)")
                    .match(proposed)
                    .hasMatch())
        << proposed.toStdString();
}

TEST_F(PatternDesignerPageTest, ASavedPatternIsListedByTheSelector) {
    std::filesystem::create_directories(page.patternsFolder());
    PatternSelector selector(page.patternsFolder());
    // patternSaved drives the selector's Refresh, so it lists the new file without being asked.
    QObject::connect(&page, &PatternDesignerPage::patternSaved, &selector,
                     &PatternSelector::Refresh);
    ASSERT_TRUE(selector.Files().empty());
    drag({10, 10}, {300, 200});

    ASSERT_TRUE(page.savePattern(page.patternsFolder() + "mine"));

    EXPECT_EQ(selector.Files(), std::vector<std::string>{page.patternsFolder() + "mine.ppdf"});
    EXPECT_TRUE(page.message().contains("mine.ppdf"));
}

// Each refusal writes no file and never emits patternSaved. The three cases are: no shapes, a
// folder path that is really a file, and a shape left outside the canvas.
TEST_F(PatternDesignerPageTest, SavesThatWriteNothingAreTold) {
    QSignalSpy saved(&page, &PatternDesignerPage::patternSaved);
    EXPECT_FALSE(page.savePattern(temp / "empty.ppdf"));
    EXPECT_TRUE(page.message().contains("no shapes"));
    EXPECT_FALSE(std::filesystem::exists(temp / "empty.ppdf"));

    drag({10, 10}, {300, 200});
    test::WriteText(temp / "file", "");
    EXPECT_FALSE(page.savePattern(temp / "file/mine.ppdf"));
    EXPECT_TRUE(page.message().startsWith("Cannot save")) << page.message().toStdString();

    // A shape left far outside a canvas made narrower would not read back.
    type("canvasWidthEdit", "2000");
    // The 2000 wide canvas lets the shape be drawn at x 1500 to 1900. Narrowing it to 100
    // afterwards leaves that shape outside.
    drag({1500, 10}, {1900, 300});
    type("canvasWidthEdit", "100");
    EXPECT_FALSE(page.savePattern(temp / "far.ppdf"));
    EXPECT_TRUE(page.message().contains("cannot hold")) << page.message().toStdString();
    EXPECT_FALSE(std::filesystem::exists(temp / "far.ppdf"));
    EXPECT_EQ(saved.count(), 0);
}

TEST_F(PatternDesignerPageTest, TheColourWindowSetsTheFillColour) {
    drag({100, 100}, {200, 160});
    EXPECT_EQ(page.colorWindow(), nullptr);
    // The window is made on the first press of the swatch and shown without a frame.
    QTest::mousePress(&control<QToolButton>("fillColorSwatch"), Qt::LeftButton);
    DesignerColorWindow* window = page.colorWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));

    // A palette choice sets both the designer's fill colour and the selected shape's, and repaints
    // the swatch icon.
    window->grid().select(16); // red
    EXPECT_EQ(designer().FillColor(), 0xFFFF0000u);
    EXPECT_EQ(designer().Pattern().Shape(0).FillColor(), 0xFFFF0000u);
    const QImage swatch = control<QToolButton>("fillColorSwatch").icon().pixmap(16).toImage();
    EXPECT_EQ(swatch.pixel(8, 8), 0xFFFF0000u);

    // A colour from the spectrum clears the palette's choice.
    emit window->spectrum().picked(0xFF123456);
    EXPECT_EQ(designer().Pattern().Shape(0).FillColor(), 0xFF123456u);
    EXPECT_EQ(window->grid().chosen(), -1);

    window->close();
    page.openColorWindow();
    EXPECT_EQ(page.colorWindow(), window) << "one window, made once";
}

TEST_F(PatternDesignerPageTest, TheViewFramesTheCanvasAndMarksTheHandles) {
    drag({100, 100}, {200, 160});
    click({200, 100}); // takes handle 2
    const QImage shot = view().grab().toImage();
    const int m = PatternDesignerView::kMargin;
    const auto at = [&](int x, int y) { return shot.pixel(x + m, y + m); };
    // The margin outside the frame shows kGroundColor.
    EXPECT_EQ(shot.pixel(2, 2), PatternDesignerView::kGroundColor);
    // Black at -1 and at 400 with white at 0 means the canvas spans x 0 to 399, framed one pixel
    // outside it.
    EXPECT_EQ(at(-1, 50), 0xFF000000u) << "the frame lies one pixel outside the canvas";
    EXPECT_EQ(at(400, 50), 0xFF000000u);
    EXPECT_EQ(at(0, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(150, 130), PatternDesigner::kInitialFillColor);
    EXPECT_EQ(at(130, 100), 0xFF0000FFu) << "handles are joined by blue lines";
    EXPECT_EQ(at(100, 100), 0xFFFFFFFFu) << "a handle is a white square";
    // White at 100 and blue at 97 mean the handle square ends at most three pixels left of its
    // centre, with a blue outline.
    EXPECT_EQ(at(97, 100), 0xFF0000FFu) << "outlined in blue";
    EXPECT_EQ(at(197, 100), 0xFFFF0000u) << "the selected handle in red";
}

} // namespace
} // namespace ornell
