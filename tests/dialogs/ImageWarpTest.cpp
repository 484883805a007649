/*
 * Checks the warp engine: the brush profile's weights, the per-tool meshes, how strokes stamp a
 * displacement field into a working copy, how the scale redraws that field, the held-still ticks,
 * and undo kept in files. The helpers build a stroke from press, moves and release, and Warped
 * pairs an untouched photo with the copy the engine edits. Expected resamples the photo through
 * the engine's own field, so showsTheField checks the drawing against fieldAt rather than against
 * stored pictures.
 */
#include "dialogs/ImageWarp.h"
#include "PhotoLike.h"

#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// A warp stroke from `from` to `to` in steps of `step` pixels.
void Drag(ImageWarp& warp, Point from, Point to, int steps = 8) {
    // The press comes first; the moves then step evenly, and the last one lands exactly on `to`
    // since i / steps reaches 1.
    warp.press(from.x, from.y);
    for (int i = 1; i <= steps; ++i)
        warp.moveTo(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    warp.release();
}

WarpBrushSettings Brush(WarpTool tool, int size, int pressure = 50) {
    WarpBrushSettings settings;
    settings.tool = tool;
    settings.size = size;
    settings.pressure = pressure;
    return settings;
}

// The picture as the warp reads it at (x, y) displaced by `scale` times the field there.
Color32 Expected(const Bitmap32& photo, const ImageWarp& warp, int x, int y, double scale) {
    // Field vectors are fixed point with 16 fraction bits, hence the division by 65536.
    const WarpVector v = warp.fieldAt(x, y);
    const auto pick = [&](int at, std::int32_t offset) {
        // Rounds to nearest: x = 10 with a vector of 2.5 pixels gives floor(13.0) = 13.
        return static_cast<int>(std::floor(at + scale * offset / 65536.0 + 0.5));
    };
    const int sx = pick(x, v.x);
    const int sy = pick(y, v.y);
    // A source on the outermost row or column is read with its alpha cleared, and one outside the
    // picture gives 0, fully transparent.
    if (sx <= 0 || sy <= 0 || sx >= photo.Width() - 1 || sy >= photo.Height() - 1)
        return sx >= 0 && sy >= 0 && sx < photo.Width() && sy < photo.Height()
                   ? SetAlpha(photo.Pixel(sx, sy), 0)
                   : 0;
    return photo.Pixel(sx, sy);
}

// A photo, its working copy and a warp over it with `settings`.
struct Warped {
    // The members are built in declaration order, so work is copied from photo before warp is
    // bound to it.
    Warped(int width, int height, const WarpBrushSettings& settings)
        : photo(test::MakePhotoLike(width, height))
        , work(photo)
        , warp(work) {
        warp.setBrush(settings);
    }
    // Whether every displaced pixel of `area` shows the source at `scale` times its vector.
    testing::AssertionResult showsTheField(const Rect& area, double scale) const {
        // The area is half-open: right and bottom are not checked.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (work.Pixel(x, y) != Expected(photo, warp, x, y, scale))
                    return testing::AssertionFailure() << "at " << x << "," << y;
        return testing::AssertionSuccess();
    }

    const Bitmap32 photo;
    Bitmap32 work;
    ImageWarp warp;
};

TEST(WarpBrushProfile, PinchFeatherAndPressure) {
    const struct {
        // x and y are in units of the brush radius, so (0.8, 0.8) lies about 1.13 out, beyond the
        // rim.
        float pressure, pinch, feather, x, y, weight;
    } cases[] = {
        {1, 0, 0, 0, 0, 1},       {1, 0, 0, 0.5f, 0, 0.5f},    {1, 0, 0, 1, 0, 0},
        {1, 0, 0, 0.8f, 0.8f, 0}, {0.5f, 1, 0, 0.9f, 0, 0.5f}, // a plateau at pinch 1
        {1, 1, 1, 0.5f, 0, 0.5f}, {1, 1, 1, 0.25f, 0, 0.75f},  // feather 1: linear to the rim
        {1, -1, 0, 0.4f, 0, 1},   {1, -1, 0, 0.6f, 0, 0},      // pinch −1: a point
        {0, 0, 0, 0, 0, 0},       {2, 0, 0, 0, 0, 1},          // pressure limited to 0..1
    };
    // Each case builds its own profile and checks a single weight to within 1e-6.
    for (const auto& c : cases)
        EXPECT_NEAR(WarpBrushProfile(c.pressure, c.pinch, c.feather).weight(c.x, c.y), c.weight,
                    1e-6)
            << c.pressure << " " << c.pinch << " " << c.feather << " at " << c.x << "," << c.y;
}

TEST(WarpMesh, EachToolMovesTheMeshItsWay) {
    // The mesh's middle row, right of the centre: zoom in pulls toward the centre, zoom out
    // pushes away, the twirls move across the row in opposite directions, warp holds weights.
    const int size = 41;
    // Row 20 of a 41-wide mesh is the middle row, and column 30 is 10 to the right of the centre
    // column 20.
    const std::size_t at = static_cast<std::size_t>(20) * size + 30;
    const auto mesh = [&](WarpTool tool) { return MakeWarpMesh(Brush(tool, size, 100)); };
    EXPECT_LT(mesh(WarpTool::ZoomIn).x[at], 0);
    EXPECT_GT(mesh(WarpTool::ZoomOut).x[at], 0);
    EXPECT_GT(mesh(WarpTool::TwirlClockwise).y[at], 0);
    EXPECT_LT(mesh(WarpTool::TwirlCounterClockwise).y[at], 0);
    // The plain warp stores the same weight in both components.
    EXPECT_EQ(mesh(WarpTool::Warp).x[at], mesh(WarpTool::Warp).y[at]);
    // At the centre the weight is 1, that is 65536 in fixed point.
    EXPECT_NEAR(mesh(WarpTool::Warp).x[static_cast<std::size_t>(20) * size + 20] / 65536.0, 1,
                1e-4);
    EXPECT_EQ(mesh(WarpTool::Warp).x[0], 0) << "the corner is beyond the rim";
    // A brush of size 1 is raised to the minimum size.
    EXPECT_EQ(MakeWarpMesh(Brush(WarpTool::Warp, 1)).size, WarpBrushSettings::kMinSize);
}

TEST(ImageWarp, AStrokeMovesOnlyTheStampsAndPressureZeroChangesNothing) {
    // Pressure 0 must leave the copy untouched even though the stroke runs.
    Warped w(160, 120, Brush(WarpTool::Warp, 40, 0));
    Drag(w.warp, {60, 60}, {90, 60});
    EXPECT_EQ(w.work, w.photo) << "pressure 0";

    w.warp.setBrush(Brush(WarpTool::Warp, 40));
    Drag(w.warp, {60, 60}, {90, 60});
    EXPECT_NE(w.work, w.photo);
    const Rect touched = w.warp.dirty();
    // The moves reach x 63 to 90 and the brush of 40 reaches 20 around each, so 63 − 20 = 43 and
    // 90 + 20 = 110; the press at 60 would have widened it to 40.
    EXPECT_EQ(touched, (Rect{43, 40, 110, 80})) << "the press alone stamps nothing";
    Bitmap32 outside = w.work;
    // Clearing the touched rectangle in both bitmaps compares everything outside it.
    outside.FillRect(touched, 0);
    Bitmap32 photoOutside = w.photo;
    photoOutside.FillRect(touched, 0);
    EXPECT_EQ(outside, photoOutside);
    EXPECT_TRUE(w.showsTheField(touched, 1));
}

TEST(ImageWarp, AStrokeThatReturnsLeavesThePixelsMoved) {
    Warped w(160, 120, Brush(WarpTool::Warp, 40));
    w.warp.press(60, 60);
    // The stroke goes out to 90 and comes back to 60; displacement gathered on the way out is not
    // taken back by the return.
    for (int x = 62; x <= 90; x += 2) w.warp.moveTo(x, 60);
    for (int x = 88; x >= 60; x -= 2) w.warp.moveTo(x, 60);
    w.warp.release();
    EXPECT_NE(w.work, w.photo);
}

TEST(ImageWarp, TheScaleMirrorsDoublesOrTakesBackTheDisplacement) {
    Warped w(160, 120, Brush(WarpTool::TwirlClockwise, 50, 80));
    w.warp.press(80, 60);
    // Five ticks at one spot build up a twirl field to redraw at each scale.
    for (int i = 0; i < 5; ++i) w.warp.repeatStamp();
    w.warp.release();
    // Scales are percentages: −100 mirrors, 200 doubles, 0 shows the photo, 100 restores it.
    for (const int scale : {-100, 200, 0, 100}) {
        EXPECT_FALSE(w.warp.setScale(scale).IsEmpty()) << scale;
        EXPECT_TRUE(w.showsTheField(w.warp.dirty(), scale / 100.0)) << scale;
    }
    EXPECT_FALSE(w.warp.setScale(1000).IsEmpty());
    // setScale returns the rectangle it redrew, empty when the value does not change.
    EXPECT_EQ(w.warp.scale(), 300) << "limited to ±300";
    EXPECT_TRUE(w.warp.setScale(300).IsEmpty()) << "already there";
}

TEST(ImageWarp, HoldingStillZoomsOnEveryTickOnlyWithTheHeldTools) {
    Warped w(120, 100, Brush(WarpTool::ZoomIn, 40));
    w.warp.press(60, 50);
    // Like a stroke, the press alone writes nothing; only ticks and moves stamp.
    EXPECT_EQ(w.work, w.photo) << "the press alone stamps nothing";
    w.warp.repeatStamp();
    const Bitmap32 once = w.work;
    w.warp.repeatStamp();
    EXPECT_NE(w.work, once) << "each tick magnifies more";
    w.warp.release();
    // After the release a tick stamps nothing and returns an empty rectangle.
    EXPECT_TRUE(w.warp.repeatStamp().IsEmpty()) << "not after the release";
}

TEST(ImageWarp, UndoRestoresFieldAndPictureSoLaterStrokesKeepTheEarlierOnes) {
    Warped w(200, 150, Brush(WarpTool::Warp, 50));
    Drag(w.warp, {60, 70}, {100, 70});
    const Bitmap32 afterFirst = w.work;
    Drag(w.warp, {120, 40}, {120, 110});
    // Each stroke that changed something leaves one undo file.
    ASSERT_EQ(w.warp.undoFiles().size(), 2u);
    EXPECT_FALSE(w.warp.undo().IsEmpty());
    EXPECT_EQ(w.work, afterFirst);
    EXPECT_EQ(w.warp.undoFiles().size(), 1u);

    // A third stroke over the first one's area builds on the first stroke's field, exactly
    // as if the undone stroke had never been made.
    Drag(w.warp, {90, 60}, {70, 90});
    // A reference engine with only the first and third strokes; pictures and fields must match it
    // exactly.
    Warped straight(200, 150, Brush(WarpTool::Warp, 50));
    Drag(straight.warp, {60, 70}, {100, 70});
    Drag(straight.warp, {90, 60}, {70, 90});
    EXPECT_EQ(w.work, straight.work);
    // The field is sampled every third pixel in both directions.
    for (int y = 0; y < 150; y += 3)
        for (int x = 0; x < 200; x += 3)
            ASSERT_EQ(w.warp.fieldAt(x, y), straight.warp.fieldAt(x, y));

    EXPECT_FALSE(w.warp.undo().IsEmpty());
    EXPECT_FALSE(w.warp.undo().IsEmpty());
    EXPECT_EQ(w.work, w.photo) << "every stroke undone";
    EXPECT_FALSE(w.warp.canUndo());
    // With nothing left, undo returns an empty rectangle.
    EXPECT_TRUE(w.warp.undo().IsEmpty());
}

TEST(ImageWarp, UndoAfterAScaleChangeDrawsTheRestoredPartAtTheNewScale) {
    Warped w(160, 120, Brush(WarpTool::Warp, 40));
    Drag(w.warp, {40, 60}, {70, 60});
    Drag(w.warp, {100, 60}, {100, 90});
    w.warp.setScale(-100);
    w.warp.undo();
    // The part restored by undo is drawn through the field at the current scale of −100.
    EXPECT_TRUE(w.showsTheField(w.warp.dirty(), -1));
}

TEST(ImageWarp, UndoRecordsLiveInThePrivateFolderHoldOnlyTheTouchedTilesAndGo) {
    std::vector<QString> files;
    {
        Warped w(1000, 800, Brush(WarpTool::Warp, 60));
        ImageWarp& warp = w.warp;
        Drag(warp, {100, 100}, {200, 100});
        Drag(warp, {500, 500}, {500, 520});
        // A press and release with no move adds no record, so two files remain.
        warp.press(300, 300); // a click without a move changes nothing: no record
        warp.release();
        files = warp.undoFiles();
        ASSERT_EQ(files.size(), 2u);
        for (const QString& file : files) {
            const QFileInfo info(file);
            EXPECT_TRUE(info.exists());
            // Neither group nor others may read the records.
            EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
            // Far less than the whole picture: at most 8 tiles of pixels and vectors.
            EXPECT_LT(info.size(), 8 * (64 * 64 * 12 + 16)) << file.toStdString();
            EXPECT_GT(info.size(), 0);
        }
        // dropUndo deletes every record file; a later stroke starts a new one.
        warp.dropUndo();
        for (const QString& file : files) EXPECT_FALSE(QFileInfo::exists(file));
        Drag(warp, {100, 100}, {200, 100});
        files = warp.undoFiles();
        ASSERT_EQ(files.size(), 1u);
    }
    // Leaving the scope destroys the engine, which removes its last record.
    EXPECT_FALSE(QFileInfo::exists(files[0])) << "removed with the engine";
}

TEST(ImageWarp, StrokesOutsideAndTinyPicturesAreSafe) {
    for (const auto& [width, height] : {std::pair{1, 1}, {2, 2}, {1, 30}, {30, 1}, {7, 5}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Bitmap32 work(width, height, 0xFF445566);
        ImageWarp warp(work);
        for (const WarpTool tool : {WarpTool::Warp, WarpTool::ZoomOut, WarpTool::Flower}) {
            warp.setBrush(Brush(tool, 5, 100));
            // A stroke from far outside to far outside, in 50 steps, crosses the whole picture.
            Drag(warp, {-1000, -1000}, {1000, 1000}, 50);
            Drag(warp, {0, 0}, {width, height}, 3);
            warp.press(width / 2, height / 2);
            warp.repeatStamp();
            warp.release();
        }
        warp.setScale(-300);
        while (warp.canUndo()) warp.undo();
        // After all strokes are undone, reset must give back the original pixels exactly.
        warp.reset();
        EXPECT_EQ(work, Bitmap32(width, height, 0xFF445566)) << "reset gives the picture back";
    }
}

TEST(ImageWarp, PixelsOnTheOuterBorderComeOutTransparent) {
    // With pressure 0 the pixels are read anew from their own places, so only the border rule
    // changes them.
    Warped w(60, 40, Brush(WarpTool::Warp, 20, 0)); // drawn anew, not moved
    Drag(w.warp, {0, 20}, {4, 20}, 2);
    // (0, 20) lies on the outer column: its alpha is cleared but its colour kept.
    EXPECT_EQ(AlphaComponent(w.work.Pixel(0, 20)), 0);
    EXPECT_EQ(w.work.Pixel(0, 20) & 0xFFFFFF, w.photo.Pixel(0, 20) & 0xFFFFFF);
    EXPECT_EQ(w.work.Pixel(5, 20), w.photo.Pixel(5, 20));
    // (0, 35) lies beyond the brush's reach from row 20, so it is never redrawn.
    EXPECT_EQ(w.work.Pixel(0, 35), w.photo.Pixel(0, 35)) << "never drawn";
}

} // namespace
} // namespace ornell
