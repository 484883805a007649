#include "ChannelGap.h"
#include "PhotoLike.h"
#include "dialogs/EffectBrushKinds.h"
#include "raster/BoxBlur.h"
#include "raster/Mosaic.h"
#include "raster/PixelOperations.h"

#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

using test::LargestChannelGap;

// Pixels of `a` and `b` that differ, as a bounding rectangle (empty when none).
Rect Differences(const Bitmap32& a, const Bitmap32& b) {
    Rect bounds;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) bounds = Union(bounds, {x, y, x + 1, y + 1});
    return bounds;
}

TEST(FeatheredDisc, HardAndSoftEdges) {
    // Feather 0: solid inside the radius, nothing from it on.
    const Bitmap32 hard = MakeStamp(10, 0, 0xFFFFFFFF);
    ASSERT_EQ(hard.Width(), 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const int dx = x - 10;
            const int dy = y - 10;
            EXPECT_EQ(AlphaComponent(hard.Pixel(x, y)), dx * dx + dy * dy < 25 ? 255 : 0)
                << x << "," << y;
        }
    // A soft band falls from 255 to 0 across r ± f / 2 along the row through the centre.
    const Bitmap32 soft = MakeStamp(20, 8, 0xFFFFFFFF);
    const std::vector<int> row = [&] {
        std::vector<int> alphas;
        for (int x = 20; x < 40; ++x) alphas.push_back(AlphaComponent(soft.Pixel(x, 20)));
        return alphas;
    }();
    // 127.5 rounds to the even 128.
    const std::vector<int> expected{255, 255, 255, 255, 255, 255, 255, 223, 191, 159,
                                    128, 96,  64,  32,  0,   0,   0,   0,   0,   0};
    EXPECT_EQ(row, expected);
    EXPECT_EQ(soft.Pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu) << "colour kept";

    // Size 1 is a 2 × 2 stamp. A feather wider than the size: solid up to |r − f / 2| = 5,
    // then a drop to 170 and a fall to nothing at r + f / 2 = 25.
    EXPECT_EQ(MakeStamp(1, 0, 0xFFFFFFFF).Width(), 2);
    const Bitmap32 wide = MakeStamp(20, 30, 0xFFFFFFFF);
    EXPECT_EQ(AlphaComponent(wide.Pixel(24, 20)), 255);
    EXPECT_EQ(AlphaComponent(wide.Pixel(25, 20)), 170);
    EXPECT_EQ(AlphaComponent(wide.Pixel(39, 20)), 51);
    EXPECT_EQ(AlphaComponent(wide.Pixel(0, 0)), 0);
}

TEST(BrushStrokeWalk, StampsEverySecondPixelAndCarriesTheDistance) {
    BrushStroke stroke;
    std::vector<int> xs;
    const auto record = [&](int x, int y) {
        EXPECT_EQ(y, 7);
        xs.push_back(x);
    };
    stroke.moveTo(5, 7, record);
    EXPECT_TRUE(xs.empty()) << "nothing before the press";
    stroke.start(0, 7);
    stroke.moveTo(10, 7, record);
    EXPECT_EQ(xs, (std::vector<int>{2, 4, 6, 8, 10}));
    xs.clear();
    stroke.moveTo(13, 7, record);
    EXPECT_EQ(xs, (std::vector<int>{12})) << "the walk goes on from the carried distance";
    stroke.finish();
    stroke.moveTo(40, 7, record);
    EXPECT_EQ(xs.size(), 1u);

    // A steep line steps along its major axis with no gaps wider than the spacing.
    std::vector<Point> points;
    stroke.start(0, 0);
    stroke.moveTo(-5, 30, [&](int x, int y) { points.push_back({x, y}); });
    ASSERT_FALSE(points.empty());
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_EQ(points[i].y - points[i - 1].y, 2) << i;
}

Bitmap32 EffectOf(PaintKind kind, const Bitmap32& picture) {
    Bitmap32 effect = picture;
    if (kind == PaintKind::SoftFocus) BoxBlur(effect, kSoftFocusRadius, kSoftFocusPasses);
    if (kind == PaintKind::Colour) Desaturate(effect);
    if (kind == PaintKind::Mosaic) Mosaic(effect, kMosaicCell);
    return effect;
}

struct Sides {
    PaintKind kind;
    bool paintedIsPicture; // A is the picture as loaded, B the effect
};
constexpr Sides kKinds[] = {
    {PaintKind::SoftFocus, true},
    {PaintKind::Colour, true},
    {PaintKind::Mosaic, false},
};

TEST(PaintBrushes, StartOnTheUnpaintedSideConvergeToThePaintedOneAndEraseBack) {
    const Bitmap32 photo = test::MakePhotoLike(90, 70);
    for (const auto& [kind, paintedIsPicture] : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Bitmap32 effect = EffectOf(kind, photo);
        const Bitmap32& a = paintedIsPicture ? photo : effect;
        const Bitmap32& b = paintedIsPicture ? effect : photo;
        Bitmap32 work = photo;
        auto brush = MakePaintBrush(kind, work);
        brush->setSize(20);
        brush->setFeather(6);
        EXPECT_EQ(work, b) << "the picture starts unpainted";

        // One click makes the middle of the tip A at once and touches only the stamp.
        const Rect changed = brush->press(45, 35);
        brush->release();
        EXPECT_EQ(changed, (Rect{25, 15, 65, 55}));
        EXPECT_EQ(work.Pixel(45, 35), a.Pixel(45, 35));
        const Rect differences = Differences(work, b);
        EXPECT_FALSE(differences.IsEmpty());
        EXPECT_EQ(Intersect(differences, changed), differences);

        // Again and again on the same spot: the soft edge closes in on A as well.
        for (int i = 0; i < 60; ++i) brush->paintAt(45, 35);
        for (int x = 36; x <= 54; ++x)
            EXPECT_LE(LargestChannelGap(work.Pixel(x, 35), a.Pixel(x, 35)), 2) << x;

        // The eraser takes it back to B.
        brush->setMode(BrushMode::Eraser);
        for (int i = 0; i < 60; ++i) brush->paintAt(45, 35);
        EXPECT_EQ(work.Pixel(45, 35), b.Pixel(45, 35));
        for (int x = 36; x <= 54; ++x)
            EXPECT_LE(LargestChannelGap(work.Pixel(x, 35), b.Pixel(x, 35)), 2) << x;
        EXPECT_EQ(work.Pixel(5, 5), b.Pixel(5, 5)) << "never touched";
    }
}

TEST(PaintBrushes, TheEraserOverUnpaintedPartsAndModeNoneChangeNothing) {
    const Bitmap32 photo = test::MakePhotoLike(60, 40);
    for (const auto& [kind, paintedIsPicture] : kKinds) {
        Bitmap32 work = photo;
        auto brush = MakePaintBrush(kind, work);
        const Bitmap32 start = work;
        brush->setMode(BrushMode::Eraser);
        brush->press(30, 20);
        brush->moveTo(50, 30);
        EXPECT_EQ(work, start) << static_cast<int>(kind);
        brush->setMode(BrushMode::None);
        EXPECT_TRUE(brush->stamp().Empty());
        EXPECT_TRUE(brush->paintAt(30, 20).IsEmpty());
        EXPECT_EQ(work, start);
    }
}

TEST(PaintBrushes, StampsBeyondThePictureAreClippedAndTinyPicturesWork) {
    const struct {
        int width, height, x, y, size;
        Rect changed;
    } cases[] = {
        {30, 20, -500, -500, 50, {}},          // wholly outside
        {30, 20, 0, 0, 10, {0, 0, 10, 10}},    // over the corner
        {30, 20, 29, 19, 10, {19, 9, 30, 20}}, // over the far corner
        {1, 1, 0, 0, 0, {0, 0, 1, 1}},         // one pixel, the smallest brush
        {1, 1, 0, 0, 100, {0, 0, 1, 1}},       // one pixel, the largest brush
        {1, 40, 0, 39, 3, {0, 36, 1, 40}},     // a one-pixel column
    };
    for (const auto& c : cases) {
        Bitmap32 work(c.width, c.height, 0xFF336699);
        auto brush = MakePaintBrush(PaintKind::Mosaic, work);
        brush->setSize(c.size);
        EXPECT_EQ(brush->press(c.x, c.y), c.changed) << c.width << "x" << c.height;
        brush->moveTo(c.x + 3, c.y - 7);
        brush->release();
        EXPECT_EQ(brush->size(), std::clamp(c.size, 1, 100));
    }
}

TEST(ScrawlBrush, PaintsItsColourAndErasesBackToThePicture) {
    const Bitmap32 photo = test::MakePhotoLike(60, 50);
    Bitmap32 work = photo;
    ScrawlBrush brush(work);
    EXPECT_EQ(work, photo) << "scrawl starts on the picture";
    brush.setSize(10);
    brush.setFeather(4);
    brush.setColour(0xFFFF0000);
    brush.press(30, 25);
    brush.moveTo(40, 25);
    brush.release();
    EXPECT_EQ(work.Pixel(30, 25), 0xFFFF0000u);
    EXPECT_EQ(work.Pixel(36, 25), 0xFFFF0000u);
    EXPECT_EQ(work.Pixel(5, 45), photo.Pixel(5, 45));
    for (int y = 0; y < work.Height(); ++y)
        for (int x = 0; x < work.Width(); ++x)
            ASSERT_EQ(AlphaComponent(work.Pixel(x, y)), 255) << "the soft edge stays opaque";

    brush.setMode(BrushMode::Eraser);
    for (int i = 0; i < 40; ++i) {
        brush.paintAt(30, 25);
        brush.paintAt(40, 25);
    }
    EXPECT_EQ(work.Pixel(30, 25), photo.Pixel(30, 25));
    EXPECT_EQ(work.Pixel(36, 25), photo.Pixel(36, 25));
}

TEST(ScrawlBrush, ANewFeatherAloneKeepsTheColourTipsEdge) {
    // A hard colour tip, then a wide feather for the mask only: one stamp puts the full
    // colour onto the layer up to the old hard edge and weighs it by the soft mask there.
    Bitmap32 work(40, 40, 0xFF000000);
    ScrawlBrush brush(work);
    brush.setSize(20);
    brush.setFeather(0);
    brush.setColour(0xFFFFFFFF);
    brush.setFeather(20);
    brush.paintAt(20, 20);
    EXPECT_EQ(work.Pixel(29, 20), Gray32(139)) << "full colour under a mask weight of 139";
    EXPECT_EQ(work.Pixel(31, 20), 0xFF000000u) << "nothing beyond the colour tip";
}

} // namespace
} // namespace ornell
