/*
 * Checks the scene's shape objects. Each kind starts with the shared scene defaults plus its own,
 * and text font styles turn into QFont flags. A shape with every property changed, six effects and
 * one child must come back unchanged after being written to object text and read again. everyKind
 * supplies a factory for each constructor form, and changeEverything and addEveryEffect move a
 * fresh shape away from its defaults. Further tests read damaged object text to check that bad
 * values are clamped or replaced by defaults, and check that makeEffect knows each effect name and
 * its defaults.
 */
#include "scene/ArrowObject.h"
#include "scene/EllipseObject.h"
#include "scene/ObjectEffects.h"
#include "scene/PathObject.h"
#include "scene/RectangleObject.h"
#include "scene/SceneText.h"
#include "scene/SoftRectangleObject.h"
#include "scene/TextObject.h"

#include <functional>
#include <gtest/gtest.h>
#include <typeinfo>

namespace ornell {
namespace {

// One row for each way of constructing a shape: the kind name it must report, a factory for a
// fresh instance, and whether its outline starts switched on.
struct KindCase {
    QString kind;
    std::function<std::unique_ptr<ShapeObject>()> make;
    bool outlineOn;
};

// Rectangle and soft rectangle each appear twice, once from the default constructor and once from
// the constructor taking true, and both forms must report the same kind. Only the two soft
// rectangle rows start with the outline off.
std::vector<KindCase> everyKind() {
    return {
        {"text", [] { return std::make_unique<TextObject>(); }, true},
        {"rectangle", [] { return std::make_unique<RectangleObject>(); }, true},
        {"rectangle", [] { return std::make_unique<RectangleObject>(true); }, true},
        {"softRectangle", [] { return std::make_unique<SoftRectangleObject>(); }, false},
        {"softRectangle", [] { return std::make_unique<SoftRectangleObject>(true); }, false},
        {"ellipse", [] { return std::make_unique<EllipseObject>(); }, true},
        {"line", [] { return std::make_unique<LineObject>(); }, true},
        {"arrow", [] { return std::make_unique<ArrowObject>(); }, true},
        {"path", [] { return std::make_unique<PathObject>(); }, true},
    };
}

TEST(ShapeObjects, StartWithTheSceneDefaults) {
    for (const KindCase& row : everyKind()) {
        // Labels any failure inside the loop with the row's kind name.
        SCOPED_TRACE(row.kind.toStdString());
        const auto shape = row.make();
        EXPECT_EQ(shape->kind(), row.kind);
        EXPECT_EQ(shape->fillColor().rgba(), 0xFFE0E0E0u);
        EXPECT_TRUE(shape->fillEnabled());
        EXPECT_EQ(shape->outlineColor().rgba(), 0xFF000000u);
        // This is the only expectation that varies by row; the others hold for every kind.
        EXPECT_EQ(shape->outlineEnabled(), row.outlineOn);
        EXPECT_EQ(shape->outlineThickness(), 1);
        EXPECT_EQ(shape->dash(), DashStyle::Solid);
        EXPECT_EQ(shape->opacity(), 1);
        EXPECT_EQ(shape->rotation(), 0);
    }
    // Defaults that belong to a single kind are checked outside the loop, on freshly built
    // objects.
    const TextObject text;
    EXPECT_EQ(text.fontFamily(), "Tahoma");
    EXPECT_EQ(text.fontSize(), 11);
    // The font built from the text properties carries the same point size as fontSize.
    EXPECT_EQ(text.font().pointSizeF(), 11);
    EXPECT_EQ(text.fontStyle(), kRegular);
    EXPECT_EQ(SoftRectangleObject().softness(), 0.3);
    EXPECT_EQ(LineObject().lineType(), LineType::Diagonal);
    EXPECT_EQ(ArrowObject().lineType(), LineType::Diagonal);
    EXPECT_EQ(PathObject().wrapMode(), WrapMode::Stretch);
}

TEST(ShapeObjects, FontStylesMapToTheFont) {
    struct Row {
        int style;
        bool bold, italic, underline, strikeOut;
    };
    TextObject text;
    // Style 9 is none of the named styles, and the test expects it to give a font with no flags
    // set.
    for (const Row& row :
         {Row{kRegular, false, false, false, false}, Row{kBold, true, false, false, false},
          Row{kItalic, false, true, false, false}, Row{kBoldItalic, true, true, false, false},
          Row{kUnderline, false, false, true, false}, Row{kStrikeOut, false, false, false, true},
          Row{9, false, false, false, false}}) {
        SCOPED_TRACE(row.style);
        text.setFontStyle(row.style);
        const QFont font = text.font();
        EXPECT_EQ(font.bold(), row.bold);
        EXPECT_EQ(font.italic(), row.italic);
        EXPECT_EQ(font.underline(), row.underline);
        EXPECT_EQ(font.strikeOut(), row.strikeOut);
    }
    // The last row set 9, so this checks that setFontStyle stored regular rather than the unknown
    // number.
    EXPECT_EQ(text.fontStyle(), kRegular) << "an unknown style reads as regular";
}

// Gives every property of the kind a value other than its default.
void changeEverything(ShapeObject& shape) {
    shape.setPos(12.5, -3);
    shape.setSize(70, 45);
    shape.setRotation(30);
    shape.setOpacity(0.4);
    shape.setFillColor(QColor::fromRgba(0x80102030));
    shape.setFillEnabled(false);
    shape.setOutlineColor(QColor::fromRgba(0xC8545454));
    // Flipping instead of setting makes this a change both for kinds that start with the outline
    // on and for soft rectangles that start with it off.
    shape.setOutlineEnabled(!shape.outlineEnabled());
    shape.setOutlineThickness(5);
    shape.setDash(DashStyle::DashDot);
    // Each dynamic_cast reaches the setters of one kind. Any block whose cast succeeds runs, and
    // the others are skipped.
    if (auto* text = dynamic_cast<TextObject*>(&shape)) {
        text->setText("Two\nlines");
        text->setFontFamily("DejaVu Sans");
        text->setFontSize(20);
        text->setFontStyle(kBoldItalic);
        text->setWordWrap(true);
    }
    if (auto* rectangle = dynamic_cast<RectangleObject*>(&shape)) {
        // Flipped so that it differs from whichever value the constructor gave, since the two
        // rectangle rows are built differently.
        rectangle->setRounded(!rectangle->rounded());
        rectangle->setCornerRadius(7);
    }
    if (auto* soft = dynamic_cast<SoftRectangleObject*>(&shape)) soft->setSoftness(0.6);
    if (auto* line = dynamic_cast<LineObject*>(&shape)) line->setLineType(LineType::RisingDiagonal);
    if (auto* arrow = dynamic_cast<ArrowObject*>(&shape)) {
        arrow->setStartCap(ArrowObject::kArrowHead);
        // The end cap is given as a plain integer, not a named constant, so the round trip must
        // carry an arbitrary cap number.
        arrow->setEndCap(3);
    }
    if (auto* path = dynamic_cast<PathObject*>(&shape)) {
        path->setPathData("M0,0 L10,0 L5,8 Z");
        path->setWrapMode(WrapMode::Fit);
    }
}

// Adds one effect of each of the six kinds in a fixed order. Each has at least one field moved off
// its default, and the blur is disabled, so the round trip must carry order, values and the
// enabled flag.
void addEveryEffect(SceneObject& object) {
    auto shadow = std::make_unique<ShadowEffect>();
    shadow->distance = 9;
    shadow->color = QColor(0, 0, 255);
    auto bevel = std::make_unique<BevelEffect>();
    bevel->direction = 135;
    bevel->size = 4;
    auto blur = std::make_unique<BlurEffect>();
    blur->softness = 0.1;
    blur->enabled = false;
    auto glow = std::make_unique<GlowEffect>();
    glow->color = QColor(255, 0, 0);
    glow->opacity = 0.7;
    auto inner = std::make_unique<InnerGlowEffect>();
    inner->softness = 0.2;
    auto reflection = std::make_unique<ReflectionEffect>();
    reflection->offset = 2;
    reflection->length = 0.8;
    reflection->opacity = 0.3;
    object.addEffect(std::move(shadow));
    object.addEffect(std::move(bevel));
    object.addEffect(std::move(blur));
    object.addEffect(std::move(glow));
    object.addEffect(std::move(inner));
    object.addEffect(std::move(reflection));
}

TEST(ShapeObjects, SurviveTheObjectTextWithEffectsAndChildren) {
    for (const KindCase& row : everyKind()) {
        SCOPED_TRACE(row.kind.toStdString());
        const auto shape = row.make();
        // Written before any change, so the inequality below shows that the changes reach the
        // text.
        const QString plain = writeObjectText(*shape);
        changeEverything(*shape);
        addEveryEffect(*shape);
        // addObject returns the added child, so the child's position is set through that pointer.
        shape->addObject(std::make_unique<EllipseObject>())->setPos(4, 4);
        const QString text = writeObjectText(*shape);
        EXPECT_NE(text, plain);

        const std::unique_ptr<SceneObject> copy = readObjectText(text);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(typeid(*copy), typeid(*shape));
        // Writing the copy again and matching the text covers every field at once. The
        // expectations that follow spot-check single values through the getters.
        EXPECT_EQ(writeObjectText(*copy), text) << "every property, effect and child comes back";
        EXPECT_EQ(copy->opacity(), 0.4);
        EXPECT_EQ(copy->rotation(), 30);
        // With size 70 by 45 from changeEverything, the centre is (35, 22.5). Rotation is
        // therefore about the middle of the shape, not about its position (12.5, -3).
        EXPECT_EQ(copy->transformOriginPoint(), QPointF(35, 22.5)) << "turned about its centre";
        ASSERT_EQ(copy->effects().size(), 6u);
        // Effects must come back in the order they were added, compared kind by kind.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(copy->effects()[i]->kind(), shape->effects()[i]->kind());
        // findEffect looks an effect up by its kind name. The blur was written disabled and must
        // read back that way.
        EXPECT_FALSE(copy->findEffect("blur")->enabled);
        EXPECT_EQ(dynamic_cast<const GlowEffect&>(*copy->findEffect("glow")).color,
                  QColor(255, 0, 0));
        ASSERT_EQ(copy->childCount(), 1);
        EXPECT_EQ(copy->child(0)->kind(), "ellipse");
    }
}

TEST(ShapeObjects, DamagedPropertiesFallBackToSaneValues) {
    // Each field is wrong in its own way: an unknown dash number, a negative thickness, an unknown
    // line type name, a colour given as a string, an end cap far beyond any byte, and effect
    // values out of range.
    const auto copy = readObjectText(
        R"({"kind":"arrow","width":10,"height":10,"dash":99,"thickness":-4,"lineType":"up",)"
        R"("fill":"red","endCap":1e300,"effects":[{"kind":"glow","color":[1],"softness":50},)"
        R"({"kind":"reflection","length":1e9,"offset":-1e9}]})");
    ASSERT_NE(copy, nullptr);
    const auto& arrow = dynamic_cast<const ArrowObject&>(*copy);
    // A dash of 99 reads as DashDotDot, and the thickness of -4 reads as 0.
    EXPECT_EQ(arrow.dash(), DashStyle::DashDotDot);
    EXPECT_EQ(arrow.outlineThickness(), 0);
    EXPECT_EQ(arrow.lineType(), LineType::Diagonal);
    // A fill given in a form the reader does not take leaves the default fill. The glow's
    // one-element colour array likewise leaves the glow's default colour.
    EXPECT_EQ(arrow.fillColor().rgba(), 0xFFE0E0E0u);
    // 1e300 comes back as 255, the largest cap the arrow keeps.
    EXPECT_EQ(arrow.endCap(), 255);
    ASSERT_EQ(arrow.effects().size(), 2u);
    const auto& glow = dynamic_cast<const GlowEffect&>(*arrow.effects()[0]);
    EXPECT_EQ(glow.color.rgba(), 0xFFFFD700u);
    EXPECT_EQ(glow.softness, 1) << "the blur stays bounded";
    const auto& reflection = dynamic_cast<const ReflectionEffect&>(*arrow.effects()[1]);
    // Out-of-range values are clamped, not dropped: the length of 1e9 becomes 1, and the offset of
    // -1e9 becomes minus kMaxEffectDistance.
    EXPECT_EQ(reflection.length, 1);
    EXPECT_EQ(reflection.offset, -kMaxEffectDistance);
}

TEST(SceneEffects, MakeEffectKnowsEveryKindWithItsDefaults) {
    // These are the kind names makeEffect accepts. Each effect must report the name it was made
    // from, start enabled, and keep its kind through clone.
    for (const char* kind : {"shadow", "bevel", "blur", "glow", "innerGlow", "reflection"}) {
        const auto effect = makeEffect(kind);
        ASSERT_NE(effect, nullptr) << kind;
        EXPECT_EQ(effect->kind(), kind);
        EXPECT_TRUE(effect->enabled);
        EXPECT_EQ(effect->clone()->kind(), kind);
    }
    // An unknown name gives null rather than some default effect.
    EXPECT_EQ(makeEffect("sparkle"), nullptr);
    const BevelEffect bevel;
    EXPECT_EQ(bevel.direction, 45);
    EXPECT_EQ(bevel.size, 10);
    EXPECT_EQ(BlurEffect().softness, 0.3);
    const GlowEffect glow;
    const InnerGlowEffect innerGlow;
    // Glow and inner glow share GlowBase, and both must start with the same softness, opacity and
    // colour.
    for (const GlowBase* each : std::initializer_list<const GlowBase*>{&glow, &innerGlow}) {
        EXPECT_EQ(each->softness, 0.4);
        EXPECT_EQ(each->opacity, 0.9);
        EXPECT_EQ(each->color.rgba(), 0xFFFFD700u);
    }
    const ReflectionEffect reflection;
    EXPECT_EQ(reflection.offset, 0);
    EXPECT_EQ(reflection.opacity, 0.5);
    EXPECT_EQ(reflection.length, 0.5);
}

} // namespace
} // namespace ornell
