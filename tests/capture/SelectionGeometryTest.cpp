/*
 * Checks the geometry helpers of the region picker against a 1280 x 800 screen. The helpers cover
 * picking the window under the cursor, dragging, moving and resizing a selection, and placing the
 * toolbar, size label, handles and magnifier. Each helper takes plain rectangles, points and
 * sizes, so each test is a table of inputs and exact results.
 */
#include "capture/SelectionGeometry.h"

#include <gtest/gtest.h>

namespace ornell::capture {
namespace {

const QSize kScreen(1280, 800);
const QSize kToolbar(430, 24);

struct WindowCase {
    const char* what;
    std::vector<QRect> windows;
    QPoint cursor;
    std::optional<QRect> picked;
};

TEST(SelectionGeometryTest, ClickPicksTopmostWindowUnderCursorClampedInside) {
    const QRect back(100, 100, 600, 400);
    const QRect front(300, 200, 200, 150);
    // The results are inset 3 pixels from each screen edge: the maximised window becomes 3..1276
    // by 3..796 (1274 x 794). A frame from -10 to 189 becomes 3..189, so it is 187 wide. The
    // cursor at (1, 1) lies outside the inset result but still picks the window.
    const WindowCase cases[] = {
        {"topmost of two", {front, back}, {350, 250}, front},
        {"only the one behind holds the cursor", {front, back}, {120, 120}, back},
        {"no window", {front, back}, {900, 700}, std::nullopt},
        {"maximised window", {QRect(0, 0, 1280, 800)}, {5, 5}, QRect(3, 3, 1274, 794)},
        {"frame off the left and top", {QRect(-10, -20, 200, 100)}, {10, 10}, QRect(3, 3, 187, 77)},
        {"off the right and bottom",
         {QRect(1200, 700, 200, 200)},
         {1250, 790},
         QRect(1200, 700, 77, 97)},
        {"cursor in the inset strip still picks",
         {QRect(0, 0, 1280, 800)},
         {1, 1},
         QRect(3, 3, 1274, 794)},
    };
    for (const WindowCase& c : cases)
        EXPECT_EQ(WindowUnderCursor(c.windows, c.cursor, kScreen), c.picked) << c.what;
}

TEST(SelectionGeometryTest, DecorationsOnlyFromTenByTen) {
    // Both sides must be at least 10 for decorations to be shown.
    EXPECT_FALSE(HasDecorations({9, 300}));
    EXPECT_FALSE(HasDecorations({300, 9}));
    EXPECT_FALSE(HasDecorations({1, 1}));
    EXPECT_TRUE(HasDecorations({10, 10}));
}

TEST(SelectionGeometryTest, DraggingSpansPressToCursorInEitherDirection) {
    // Each size is the distance minus one, and equal points give 1 x 1. Dragging back to (50, 40)
    // starts one pixel past the cursor, at (51, 41), and is 49 x 59.
    EXPECT_EQ(DraggedSelection({100, 100}, {100, 100}), QRect(100, 100, 1, 1));
    EXPECT_EQ(DraggedSelection({100, 100}, {108, 105}), QRect(100, 100, 7, 4));
    EXPECT_EQ(DraggedSelection({100, 100}, {50, 40}), QRect(51, 41, 49, 59));
}

struct ToolbarCase {
    const char* what;
    QRect selection;
    QPoint toolbar;
};

TEST(SelectionGeometryTest, ToolbarUnderSelectionKeptOnScreen) {
    // With a 430 x 24 toolbar, the right edges align (1000 − 430 = 570) and the toolbar sits 2
    // below the selection (200 + 300 + 2 = 502). x is kept within 2..850, which is 1280 − 430. A
    // bottom at 600 + 174 + 2 = 776 leaves exactly 24 rows, but 777 does not, so the toolbar moves
    // to y 2.
    const ToolbarCase cases[] = {
        {"under, right edges aligned", QRect(500, 200, 500, 300), {570, 502}},
        {"narrow selection near the left", QRect(10, 200, 100, 100), {2, 302}},
        {"near the bottom goes to the top", QRect(500, 600, 500, 180), {570, 2}},
        {"toolbar just fits at the bottom", QRect(500, 600, 500, 174), {570, 776}},
        {"one pixel too low goes to the top", QRect(500, 600, 500, 175), {570, 2}},
        {"selection past the right edge", QRect(1000, 100, 400, 100), {850, 202}},
    };
    for (const ToolbarCase& c : cases)
        EXPECT_EQ(ToolbarPosition(c.selection, kToolbar, kScreen), c.toolbar) << c.what;
}

TEST(SelectionGeometryTest, SizeLabelAboveWhenThereIsRoom) {
    // A label 20 high goes above the selection only when the selection's top is below 20. At a top
    // of exactly 20 the label goes inside, at (1, 1).
    EXPECT_EQ(SizeLabelOffset(QRect(10, 21, 50, 50), 20), QPoint(1, -20));
    EXPECT_EQ(SizeLabelOffset(QRect(10, 20, 50, 50), 20), QPoint(1, 1));
}

TEST(SelectionGeometryTest, HandlesStraddleTheMiddlesOfTheEdges) {
    // Each 8 x 8 handle is centred on the middle of an edge: 50 / 2 − 4 = 21 and 100 − 4 = 96.
    const auto handles = HandleRects({100, 50});
    EXPECT_EQ(handles[0], QRect(-4, 21, 8, 8));
    EXPECT_EQ(handles[1], QRect(96, 21, 8, 8));
    EXPECT_EQ(handles[2], QRect(46, -4, 8, 8));
    EXPECT_EQ(handles[3], QRect(46, 46, 8, 8));
}

TEST(SelectionGeometryTest, MovingStopsFlushWithTheScreenEdges) {
    const QRect selection(100, 100, 300, 200);
    EXPECT_EQ(MovedSelection(selection, {500, 400}, kScreen), QRect(500, 400, 300, 200));
    // The size stays 300 x 200, and the position is held within 0..980 (1280 − 300) and 0..600
    // (800 − 200).
    EXPECT_EQ(MovedSelection(selection, {1100, 400}, kScreen), QRect(980, 400, 300, 200));
    EXPECT_EQ(MovedSelection(selection, {-50, 900}, kScreen), QRect(0, 600, 300, 200));
}

struct ResizeCase {
    const char* what;
    Edge edge;
    int delta;
    QRect result;
};

TEST(SelectionGeometryTest, ResizingMovesOneEdgeKeepsSizeAboveTenAndStaysOnScreen) {
    const QRect selection(100, 100, 50, 40);
    // The 50 x 40 selection must stay taller and wider than 10. A bottom at −30 leaves exactly 10,
    // so the selection comes back unchanged. A top at −500 stops at 0, giving a height of 100 + 40
    // = 140. A right edge at +5000 stops at a width of 1280 − 100 = 1180.
    const ResizeCase cases[] = {
        {"left outwards", Edge::Left, -30, QRect(70, 100, 80, 40)},
        {"right inwards", Edge::Right, -20, QRect(100, 100, 30, 40)},
        {"top past the screen stops at 0", Edge::Top, -500, QRect(100, 0, 50, 140)},
        {"right past the screen stops at its width", Edge::Right, 5000, QRect(100, 100, 1180, 40)},
        {"bottom to exactly 10 is refused", Edge::Bottom, -30, selection},
        {"bottom to 11 is taken", Edge::Bottom, -29, QRect(100, 100, 50, 11)},
        {"left across the right edge is refused", Edge::Left, 60, selection},
    };
    for (const ResizeCase& c : cases)
        EXPECT_EQ(ResizedSelection(selection, c.edge, c.delta, kScreen), c.result) << c.what;
}

TEST(SelectionGeometryTest, MagnifierFlipsAwayFromTheEdges) {
    const QSize magnifier(110, 105);
    EXPECT_EQ(MagnifierPosition({100, 100}, magnifier, kScreen), QPoint(116, 116));
    // Near the bottom right corner, the magnifier is placed at the cursor minus its size minus 5:
    // 1200 − 110 − 5 = 1085 and 750 − 105 − 5 = 640.
    EXPECT_EQ(MagnifierPosition({1200, 750}, magnifier, kScreen), QPoint(1085, 640));
}

TEST(SelectionGeometryTest, MagnifierSourceStaysOnTheScreen) {
    // The 54 x 36 source is centred on the cursor (100 − 27 = 73, 100 − 18 = 82) and held within
    // 0..1226 and 0..764.
    EXPECT_EQ(MagnifierSource({100, 100}, kScreen), QRect(73, 82, 54, 36));
    EXPECT_EQ(MagnifierSource({20, 10}, kScreen), QRect(0, 0, 54, 36));
    EXPECT_EQ(MagnifierSource({1279, 799}, kScreen), QRect(1226, 764, 54, 36));
    EXPECT_EQ(MagnifierSource({1279, 800}, QSize(1280, 801)), QRect(1226, 764, 54, 36));
}

} // namespace
} // namespace ornell::capture
