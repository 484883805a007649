/*
 * Tests ShapePropertyDialog, which after load(shape) shows a shape's outline, fill, opacity, size,
 * dash style and effects in named child controls. Each control change is written straight to the
 * most recently loaded shape. The helpers find controls by object name, and effect controls are
 * named from the effect kind. Ticking an effect box makes that effect once; later ticks only
 * switch it on or off. A colour button shows a start colour before its effect exists. Loading
 * updates the controls without writing anything to the old or the new shape.
 */
#include "dialogs/ShapePropertyDialog.h"
#include "dialogs/ColourButton.h"
#include "dialogs/DashStyleBox.h"
#include "scene/ObjectEffects.h"
#include "scene/RectangleObject.h"

#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <string>

namespace ornell {
namespace {

// Looks a control up by object name, records a non-fatal failure naming the role when none is
// found, and returns what findChild gave.
template <class Control> Control* control(QDialog& dialog, const std::string& role) {
    auto* found = dialog.findChild<Control*>(QString::fromStdString(role));
    EXPECT_NE(found, nullptr) << role;
    return found;
}

// An effect's tick box is named after its kind plus "Box", so "glow" gives "glowBox".
QCheckBox* effectBox(QDialog& dialog, const std::string& kind) {
    return control<QCheckBox>(dialog, kind + "Box");
}

// Likewise "glow" gives "glowColourButton".
ColourButton* effectColour(QDialog& dialog, const std::string& kind) {
    return control<ColourButton>(dialog, kind + "ColourButton");
}

// The effects of a shape, with their kinds and switches, in order.
std::vector<std::pair<QString, bool>> effectsOf(const ShapeObject& shape) {
    std::vector<std::pair<QString, bool>> effects;
    // Pairs are compared as a whole vector, so one comparison checks count, order, kinds and
    // switches.
    for (const auto& effect : shape.effects())
        effects.emplace_back(effect->kind(), effect->enabled);
    return effects;
}

// The six effect kinds that have tick boxes in the dialog.
const char* const kKinds[] = {"shadow", "bevel", "blur", "glow", "innerGlow", "reflection"};

// Every value lies outside what its control can show: thickness 0.4 shows as 1, opacity 0.05 as
// 10, width 3.5 as 8 and height 5000 as 2048. The shape must still keep its own values afterwards.
TEST(ShapePropertyDialog, LoadingShowsTheShapeAndChangesNothingOfIt) {
    RectangleObject shape;
    shape.setOutlineThickness(0.4);
    shape.setOutlineColor(QColor::fromRgba(0x80102030));
    shape.setFillColor(QColor::fromRgba(0x40506070));
    shape.setFillEnabled(false);
    shape.setOpacity(0.05);
    shape.setSize(3.5F, 5000);
    shape.setDash(DashStyle::DashDot);
    // A glow that is switched off but has its own colour: its box must stay unticked while its
    // colour still shows.
    auto glow = std::make_unique<GlowEffect>();
    glow->enabled = false;
    glow->color = QColor::fromRgba(0xFF123456);
    shape.addEffect(std::move(glow));
    // An effect from makeEffect is switched on, so the blur box is ticked.
    shape.addEffect(makeEffect(QStringLiteral("blur")));

    ShapePropertyDialog dialog;
    dialog.load(shape);

    EXPECT_EQ(control<QSlider>(dialog, "thicknessSlider")->value(), 1);
    EXPECT_EQ(control<ColourButton>(dialog, "strokeColourButton")->colour(), 0x80102030u);
    EXPECT_EQ(control<ColourButton>(dialog, "fillColourButton")->colour(), 0x40506070u);
    EXPECT_EQ(control<QSlider>(dialog, "opacitySlider")->value(), 10);
    EXPECT_EQ(control<QSpinBox>(dialog, "widthBox")->value(), 8);
    EXPECT_EQ(control<QSpinBox>(dialog, "heightBox")->value(), 2048);
    EXPECT_EQ(control<DashStyleBox>(dialog, "dashList")->currentIndex(), 2)
        << "dash-dot is the third sample";
    EXPECT_FALSE(effectBox(dialog, "glow")->isChecked()) << "a glow that is off";
    EXPECT_EQ(effectColour(dialog, "glow")->colour(), 0xFF123456u);
    EXPECT_TRUE(effectBox(dialog, "blur")->isChecked());
    // Kinds the shape has no effect of show unticked.
    for (const char* kind : {"shadow", "bevel", "innerGlow", "reflection"})
        EXPECT_FALSE(effectBox(dialog, kind)->isChecked()) << kind;

    // Showing clamped values must not write them back into the shape.
    EXPECT_EQ(shape.outlineThickness(), 0.4);
    EXPECT_EQ(shape.outlineColor().rgba(), 0x80102030u);
    EXPECT_EQ(shape.fillColor().rgba(), 0x40506070u);
    EXPECT_FALSE(shape.fillEnabled());
    EXPECT_DOUBLE_EQ(shape.opacity(), 0.05);
    EXPECT_EQ(shape.width(), 3.5F);
    EXPECT_EQ(shape.height(), 5000);
    EXPECT_EQ(shape.dash(), DashStyle::DashDot);
    const std::vector<std::pair<QString, bool>> effects{{QStringLiteral("glow"), false},
                                                        {QStringLiteral("blur"), true}};
    // The effects keep their order and switches; loading adds no effects for the kinds that were
    // missing.
    EXPECT_EQ(effectsOf(shape), effects);
}

TEST(ShapePropertyDialog, EachDashSampleShowsAndGivesItsStyle) {
    struct DashCase {
        int entry;
        DashStyle dash;
    };
    // List entries 0 to 4 are Solid, Dash, DashDot, DashDotDot and Dot.
    for (const DashCase c : {DashCase{0, DashStyle::Solid}, DashCase{1, DashStyle::Dash},
                             DashCase{2, DashStyle::DashDot}, DashCase{3, DashStyle::DashDotDot},
                             DashCase{4, DashStyle::Dot}}) {
        ShapePropertyDialog dialog;
        auto* list = control<DashStyleBox>(dialog, "dashList");
        RectangleObject shown;
        shown.setDash(c.dash);
        dialog.load(shown);
        EXPECT_EQ(list->currentIndex(), c.entry) << "shown";

        RectangleObject chosen;
        // The chosen shape starts on another style, so setCurrentIndex really changes the list and
        // fires its change.
        chosen.setDash(c.entry == 0 ? DashStyle::Dot : DashStyle::Solid);
        dialog.load(chosen);
        list->setCurrentIndex(c.entry);
        EXPECT_EQ(chosen.dash(), c.dash) << "chosen entry " << c.entry;
        // Only the shape loaded last receives the edit.
        EXPECT_EQ(shown.dash(), c.dash) << "the shape loaded before is left alone";
    }
}

TEST(ShapePropertyDialog, BasicControlsChangeTheShapeAtOnce) {
    RectangleObject shape;
    // A negative width marks a mirrored shape.
    shape.setSize(-100, 50);
    shape.setFillEnabled(false);
    ShapePropertyDialog dialog;
    dialog.load(shape);

    control<QSlider>(dialog, "thicknessSlider")->setValue(7);
    EXPECT_EQ(shape.outlineThickness(), 7);
    control<ColourButton>(dialog, "strokeColourButton")->setColour(0xFF00FF00);
    EXPECT_EQ(shape.outlineColor().rgba(), 0xFF00FF00u);
    control<ColourButton>(dialog, "fillColourButton")->setColour(0x800000FF);
    EXPECT_EQ(shape.fillColor().rgba(), 0x800000FFu);
    // Choosing a fill colour also turns the fill on.
    EXPECT_TRUE(shape.fillEnabled()) << "a chosen fill colour is a solid fill";
    control<QSlider>(dialog, "opacitySlider")->setValue(40);
    // The slider's 40 becomes 0.4, so opacity is set in hundredths.
    EXPECT_DOUBLE_EQ(shape.opacity(), 0.4);
    control<QSpinBox>(dialog, "widthBox")->setValue(300);
    // Only the magnitude is set, and the negative sign is kept.
    EXPECT_EQ(shape.width(), -300) << "a mirrored shape stays mirrored";
    control<QSpinBox>(dialog, "heightBox")->setValue(9000);
    // The spin box stops at 2048 before the value reaches the shape.
    EXPECT_EQ(shape.height(), 2048);
}

TEST(ShapePropertyDialog, TickingGlowLeavesAnInnerGlowAsItWas) {
    RectangleObject shape;
    auto inner = std::make_unique<InnerGlowEffect>();
    inner->color = QColor::fromRgba(0xFF010203);
    // addEffect returns the effect it stored, which the test keeps to check it stays the same
    // object.
    const SceneEffect* innerGlow = shape.addEffect(std::move(inner));
    ShapePropertyDialog dialog;
    dialog.load(shape);
    EXPECT_TRUE(effectBox(dialog, "innerGlow")->isChecked());
    EXPECT_FALSE(effectBox(dialog, "glow")->isChecked()) << "an inner glow is no glow";
    EXPECT_EQ(effectColour(dialog, "innerGlow")->colour(), 0xFF010203u);

    // Glow and inner glow are different kinds, so ticking glow appends a new glow after the inner
    // glow. The new glow uses the start colour the colour test expects for the glow button.
    effectBox(dialog, "glow")->setChecked(true);
    ASSERT_EQ(shape.effects().size(), 2u);
    EXPECT_EQ(shape.effects()[0].get(), innerGlow);
    EXPECT_TRUE(innerGlow->enabled);
    EXPECT_EQ(static_cast<const InnerGlowEffect*>(innerGlow)->color.rgba(), 0xFF010203u);
    const auto* glow = dynamic_cast<const GlowEffect*>(shape.effects()[1].get());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->kind(), QStringLiteral("glow"));
    EXPECT_TRUE(glow->enabled);
    EXPECT_EQ(glow->color.rgba(), 0xFFC81616u);
}

TEST(ShapePropertyDialog, AnEffectIsMadeOnceAndThenOnlySwitched) {
    // One fresh shape and dialog per kind, so effects of earlier kinds cannot interfere.
    for (const char* kind : kKinds) {
        RectangleObject shape;
        ShapePropertyDialog dialog;
        dialog.load(shape);
        QCheckBox* box = effectBox(dialog, kind);
        box->setChecked(true);
        ASSERT_EQ(shape.effects().size(), 1u) << kind;
        const SceneEffect* made = shape.effects()[0].get();
        EXPECT_EQ(made->kind(), QString::fromLatin1(kind));
        EXPECT_TRUE(made->enabled) << kind;
        // Unticking does not remove the effect object; it only switches it off.
        box->setChecked(false);
        ASSERT_EQ(shape.effects().size(), 1u) << kind;
        EXPECT_EQ(shape.effects()[0].get(), made) << kind;
        EXPECT_FALSE(made->enabled) << kind << ": unticked keeps the effect, off";
        box->setChecked(true);
        ASSERT_EQ(shape.effects().size(), 1u) << kind;
        EXPECT_EQ(shape.effects()[0].get(), made) << kind;
        EXPECT_TRUE(made->enabled) << kind << ": ticked again switches the same one on";
    }
}

TEST(ShapePropertyDialog, EffectColoursStartAsSetAndFollowTheirBoxes) {
    struct ColourCase {
        const char* kind;
        Color32 start;
    };
    // These are the colours each button shows before its effect exists.
    for (const ColourCase c : {ColourCase{"shadow", 0xFF5F5E5E}, ColourCase{"glow", 0xFFC81616},
                               ColourCase{"innerGlow", 0xFF0990D6}}) {
        RectangleObject shape;
        ShapePropertyDialog dialog;
        dialog.load(shape);
        EXPECT_EQ(effectColour(dialog, c.kind)->colour(), c.start) << c.kind;
        effectBox(dialog, c.kind)->setChecked(true);
        // Shadow keeps its own colour field, while glow and inner glow share GlowBase. The
        // reference cast throws if the found effect is neither.
        const auto colourOf = [&shape, kind = c.kind] {
            const SceneEffect* effect = shape.findEffect(QString::fromLatin1(kind));
            if (const auto* shadow = dynamic_cast<const ShadowEffect*>(effect))
                return shadow->color.rgba();
            return dynamic_cast<const GlowBase&>(*effect).color.rgba();
        };
        // Ticking makes the effect with the colour the button already showed.
        EXPECT_EQ(colourOf(), c.start) << c.kind;
        // A new colour goes into the existing effect and adds no second one.
        effectColour(dialog, c.kind)->setColour(0xFF00FF00);
        EXPECT_EQ(colourOf(), 0xFF00FF00u) << c.kind;
        EXPECT_EQ(shape.effects().size(), 1u) << c.kind;
    }
}

TEST(ShapePropertyDialog, AReloadShowsTheNextShapeAndEditsOnlyIt) {
    RectangleObject first;
    first.addEffect(makeEffect(QStringLiteral("shadow")));
    RectangleObject second;
    ShapePropertyDialog dialog;
    dialog.load(first);
    EXPECT_TRUE(effectBox(dialog, "shadow")->isChecked());
    // Reloading unticks the shadow box for the second shape. The checks below show this untick is
    // not applied to the first shape's shadow.
    dialog.load(second);
    EXPECT_FALSE(effectBox(dialog, "shadow")->isChecked());
    EXPECT_EQ(first.effects().size(), 1u) << "unticking while loading switches nothing off";
    EXPECT_TRUE(first.effects()[0]->enabled);
    EXPECT_TRUE(second.effects().empty());

    // After the reload, edits reach the second shape only.
    effectBox(dialog, "bevel")->setChecked(true);
    EXPECT_EQ(second.effects().size(), 1u);
    EXPECT_EQ(first.effects().size(), 1u);
}

TEST(ShapePropertyDialog, TheBoxShowsTheEffectItSwitches) {
    RectangleObject shape;
    // Two shadows: the first is switched off, the second stays on.
    SceneEffect* off = shape.addEffect(makeEffect(QStringLiteral("shadow")));
    off->enabled = false;
    SceneEffect* on = shape.addEffect(makeEffect(QStringLiteral("shadow")));
    ShapePropertyDialog dialog;
    dialog.load(shape);
    QCheckBox* box = effectBox(dialog, "shadow");
    // The box follows the first shadow, which is off, even though a later one is on.
    EXPECT_FALSE(box->isChecked());
    // Ticking switches that first shadow on, and the one already on stays on; no effect is added.
    box->setChecked(true);
    EXPECT_TRUE(off->enabled);
    EXPECT_TRUE(on->enabled);
    EXPECT_EQ(shape.effects().size(), 2u);
}

TEST(ShapePropertyDialog, OpensOnItsFirstPage) {
    RectangleObject shape;
    ShapePropertyDialog dialog;
    dialog.load(shape);
    auto* pages = control<QTabWidget>(dialog, "pages");
    ASSERT_EQ(pages->count(), 2);
    // A later page is chosen before showing, and showing must turn back to the first page.
    pages->setCurrentIndex(1);
    dialog.show();
    EXPECT_EQ(pages->currentIndex(), 0);
    pages->setCurrentIndex(1);
    // The reset must happen on each show, not just the first.
    dialog.hide();
    dialog.load(shape);
    dialog.show();
    EXPECT_EQ(pages->currentIndex(), 0) << "also when shown again";
}

} // namespace
} // namespace ornell
