/*
 * Tests CurvesEditing without widgets. press, drag and release place, move and remove points,
 * which sit in slots by level: slot (x + 8) div 16, 0 to 16 for levels 0 to 255. A press within 8
 * levels of a point takes that point instead. In a free curve, drags draw every level they pass
 * over. The tests also cover channel switching, resets, keyboard selection, moves and removal, and
 * 3020-byte files, where a load that fails leaves the editing as it was.
 */
#include "dialogs/CurvesEditing.h"
#include "raster/Rounding.h"
#include "raster/ToneTable.h"

#include "UsedPoints.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

using test::usedPoints;

// A click: press and let go at once.
void click(CurvesEditing& editing, int x, int level) {
    editing.press(x, level);
    editing.release();
}

TEST(CurvesEditing, APressTakesTheNearPointOrTheSlotOfItsLevel) {
    struct Case {
        int x;
        int slot;
        const char* why;
    };
    // Each case starts fresh with end points at 0 and 255. 100 gives slot (108) div 16 = 6, 9
    // gives slot 1, and 246 gives (254) div 16 = 15. Within 8 levels of an end, that end point
    // moves instead.
    const Case cases[] = {
        {100, 6, "far from both ends: slot (100 + 8) div 16"},
        {9, 1, "9 levels from the first point is too far to take it"},
        {8, 0, "8 levels from the first point takes it"},
        {247, 16, "8 levels from the last point takes it"},
        {246, 15, "9 levels from the last point"},
        {0, 0, "on the first point"},
    };
    for (const Case& c : cases) {
        CurvesEditing editing;
        click(editing, c.x, 77);
        const CurveChannel& value = editing.shownChannel();
        EXPECT_EQ(value.points[c.slot], (CurvePoint{c.x, 77})) << c.why;
        EXPECT_EQ(value.curve[c.x], 77) << c.why;
        EXPECT_EQ(editing.selectedPoint(), c.slot) << c.why;
    }
}

TEST(CurvesEditing, APressFarFromAPointReplacesThePointInItsSlot) {
    CurvesEditing editing;
    click(editing, 100, 150); // slot 6
    click(editing, 92, 140);  // 8 from it: the same point moves
    EXPECT_EQ(usedPoints(editing.shownChannel()),
              (std::vector<CurvePoint>{{0, 0}, {92, 140}, {255, 255}}));
    click(editing, 103, 60); // 11 away: slot (103 + 8) div 16 = 6 again, replaced
    EXPECT_EQ(usedPoints(editing.shownChannel()),
              (std::vector<CurvePoint>{{0, 0}, {103, 60}, {255, 255}}));
    click(editing, 115, 90); // 12 away: slot 7, a point of its own
    EXPECT_EQ(usedPoints(editing.shownChannel()),
              (std::vector<CurvePoint>{{0, 0}, {103, 60}, {115, 90}, {255, 255}}));
}

// The dragged point stays while it lies strictly between its neighbours (65 and 254 are kept).
// Reaching 64 or 255, or passing them, removes it. The curve then goes straight through (64,64),
// so level 128 is 128, and nothing stays selected.
TEST(CurvesEditing, DraggingAPointToOrPastANeighbourRemovesIt) {
    struct Case {
        int dragTo;
        bool kept;
    };
    // Neighbours at 64 (slot 4) and 255; the point dragged starts at 128 (slot 8).
    const Case cases[] = {{65, true}, {64, false}, {20, false}, {254, true}, {255, false}};
    for (const Case& c : cases) {
        CurvesEditing editing;
        click(editing, 64, 64);
        click(editing, 128, 200);
        // This press lands on the point just placed, so the drag moves it rather than adding one.
        editing.press(128, 200);
        editing.drag(c.dragTo, 100);
        editing.release();
        const auto used = usedPoints(editing.shownChannel());
        EXPECT_EQ(used.size(), c.kept ? 4u : 3u) << c.dragTo;
        EXPECT_EQ(std::count(used.begin(), used.end(), CurvePoint{c.dragTo, 100}), c.kept ? 1 : 0)
            << c.dragTo;
        if (!c.kept) {
            EXPECT_EQ(editing.shownChannel().curve[128], 128)
                << "the curve through the points left: (0,0) (64,64) (255,255)";
            EXPECT_EQ(editing.selectedPoint(), -1);
        }
    }
}

// A point removed by dragging past its neighbour comes back while the pointer is still held. It
// returns in the slot of its new level, 6, and its old slot 8 is left empty.
TEST(CurvesEditing, APointDraggedPastANeighbourComesBackWhileStillHeld) {
    CurvesEditing editing;
    click(editing, 64, 64);
    editing.press(128, 200);
    editing.drag(30, 100);
    EXPECT_EQ(usedPoints(editing.shownChannel()).size(), 3u);
    editing.drag(90, 100); // back between its neighbours: slot (90 + 8) div 16 = 6 is free
    editing.release();
    EXPECT_EQ(editing.shownChannel().points[6], (CurvePoint{90, 100}));
    EXPECT_EQ(editing.shownChannel().points[8].x, -1);
    EXPECT_EQ(editing.selectedPoint(), 6);
}

TEST(CurvesEditing, TheEndPointsMoveLikeAnyOther) {
    CurvesEditing editing;
    // A press at 2 lies within 8 levels of the point at 0, so the end point moves to (30,40).
    editing.press(2, 0);
    editing.drag(30, 40);
    editing.release();
    editing.press(250, 255);
    editing.drag(200, 180);
    editing.release();
    const CurveChannel& value = editing.shownChannel();
    EXPECT_EQ(usedPoints(value), (std::vector<CurvePoint>{{30, 40}, {200, 180}}));
    // Outside the end points the curve is flat: levels below 30 take 40, and levels above 200 take
    // 180.
    for (int i : {0, 15, 30}) EXPECT_EQ(value.curve[i], 40) << i;
    for (int i : {200, 230, 255}) EXPECT_EQ(value.curve[i], 180) << i;
}

// Each free drag draws a straight line from the previous position to the new one, in either
// direction. Levels not passed over keep their identity values, and no point moves.
TEST(CurvesEditing, AFastFreeDragLeavesNoGaps) {
    CurvesEditing editing;
    editing.setCurveType(kFreeCurve);
    EXPECT_EQ(editing.shownChannel().type, kFreeCurve);
    editing.press(10, 200);
    editing.drag(100, 20); // rightwards: 200 down to 20 over 90 levels
    editing.drag(60, 250); // back leftwards over what was drawn
    editing.drag(60, 0);   // the same level again: only that one
    editing.release();
    const LevelTable& curve = editing.shownChannel().curve;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(curve[i], i);
    for (int i = 10; i < 60; ++i) EXPECT_EQ(curve[i], 200 - 2 * (i - 10)) << i;
    EXPECT_EQ(curve[60], 0);
    // From (60, 250) to (100, 20), rounded to even on the halves.
    for (int i = 61; i <= 100; ++i)
        EXPECT_EQ(curve[i], RoundToInt(250 - (i - 60) * 230 / 40.0)) << i;
    for (int i = 101; i < 256; ++i) EXPECT_EQ(curve[i], i);
    EXPECT_TRUE(usedPoints(editing.shownChannel()).size() == 2u) << "free drawing moves no point";
}

// Smoothing samples the drawn curve at x = 0, 32, … 224 and 255 (min holds 256 to 255), nine
// points. The earlier point at 20 is not kept, so level 20 reads 255 - 20 = 235.
TEST(CurvesEditing, SmoothingADrawnCurveSamplesNinePointsAndNothingElse) {
    CurvesEditing editing;
    click(editing, 20, 90); // slot 1: a point the drawing will hide
    editing.setCurveType(kFreeCurve);
    editing.press(0, 255);
    editing.drag(255, 0);
    editing.release();
    editing.setCurveType(kSmoothCurve);
    const CurveChannel& value = editing.shownChannel();
    EXPECT_EQ(value.type, kSmoothCurve);
    std::vector<CurvePoint> nine;
    for (int i = 0; i <= 8; ++i) {
        const int x = std::min(255, 32 * i);
        nine.push_back({x, 255 - x});
    }
    EXPECT_EQ(usedPoints(value), nine);
    EXPECT_EQ(value.curve[20], 235) << "the hidden point is gone";
}

// The curve type belongs to the editing, not the channel, so channel 2 shows free. A channel
// number out of range is ignored.
TEST(CurvesEditing, EachChannelKeepsItsCurveAndTakesTheToolsCurveType) {
    CurvesEditing editing;
    click(editing, 128, 200);
    editing.setChannel(1);
    click(editing, 128, 50);
    editing.setCurveType(kFreeCurve);
    editing.setChannel(2);
    EXPECT_EQ(editing.shownChannel().type, kFreeCurve) << "the curve type of the tool";
    EXPECT_EQ(editing.shownChannel().curve[128], 128) << "its curve as it was";
    editing.setChannel(7);
    EXPECT_EQ(editing.channel(), 2) << "no such channel";
    EXPECT_EQ(editing.curves().Channel(0).curve[128], 200);
    EXPECT_EQ(editing.curves().Channel(1).curve[128], 50);
    // The table: red's own curve first, then the value curve.
    const auto table = BuildToneTable(editing.curves(), 3);
    // Level 128 goes through channel 1's curve to 50 first, and then channel 0's curve gives the
    // final value.
    EXPECT_EQ(table[0][128], editing.curves().Channel(0).curve[50]);
    EXPECT_EQ(table[1][128], 200);
}

// resetChannel touches only the channel shown. resetAll gives a default CurvesModel and makes the
// tool smooth again.
TEST(CurvesEditing, ResetsGiveIdentityCurves) {
    CurvesEditing editing;
    click(editing, 128, 200);
    editing.setChannel(3);
    editing.setCurveType(kFreeCurve);
    click(editing, 40, 0);
    editing.resetChannel();
    EXPECT_EQ(editing.curves().Channel(3).curve[40], 40);
    EXPECT_EQ(editing.curves().Channel(0).curve[128], 200) << "only the channel shown";
    editing.resetAll();
    EXPECT_EQ(editing.curves(), CurvesModel());
    EXPECT_EQ(editing.curveType(), kSmoothCurve) << "every channel is smooth again, and the tool";
}

// Points at 0, 64, 128 and 255 sit in slots 0, 4, 8 and 16. The walk forward stops at 16, and a
// step back returns to 8. A move of (-100, 200) is held at 65, one past the neighbour at 64, and
// at the top, 255. The later move of -16 gives 239.
TEST(CurvesEditing, TheKeyboardChoosesMovesAndRemovesPoints) {
    CurvesEditing editing;
    click(editing, 64, 64);
    click(editing, 128, 128);
    editing.clearSelectedPoint();
    // Forward from none: slots 0, 4, 8, 16, then nothing more.
    std::vector<int> walked;
    while (editing.selectAdjacentPoint(true)) walked.push_back(editing.selectedPoint());
    EXPECT_EQ(walked, (std::vector<int>{0, 4, 8, 16}));
    EXPECT_EQ(editing.selectedPoint(), 16) << "past the last point the selection stays";
    ASSERT_TRUE(editing.selectAdjacentPoint(false));
    EXPECT_EQ(editing.selectedPoint(), 8);

    // Moves stop short of the neighbours and inside the levels.
    EXPECT_TRUE(editing.moveSelectedPoint(-100, 200));
    EXPECT_EQ(editing.shownChannel().points[editing.selectedPoint()], (CurvePoint{65, 255}));
    EXPECT_FALSE(editing.moveSelectedPoint(-1, 1)) << "already at its neighbour and the top";
    EXPECT_TRUE(editing.moveSelectedPoint(0, -16));
    EXPECT_EQ(editing.shownChannel().curve[65], 239);
    EXPECT_EQ(editing.selectedPoint(), 8) << "slot (65 + 8) div 16 = 4 is taken: it stays";

    // Removing selects the next point, or the one before when none follows. The last remaining
    // point cannot be removed, though an end point can.
    EXPECT_TRUE(editing.removeSelectedPoint());
    EXPECT_EQ(editing.selectedPoint(), 16) << "the next point";
    EXPECT_EQ(editing.shownChannel().curve[128], 128);
    EXPECT_TRUE(editing.removeSelectedPoint());
    EXPECT_EQ(editing.selectedPoint(), 4) << "the one before when none follows";
    EXPECT_TRUE(editing.removeSelectedPoint());
    EXPECT_EQ(usedPoints(editing.shownChannel()), (std::vector<CurvePoint>{{0, 0}}));
    EXPECT_FALSE(editing.removeSelectedPoint()) << "the last point stays";

    editing.setCurveType(kFreeCurve);
    EXPECT_FALSE(editing.selectAdjacentPoint(true)) << "a drawn curve has no points to choose";
}

// Ten steps right take the point from 100 to 110. Slot 7 is free, so the point moves into it and
// the selection follows.
TEST(CurvesEditing, AKeyMovesAPointIntoItsOwnSlotWhenThatIsFree) {
    CurvesEditing editing;
    click(editing, 100, 100); // slot 6
    ASSERT_EQ(editing.selectedPoint(), 6);
    for (int i = 0; i < 10; ++i) editing.moveSelectedPoint(1, 0);
    EXPECT_EQ(editing.shownChannel().points[7], (CurvePoint{110, 100}));
    EXPECT_EQ(editing.selectedPoint(), 7) << "the selection follows the point";
}

// Channel 2, the free curve type and the logarithmic histogram are saved and come back on load.
// The loaded tone table equals the table stored in the document.
TEST(CurvesEditing, SavedCurvesLoadAsTheyWere) {
    CurvesEditing editing;
    click(editing, 100, 180);
    editing.setChannel(2);
    editing.setCurveType(kFreeCurve);
    editing.press(0, 60);
    editing.drag(255, 200);
    editing.release();
    editing.setLogarithmicHistogram(true);
    const CurvesDocument saved = editing.document();
    const Bytes file = WriteCurvesFile(saved);
    ASSERT_EQ(file.size(), 3020u);

    CurvesEditing loaded;
    ASSERT_EQ(loaded.load(file), CurvesFileStatus::Loaded);
    EXPECT_EQ(loaded.curves(), editing.curves());
    EXPECT_EQ(BuildToneTable(loaded.curves(), 3), saved.table);
    EXPECT_EQ(loaded.channel(), 2);
    EXPECT_EQ(loaded.curveType(), kFreeCurve);
    EXPECT_TRUE(loaded.logarithmicHistogram());
}

// Each case loads into an editing that shows channel 3 with a point at (128,30). Under 100 bytes
// the file has no header, while a file cut by 1 byte or to 1500 bytes counts as damaged.
TEST(CurvesEditing, AFileThatCannotBeLoadedChangesNothing) {
    CurvesEditing source;
    click(source, 50, 200);
    const Bytes good = WriteCurvesFile(source.document());
    auto damaged = [&](std::size_t at, std::uint8_t value) {
        Bytes file = good;
        file[at] = value;
        return file;
    };
    const std::size_t redPoint = 260 + 768 + 20 + 17 * 8 + 8; // red's point 1, x
    struct Case {
        Bytes file;
        CurvesFileStatus status;
        const char* what;
    };
    const Case cases[] = {
        {damaged(1, 'X'), CurvesFileStatus::WrongHeader, "another identifier"},
        {Bytes(good.begin(), good.begin() + 100), CurvesFileStatus::WrongHeader, "no header"},
        {damaged(256, 2), CurvesFileStatus::NewerVersion, "version 2"},
        {damaged(redPoint, 0x40), CurvesFileStatus::Damaged, "a point outside the levels"},
        {damaged(redPoint + 3, 0x80), CurvesFileStatus::Damaged, "a negative point"},
        {Bytes(good.begin(), good.end() - 1), CurvesFileStatus::Damaged, "cut short"},
        {Bytes(good.begin(), good.begin() + 1500), CurvesFileStatus::Damaged, "cut in half"},
    };
    for (const Case& c : cases) {
        CurvesEditing editing;
        // The editing starts from a state that is not the default, so a failed load that changed
        // anything would show in the checks.
        editing.setChannel(3);
        click(editing, 128, 30);
        const CurvesModel before = editing.curves();
        EXPECT_EQ(editing.load(c.file), c.status) << c.what;
        EXPECT_EQ(editing.curves(), before) << c.what;
        EXPECT_EQ(editing.channel(), 3) << c.what;
    }
}

} // namespace
} // namespace ornell
