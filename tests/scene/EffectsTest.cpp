/*
 * Tests each scene effect by rendering one shape alone into a small picture and reading pixels
 * just inside and just outside its edges. The square helper places a 40 × 40 rectangle at (20, 20)
 * in an 80 × 80 picture, so it covers x and y from 20 to 59. The reflection test uses its own
 * two-colour block.
 */
#include "scene/ObjectEffects.h"
#include "scene/RectangleObject.h"

#include "ColourBlock.h"
#include "ObjectFixture.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::renderAlone;

constexpr Color32 kBlue = 0xFF0000FF;
constexpr Color32 kGrey = 0xFF808080;

// A 40 × 40 square of one colour at (20, 20) of an 80 × 80 picture, with one effect.
Bitmap32 square(Color32 colour, std::unique_ptr<SceneEffect> effect) {
    auto shape = std::make_unique<RectangleObject>();
    shape->setSize(40, 40);
    shape->setFillColor(QColor::fromRgba(colour));
    // With no outline, the square's edge is exactly the fill edge at 20 and 59.
    shape->setOutlineEnabled(false);
    if (effect) shape->addEffect(std::move(effect));
    return renderAlone(std::move(shape), QPointF(20, 20), 80);
}

TEST(Effects, DisabledEffectsDrawNothing) {
    const Bitmap32 plain = square(kGrey, nullptr);
    // A disabled effect must leave the rendering identical, pixel for pixel, to no effect at all.
    for (const char* kind : {"shadow", "bevel", "blur", "glow", "innerGlow", "reflection"}) {
        auto effect = makeEffect(kind);
        effect->enabled = false;
        EXPECT_EQ(square(kGrey, std::move(effect)), plain) << kind;
    }
}

TEST(Effects, ShadowIsASoftDarkCopyOffsetAlongItsDirection) {
    const Bitmap32 picture = square(kBlue, std::make_unique<ShadowEffect>());
    // (61, 40) lies two pixels right of the right edge and (18, 40) two pixels left of the left
    // edge. The default shadow must be stronger on the right.
    const Color32 beside = picture.Pixel(61, 40);
    EXPECT_GT(AlphaComponent(beside), 40);
    EXPECT_LT(AlphaComponent(beside), 0.6 * 255) << "soft at its edge";
    EXPECT_LT(RedComponent(beside) + BlueComponent(beside), 20) << "dark";
    EXPECT_GT(AlphaComponent(beside), AlphaComponent(picture.Pixel(18, 40)))
        << "down and to the right at 45 degrees";
    EXPECT_EQ(picture.Pixel(40, 40), kBlue) << "the object stays on top";
}

TEST(Effects, GlowShowsItsColourAllAroundOutside) {
    const Bitmap32 picture = square(kBlue, std::make_unique<GlowEffect>());
    // The samples are two pixels outside each of the four sides.
    for (const auto& [x, y] : {std::pair{18, 40}, {61, 40}, {40, 18}, {40, 61}}) {
        SCOPED_TRACE(x * 100 + y);
        const Color32 pixel = picture.Pixel(x, y);
        EXPECT_GT(AlphaComponent(pixel), 40);
        EXPECT_GT(RedComponent(pixel), 200) << "#FFD700";
        EXPECT_GT(GreenComponent(pixel), 150);
        EXPECT_LT(BlueComponent(pixel), 40);
    }
    EXPECT_EQ(picture.Pixel(40, 40), kBlue);
    EXPECT_EQ(picture.Pixel(3, 3), 0u);
}

TEST(Effects, InnerGlowStaysInsideAlongTheEdge) {
    auto effect = std::make_unique<InnerGlowEffect>();
    effect->color = QColor(255, 0, 0);
    const Bitmap32 picture = square(kBlue, std::move(effect));
    // (21, 40) is one pixel inside the left edge, and (40, 58) one pixel inside the bottom.
    EXPECT_GT(RedComponent(picture.Pixel(21, 40)), 50);
    EXPECT_GT(RedComponent(picture.Pixel(40, 58)), 50);
    EXPECT_EQ(AlphaComponent(picture.Pixel(21, 40)), 255);
    EXPECT_EQ(picture.Pixel(40, 40), kBlue) << "the middle is untouched";
    EXPECT_EQ(picture.Pixel(18, 40), 0u) << "nothing outside";
    EXPECT_EQ(picture.Pixel(40, 62), 0u);
}

TEST(Effects, BlurSoftensTheEdges) {
    const Bitmap32 sharp = square(kBlue, nullptr);
    const Bitmap32 soft = square(kBlue, std::make_unique<BlurEffect>());
    EXPECT_EQ(sharp.Pixel(20, 40), kBlue);
    EXPECT_EQ(sharp.Pixel(18, 40), 0u);
    // Blur lowers alpha on the edge column 20 and raises it two pixels outside, at 18.
    EXPECT_LT(AlphaComponent(soft.Pixel(20, 40)), 230);
    EXPECT_GT(AlphaComponent(soft.Pixel(18, 40)), 20);
    EXPECT_EQ(soft.Pixel(40, 40), kBlue);
}

TEST(Effects, BevelLightensTheEdgeFacingTheLightAndDarkensTheOther) {
    const Bitmap32 picture = square(kGrey, std::make_unique<BevelEffect>());
    // With the default direction, the left and top edges at 22 brighten by more than 30 over 0x80,
    // and the right and bottom at 57 darken. Direction 225 swaps them.
    for (const auto& [x, y] : {std::pair{22, 40}, {40, 22}}) {
        EXPECT_GT(RedComponent(picture.Pixel(x, y)), 0x80 + 30) << x << "," << y;
        EXPECT_EQ(AlphaComponent(picture.Pixel(x, y)), 255);
    }
    for (const auto& [x, y] : {std::pair{57, 40}, {40, 57}})
        EXPECT_LT(RedComponent(picture.Pixel(x, y)), 0x80 - 30) << x << "," << y;
    EXPECT_EQ(picture.Pixel(40, 40), kGrey);
    EXPECT_EQ(picture.Pixel(18, 40), 0u);

    auto turned = std::make_unique<BevelEffect>();
    turned->direction = 225;
    const Bitmap32 opposite = square(kGrey, std::move(turned));
    EXPECT_LT(RedComponent(opposite.Pixel(22, 40)), 0x80 - 30) << "the light from the other side";
    EXPECT_GT(RedComponent(opposite.Pixel(57, 40)), 0x80 + 30);
}

TEST(Effects, ReflectionMirrorsTheObjectBelowAndFades) {
    // Blue over red: the mirror shows red first.
    const auto reflected = [](double length) {
        // A 40 × 40 block, blue in its top 20 rows and red below, is placed at (20, 10) in a 110 ×
        // 110 picture. It ends at y = 49, so the reflection starts at y = 50 with the red bottom
        // row.
        Bitmap32 halves(40, 40, 0xFFFF0000);
        halves.FillRect(Rect{0, 0, 40, 20}, kBlue);
        auto object = test::colourBlock(40, 40, 0);
        object->setBitmap(halves);
        auto effect = std::make_unique<ReflectionEffect>();
        effect->length = length;
        object->addEffect(std::move(effect));
        return renderAlone(std::move(object), QPointF(20, 10), 110);
    };
    const Bitmap32 half = reflected(0.5);
    EXPECT_NEAR(AlphaComponent(half.Pixel(40, 50)), 127, 10) << "starts at the opacity";
    EXPECT_EQ(RedComponent(half.Pixel(40, 50)), 255);
    EXPECT_LT(AlphaComponent(half.Pixel(40, 60)), AlphaComponent(half.Pixel(40, 52)));
    EXPECT_GT(AlphaComponent(half.Pixel(40, 60)), 0);
    // A length of 0.5 gives 20 mirrored rows, 50..69, so row 71 is empty.
    EXPECT_EQ(half.Pixel(40, 71), 0u) << "gone after half the height";
    EXPECT_EQ(half.Pixel(40, 30), 0xFFFF0000u) << "the object itself unchanged";

    const Bitmap32 whole = reflected(1);
    EXPECT_EQ(RedComponent(whole.Pixel(40, 55)), 255);
    // With length 1, rows 50..69 mirror the red half and rows 70..89 the blue half.
    EXPECT_EQ(BlueComponent(whole.Pixel(40, 75)), 255) << "upside down";
    EXPECT_EQ(RedComponent(whole.Pixel(40, 75)), 0);
}

} // namespace
} // namespace ornell
