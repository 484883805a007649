// Every preview tool as a user meets it: opened from its menu entry, each of its sliders (and
// number boxes) moved to both ends, then confirmed or cancelled.
#include "EditorTesting.h"

#include "dialogs/AddNoiseDialog.h"
#include "editor/EditorDocument.h"
#include "editor/PreviewSession.h"
#include "raster/Antialias.h"
#include "raster/ColorBalance.h"
#include "raster/CurvePresets.h"
#include "raster/Emboss.h"
#include "raster/HueSaturation.h"
#include "raster/MotionBlur.h"
#include "raster/Noise.h"
#include "raster/PencilSketch.h"
#include "raster/PixelOperations.h"
#include "raster/SplitBlur.h"
#include "shell/Lang.h"

#include "PhotoLike.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::OnNextModal;
using test::showEditor;
using test::waitForWork;

// The engine's result with every setting of the tool at its top end; `seed` is the noise's.
using AtTheTop = std::function<Bitmap32(const Bitmap32& picture, std::uint64_t seed)>;

// A tool's menu caption key together with the result the engine gives at the tool's top settings.
struct Tool {
    TextKey entry;
    AtTheTop expected;
};

// Works on a copy, so engines that read the source and write a destination can be given the
// untouched picture as their source.
Bitmap32 inPlace(const Bitmap32& picture, const std::function<void(Bitmap32&)>& change) {
    Bitmap32 result = picture;
    change(result);
    return result;
}

const Tool kTools[] = {
    {TextKey::BTN_BRIGHT,
     [](const Bitmap32& p, std::uint64_t) {
         // Two passes in order: brightness first, then contrast applied to the brightened copy.
         Bitmap32 bright = p, result = p;
         AdjustBrightness(p, bright, 100, kRGBChannels);
         AdjustContrast(bright, result, 300, kRGBChannels);
         return result;
     }},
    {TextKey::BTN_HUE,
     [](const Bitmap32& p, std::uint64_t) {
         return ShiftHueSaturation(p, HueModel::HSL, 180, 128, 128);
     }},
    {TextKey::BTN_COLOR_BLANCE,
     [](const Bitmap32& p, std::uint64_t) {
         ColorBalance balance(p);
         balance.SetRange(ColorBalance::Midtones);
         balance.SetCyanRed(100);
         balance.SetMagentaGreen(100);
         balance.SetYellowBlue(100);
         balance.SetPreserveLuminosity(true);
         // The balance is built from the original picture and applied to its copy.
         return inPlace(p, [&](Bitmap32& b) { balance.Apply(b); });
     }},
    {TextKey::BTN_PENCIL_TOOL,
     [](const Bitmap32& p, std::uint64_t) {
         return inPlace(p, [&](Bitmap32& b) { PencilSketch(p, b, 20); });
     }},
    {TextKey::BTN_EMBOSS_TOOL,
     [](const Bitmap32& p, std::uint64_t) {
         const EmbossFilter emboss{360, 180, 100};
         return inPlace(p, [&](Bitmap32& b) { emboss.Apply(b); });
     }},
    {TextKey::BTN_ADD_NOISE,
     [](const Bitmap32& p, std::uint64_t seed) {
         // Seeded with the seed the noise dialog reported, so both runs draw the same noise.
         Random random(seed);
         return inPlace(p, [&](Bitmap32& b) { ColourNoise(b, 400, random); });
     }},
    {TextKey::BTN_ANTI_ALIAS,
     [](const Bitmap32& p, std::uint64_t) {
         return inPlace(p, [](Bitmap32& b) { Smooth4(b, 400); });
     }},
    {TextKey::BTN_SPLIT_BLUR,
     [](const Bitmap32& p, std::uint64_t) {
         return inPlace(p, [](Bitmap32& b) { SplitBlur(b, 400); });
     }},
    {TextKey::BTN_MOTION_BLUR,
     [](const Bitmap32& p, std::uint64_t) {
         // Reads the original picture and writes into the copy.
         return inPlace(p, [&](Bitmap32& b) { MotionBlur(p, b, 200, 90); });
     }},
};

// The menu entry whose caption is the text of `key`.
QAction* menuEntry(EditorWindow& editor, TextKey key) {
    // Searches the entries of every top menu and strips the '&' mnemonic markers before comparing
    // captions. The first match wins, and nullptr means no entry has that caption.
    for (QAction* menu : editor.menuBar()->actions())
        for (QAction* entry : menu->menu()->actions())
            if (QString(entry->text()).remove('&') == lang(key)) return entry;
    return nullptr;
}

// Moves every slider and number box of the tool to its bottom and then to its top end, as
// a user lets go of each; gives the noise seed of the last hand-over.
std::uint64_t moveEverythingToBothEnds(QWidget& tool) {
    for (QSlider* slider : tool.findChildren<QSlider*>())
        for (const int end : {slider->minimum(), slider->maximum()}) {
            // Pressing, moving and releasing the slider at each end produces two releases per
            // slider, minimum then maximum, so the last value handed over is the top end.
            slider->setSliderDown(true);
            slider->setSliderPosition(end);
            slider->setSliderDown(false);
        }
    for (QSpinBox* box : tool.findChildren<QSpinBox*>())
        for (const int end : {box->minimum(), box->maximum()}) box->setValue(end);
    auto* noise = dynamic_cast<AddNoiseDialog*>(&tool);
    // Only the noise dialog has a seed; every other tool gives 0.
    return noise ? noise->seed() : 0;
}

// Opens the tool from its menu, moves everything to both ends and presses OK or Cancel.
std::uint64_t useTool(EditorWindow& editor, TextKey entry, bool confirm) {
    std::uint64_t seed = 0;
    // Runs when the tool's dialog opens as the next modal window. The OK or Cancel button is found
    // by its object name.
    const OnNextModal use([&](QWidget* tool) {
        seed = moveEverythingToBothEnds(*tool);
        tool->findChild<QPushButton*>(confirm ? "okButton" : "cancelButton")->click();
    });
    QAction* action = menuEntry(editor, entry);
    // A missing entry is reported, and the tool is skipped rather than ending the whole loop.
    EXPECT_NE(action, nullptr) << lang(entry).toStdString();
    if (action) action->trigger();
    // After OK, the result is computed as work, so the test waits before the caller reads the
    // picture.
    waitForWork(editor);
    return seed;
}

TEST(PreviewTools, OkKeepsTheEnginesResultWithOneStepAndCancelTheExactPicture) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(48, 36);
    for (const Tool& tool : kTools) {
        const std::string name = lang(tool.entry).toStdString();
        editor->document().loadNewPicture(photo);
        // The count after loading the picture, so that each tool's steps can be told apart.
        const std::size_t steps = editor->document().history().count();

        // Cancel must leave both the exact picture and the step count as they were.
        useTool(*editor, tool.entry, false);
        EXPECT_EQ(editor->document().picture(), photo) << name << ": cancelled";
        EXPECT_EQ(editor->document().history().count(), steps) << name << ": cancelled";

        // The seed comes from the confirming run, whose settings decide the picture.
        const std::uint64_t seed = useTool(*editor, tool.entry, true);
        const Bitmap32 expected = tool.expected(photo, seed);
        EXPECT_EQ(editor->document().picture(), expected) << name;
        // One step, unless the tool's top end leaves this small picture as it was (a split
        // blur reaching beyond every edge).
        EXPECT_EQ(editor->document().history().count(), steps + (expected == photo ? 0 : 1))
            << name;
    }
}

TEST(PreviewTools, ABuiltInCurvePresetChosenInTheCurvesToolIsThePresetOfOrnell) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(64, 48);
    editor->document().loadNewPicture(photo);
    // The eighth built-in preset by its name, the same name the combo box stores as item data.
    const std::string preset = BuiltInCurvePresets().at(7);
    const OnNextModal use([&](QWidget* tool) {
        auto* presets = tool->findChild<QComboBox*>("presetBox");
        ASSERT_NE(presets, nullptr);
        // findData gives -1 when no item carries that name.
        const int index = presets->findData(QString::fromStdString(preset));
        ASSERT_GE(index, 0) << preset;
        // As a user picks it from the list.
        presets->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt emits only on user interaction, so the
        // signal is sent by hand.
        emit presets->activated(index);
        tool->findChild<QPushButton*>("okButton")->click();
    });
    menuEntry(*editor, TextKey::BTN_CURVES_TOOL)->trigger();
    waitForWork(*editor);
    Bitmap32 expected = photo;
    // ApplyCurvePreset answers false for an unknown name, so the expectation below is only built
    // for a real preset.
    ASSERT_TRUE(ApplyCurvePreset(expected, preset));
    EXPECT_EQ(editor->document().picture(), expected) << preset;
    EXPECT_EQ(editor->document().history().count(), 1u);
}

TEST(PreviewTools, AFilterAppliedWhileLevelsIsOpenSurvivesItsNextPreviewAndItsOk) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(160, 120);
    Bitmap32 inverted = photo;
    InvertChannels(inverted, kRGBChannels);
    for (const bool confirm : {false, true}) {
        editor->document().loadNewPicture(photo);
        const std::size_t steps = editor->document().history().count();
        menuEntry(*editor, TextKey::BTN_INDEXS_TOOL)->trigger();
        // Levels opens without blocking and is reached through the window's open modeless tool.
        ToolDialog* levels = editor->modelessTool();
        ASSERT_NE(levels, nullptr);
        PictureOperation last;
        // Keeps the newest operation the dialog hands over, so the expected preview and final
        // picture can be computed from it.
        QObject::connect(levels, &ToolDialog::handedOver,
                         [&](const PictureOperation& operation) { last = operation; });
        levels->findChild<QPushButton*>("autoButton")->click();
        ASSERT_TRUE(last);
        // The preview is the operation run on the picture scaled down by previewSource at the
        // session's current scale.
        const auto previewOf = [&](const Bitmap32& picture) {
            const double scale = editor->previewSession()->scale();
            return last(PreviewSession::previewSource(picture, scale), scale);
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return editor->previewSession()->shown() == previewOf(photo); }, 10000));

        editor->invert();
        waitForWork(*editor);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return editor->previewSession()->shown() == previewOf(inverted); }, 10000))
            << "the next preview builds on the inverted picture";

        levels->findChild<QPushButton*>(confirm ? "okButton" : "cancelButton")->click();
        waitForWork(*editor);
        // OK applies the last operation to the inverted picture at full scale (1). Cancel keeps
        // the inversion.
        EXPECT_EQ(editor->document().picture(), confirm ? last(inverted, 1) : inverted);
        // The inversion is one step and OK adds a second.
        EXPECT_EQ(editor->document().history().count(), steps + (confirm ? 2 : 1));
    }
}

} // namespace
} // namespace ornell
