#include "dialogs/LevelsDialog.h"
#include "dialogs/HistogramView.h"
#include "dialogs/LevelsBar.h"

#include "HandOvers.h"
#include "PhotoLike.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::HandOvers;

// The ramp of a bar this wide is 256 pixels: the handle of level L sits at 3 + 256 L / 255,
// and the middle of 0..255 falls on a whole pixel (131).
constexpr int kBarWidth = 256 + 2 * LevelsBar::kMargin;

// The levels of one channel as the number boxes show them.
struct Boxes {
    int lowInput;
    double gamma;
    int highInput, lowOutput, highOutput;
    friend bool operator==(const Boxes&, const Boxes&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Boxes& s) {
        return out << s.lowInput << " " << s.gamma << " " << s.highInput << " / " << s.lowOutput
                   << " " << s.highOutput;
    }
};

// The dialog, shown, with its controls and its hand-overs caught.
struct Shown {
    Shown()
        : handOvers(dialog)
        , channel(child<QComboBox>("channelBox"))
        , inputBar(child<LevelsBar>("inputBar"))
        , outputBar(child<LevelsBar>("outputBar"))
        , lowInput(child<QSpinBox>("lowInputBox"))
        , gamma(child<QDoubleSpinBox>("gammaBox"))
        , highInput(child<QSpinBox>("highInputBox"))
        , lowOutput(child<QSpinBox>("lowOutputBox"))
        , highOutput(child<QSpinBox>("highOutputBox"))
        , histogram(child<HistogramView>("histogramView")) {
        dialog.show();
        for (LevelsBar* bar : {&inputBar, &outputBar}) bar->setFixedWidth(kBarWidth);
        dialog.layout()->activate();
    }
    template <class Widget> Widget& child(const char* name) {
        return *dialog.findChild<Widget*>(name);
    }
    void click(const char* button) { child<QAbstractButton>(button).click(); }
    Boxes boxes() const {
        return {lowInput.value(), gamma.value(), highInput.value(), lowOutput.value(),
                highOutput.value()};
    }
    Boxes boxesOf(int channelIndex) {
        channel.setCurrentIndex(channelIndex);
        return boxes();
    }
    Bitmap32 lastOn(const Bitmap32& picture) const { return handOvers.last()(picture, 1); }

    LevelsDialog dialog;
    HandOvers handOvers;
    QComboBox& channel;
    LevelsBar& inputBar;
    LevelsBar& outputBar;
    QSpinBox& lowInput;
    QDoubleSpinBox& gamma;
    QSpinBox& highInput;
    QSpinBox& lowOutput;
    QSpinBox& highOutput;
    HistogramView& histogram;
};

const Boxes kDefaults{0, 1.0, 255, 0, 255};

void mouse(QWidget& bar, QEvent::Type type, int x) {
    const QPointF at(x, 15);
    const bool press = type == QEvent::MouseButtonPress;
    QMouseEvent event(
        type, at, bar.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        press || type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
}

// Presses at `from`, drags through `path` checking `after` at every stop, lets go at the end.
template <class After> void drag(QWidget& bar, int from, std::vector<int> path, After after) {
    mouse(bar, QEvent::MouseButtonPress, from);
    for (int x : path) {
        mouse(bar, QEvent::MouseMove, x);
        after(x);
    }
    mouse(bar, QEvent::MouseButtonRelease, path.empty() ? from : path.back());
}

// The engine with these settings, channel by channel.
Bitmap32 engine(const Bitmap32& picture, const std::vector<std::pair<int, LevelsChannel>>& set) {
    LevelsTool tool(picture);
    for (const auto& [channel, c] : set) {
        tool.SetChannel(channel);
        tool.SetLowInput(c.lowInput);
        tool.SetHighInput(c.highInput);
        tool.SetGamma(c.gamma);
        tool.SetLowOutput(c.lowOutput);
        tool.SetHighOutput(c.highOutput);
    }
    Bitmap32 result;
    tool.Apply(result, kRGBChannels);
    return result;
}

TEST(LevelsDialog, TheOperationIsTheEngineOnWhateverPictureItIsGiven) {
    const Bitmap32 opened = test::MakePhotoLike(30, 20);
    Shown tool;
    tool.dialog.setSourcePicture(opened);
    tool.lowInput.setValue(12);
    tool.gamma.setValue(1.7);
    tool.highOutput.setValue(230);
    tool.channel.setCurrentIndex(2);
    tool.highInput.setValue(200);
    tool.lowOutput.setValue(40);
    tool.channel.setCurrentIndex(3);
    tool.gamma.setValue(0.45);
    tool.lowOutput.setValue(250);
    tool.highOutput.setValue(5);
    EXPECT_EQ(tool.handOvers.count(), 8u) << "every confirmed number hands over";
    const std::vector<std::pair<int, LevelsChannel>> settings{
        {0, {1.7, 12, 255, 0, 230}}, {2, {1.0, 0, 200, 40, 255}}, {3, {0.45, 0, 255, 250, 5}}};

    // The picture changes while the tool is open (a filter, an undo): the next result is made
    // from the new picture, never from the one the tool was opened with.
    Bitmap32 changed = test::MakePhotoLike(41, 13);
    changed.SetPixel(0, 0, Rgba(1, 2, 3, 4));
    EXPECT_EQ(tool.lastOn(opened), engine(opened, settings));
    EXPECT_EQ(tool.lastOn(changed), engine(changed, settings));
    EXPECT_EQ(tool.handOvers.last()(changed, 0.25), engine(changed, settings))
        << "levels are per pixel";
}

TEST(LevelsDialog, NeutralSettingsGiveThePictureBack) {
    const Bitmap32 photo = test::MakePhotoLike(30, 20);
    Shown tool;
    tool.click("okButton");
    ASSERT_EQ(tool.handOvers.count(), 1u) << "OK hands the result over";
    EXPECT_EQ(tool.lastOn(photo), photo);

    Shown moved;
    moved.lowInput.setValue(77);
    moved.click("resetButton");
    EXPECT_EQ(moved.lastOn(photo), photo) << "after Reset";
}

TEST(LevelsDialog, AutoOnOneColourPutsBothInputsOnItsLevels) {
    Shown tool;
    tool.dialog.setSourcePicture(Bitmap32(7, 3, Rgba(0, 130, 255)));
    // Inputs set before Auto that the one colour leaves unsettled must not linger.
    tool.channel.setCurrentIndex(1);
    tool.lowInput.setValue(60);
    tool.channel.setCurrentIndex(0);
    tool.gamma.setValue(2.5);
    const std::size_t before = tool.handOvers.count();
    tool.click("autoButton");
    EXPECT_EQ(tool.handOvers.count(), before + 1);
    EXPECT_EQ(tool.boxesOf(0), kDefaults) << "the value channel is only reset";
    EXPECT_EQ(tool.boxesOf(1), (Boxes{0, 1.0, 0, 0, 255}));
    EXPECT_EQ(tool.boxesOf(2), (Boxes{130, 1.0, 130, 0, 255}));
    EXPECT_EQ(tool.boxesOf(3), (Boxes{255, 1.0, 255, 0, 255}));
}

TEST(LevelsDialog, ANewSourcePictureFeedsTheHistogramAndAuto) {
    Shown tool;
    tool.dialog.setSourcePicture(Bitmap32(4, 4, Rgba(10, 20, 30)));
    EXPECT_EQ(tool.histogram.histogram().counts[1][10], 16);

    Bitmap32 changed(10, 10, Rgba(200, 20, 30));
    for (int x = 0; x < 10; ++x) changed.SetPixel(x, 0, Rgba(40, 20, 30));
    tool.dialog.setSourcePicture(changed);
    EXPECT_EQ(tool.histogram.histogram().counts[1][10], 0);
    EXPECT_EQ(tool.histogram.histogram().counts[1][200], 90);
    tool.click("autoButton");
    // Red: 10 % at 40 and 90 % at 200, so each end stops at a colour's level.
    EXPECT_EQ(tool.boxesOf(1), (Boxes{40, 1.0, 200, 0, 255}));
    EXPECT_EQ(tool.boxesOf(3), (Boxes{30, 1.0, 30, 0, 255}));
    EXPECT_EQ(tool.histogram.channel(), 3) << "the histogram shows the chosen channel";
}

TEST(LevelsDialog, TheGrayHandleGivesGammaTenAtBlackOneInTheMiddleAndATenthAtWhite) {
    Shown tool;
    ASSERT_EQ(tool.inputBar.width(), kBarWidth);
    EXPECT_EQ(tool.inputBar.handleX(1), 131);
    // Each stop: where the handle goes, the gamma it gives.
    const std::vector<std::pair<int, double>> stops{{3, 10.0},  {131, 1.0},  {259, 0.1},
                                                    {67, 3.16}, {-40, 10.0}, {400, 0.1}};
    std::vector<int> path;
    for (auto [x, gamma] : stops) path.push_back(x);
    std::size_t stop = 0;
    drag(tool.inputBar, 131, path, [&](int x) {
        EXPECT_DOUBLE_EQ(tool.gamma.value(), stops[stop++].second) << "at " << x;
        EXPECT_EQ(tool.handOvers.count(), 0u) << "nothing while dragging";
    });
    EXPECT_EQ(tool.handOvers.count(), 1u) << "letting go hands over";
    EXPECT_EQ(tool.inputBar.handleX(1), 259);

    // Between inputs 100 and 200 the ends of the gray handle's way are those inputs.
    tool.lowInput.setValue(100);
    tool.highInput.setValue(200);
    const int black = tool.inputBar.handleX(0);
    const int white = tool.inputBar.handleX(2);
    EXPECT_EQ(tool.inputBar.handleX(1), white) << "gamma 0.1 stays on the white input";
    drag(tool.inputBar, white - 2, {(black + white) / 2}, [&](int) {
        // A pixel from the middle of 100..200 is 0.6 levels off it.
        EXPECT_NEAR(tool.gamma.value(), 1.0, 0.05);
    });
    drag(tool.inputBar, tool.inputBar.handleX(1), {black - 20}, [&](int) {});
    EXPECT_DOUBLE_EQ(tool.gamma.value(), 10.0);
}

TEST(LevelsDialog, TheBlackInputCannotPassTheWhiteButTheOutputsCanCross) {
    Shown tool;
    // By the mouse: the black input dragged past the white one stops on it, and the reverse.
    tool.highInput.setValue(180);
    drag(tool.inputBar, 3, {250}, [&](int) {});
    EXPECT_EQ(tool.boxes(), (Boxes{180, 1.0, 180, 0, 255}));
    tool.click("channelResetButton");
    tool.lowInput.setValue(90);
    drag(tool.inputBar, 259, {10}, [&](int) {});
    EXPECT_EQ(tool.boxes(), (Boxes{90, 1.0, 90, 0, 255}));
    // By the boxes.
    tool.click("channelResetButton");
    tool.highInput.setValue(120);
    tool.lowInput.setValue(200);
    tool.highInput.setValue(30);
    EXPECT_EQ(tool.boxes(), (Boxes{120, 1.0, 120, 0, 255}));
    // With no room between the inputs the gray handle stays where it is.
    drag(tool.inputBar, tool.inputBar.handleX(1), {10, 250}, [&](int) {});
    EXPECT_DOUBLE_EQ(tool.gamma.value(), 1.0);

    // The outputs cross and invert the channel.
    tool.click("resetButton");
    // Handles on one spot: the mouse takes the first of them, here the black one.
    drag(tool.outputBar, 259, {3}, [&](int) {});
    drag(tool.outputBar, 3, {259}, [&](int) {});
    EXPECT_EQ(tool.boxes(), (Boxes{0, 1.0, 255, 255, 0}));
    const Bitmap32 photo = test::MakePhotoLike(9, 7);
    Bitmap32 inverted = photo;
    for (std::size_t i = 0; i < photo.PixelCount(); ++i)
        inverted.Bits()[i] = photo.Bits()[i] ^ 0x00FFFFFFu;
    EXPECT_EQ(tool.lastOn(photo), inverted);
}

TEST(LevelsDialog, BoxesAndBarsFollowEachOther) {
    Shown tool;
    tool.channel.setCurrentIndex(2);
    tool.lowInput.setValue(64);
    tool.highInput.setValue(191);
    tool.lowOutput.setValue(51);
    tool.highOutput.setValue(204);
    // 3 + round(256 × level / 255).
    EXPECT_EQ(tool.inputBar.handleX(0), 67);
    EXPECT_EQ(tool.inputBar.handleX(1), 131) << "gamma 1: halfway between the inputs";
    EXPECT_EQ(tool.inputBar.handleX(2), 195);
    EXPECT_EQ(tool.outputBar.handleX(0), 54);
    EXPECT_EQ(tool.outputBar.handleX(1), 208);
    tool.gamma.setValue(10.0);
    EXPECT_EQ(tool.inputBar.handleX(1), 67) << "gamma 10 on the black input";

    // Handles dragged by the mouse write the boxes at once.
    drag(tool.inputBar, 195, {131}, [&](int) { EXPECT_EQ(tool.highInput.value(), 128); });
    drag(tool.outputBar, 54, {18}, [&](int) { EXPECT_EQ(tool.lowOutput.value(), 15); });
    EXPECT_EQ(tool.boxes(), (Boxes{64, 10.0, 128, 15, 204}));

    // Each channel keeps its own levels; the boxes and bars show the chosen one.
    EXPECT_EQ(tool.boxesOf(1), kDefaults);
    EXPECT_EQ(tool.inputBar.handleX(2), 259);
    EXPECT_EQ(tool.boxesOf(2), (Boxes{64, 10.0, 128, 15, 204}));
    EXPECT_EQ(tool.inputBar.handleX(2), 132) << "level 128";
}

TEST(LevelsDialog, TheKeyboardMovesTheFocusedHandleAndTabGoesOnToTheNext) {
    Shown tool;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool.dialog));
    tool.inputBar.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(tool.inputBar.activeHandle(), 0);
    QTest::keyClick(&tool.inputBar, Qt::Key_Right);
    QTest::keyClick(&tool.inputBar, Qt::Key_PageUp);
    EXPECT_EQ(tool.lowInput.value(), 17);
    EXPECT_EQ(tool.handOvers.count(), 2u) << "each step hands over";
    QTest::keyClick(&tool.inputBar, Qt::Key_Left);
    EXPECT_EQ(tool.lowInput.value(), 16);

    QTest::keyClick(&tool.inputBar, Qt::Key_Tab);
    ASSERT_EQ(tool.inputBar.activeHandle(), 1);
    ASSERT_TRUE(tool.inputBar.hasFocus());
    QTest::keyClick(&tool.inputBar, Qt::Key_Right);
    EXPECT_LT(tool.gamma.value(), 1.0) << "towards white: lighter";
    // Near the end of the range one level is less than a hundredth of gamma; every press
    // still moves on until the white input.
    double gamma = tool.gamma.value();
    for (int press = 0; press < 300 && gamma > 0.1; ++press) {
        QTest::keyClick(&tool.inputBar, Qt::Key_PageUp);
        ASSERT_LT(tool.gamma.value(), gamma) << "press " << press;
        gamma = tool.gamma.value();
    }
    EXPECT_DOUBLE_EQ(gamma, 0.1);
    QTest::keyClick(&tool.inputBar, Qt::Key_PageDown);
    EXPECT_GT(tool.gamma.value(), 0.1);

    QTest::keyClick(&tool.inputBar, Qt::Key_Tab);
    ASSERT_EQ(tool.inputBar.activeHandle(), 2);
    QTest::keyClick(&tool.inputBar, Qt::Key_PageDown);
    EXPECT_EQ(tool.highInput.value(), 239);
    QTest::keyClick(&tool.inputBar, Qt::Key_Backtab);
    EXPECT_EQ(tool.inputBar.activeHandle(), 1);
    QTest::keyClick(&tool.inputBar, Qt::Key_Tab);
    QTest::keyClick(&tool.inputBar, Qt::Key_Tab);
    EXPECT_FALSE(tool.inputBar.hasFocus()) << "after the last handle Tab leaves the bar";

    tool.outputBar.setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(tool.outputBar.activeHandle(), 1) << "coming back, the last handle first";
    for (int press = 0; press < 20; ++press) QTest::keyClick(&tool.outputBar, Qt::Key_PageDown);
    EXPECT_EQ(tool.highOutput.value(), 0) << "held at the end of the bar";
}

TEST(LevelsDialog, ChannelResetResetsTheChosenChannelAndResetAll) {
    Shown tool;
    tool.lowInput.setValue(5);
    tool.channel.setCurrentIndex(1);
    tool.gamma.setValue(2.0);
    tool.highOutput.setValue(99);
    tool.channel.setCurrentIndex(3);
    tool.lowOutput.setValue(8);

    tool.channel.setCurrentIndex(1);
    std::size_t before = tool.handOvers.count();
    tool.click("channelResetButton");
    EXPECT_EQ(tool.handOvers.count(), before + 1);
    EXPECT_EQ(tool.boxes(), kDefaults);
    EXPECT_EQ(tool.boxesOf(0), (Boxes{5, 1.0, 255, 0, 255})) << "other channels stay";
    EXPECT_EQ(tool.boxesOf(3), (Boxes{0, 1.0, 255, 8, 255}));

    before = tool.handOvers.count();
    tool.click("resetButton");
    EXPECT_EQ(tool.handOvers.count(), before + 1);
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_EQ(tool.boxesOf(channel), kDefaults) << channel;
}

TEST(LevelsDialog, ThePickersSetBlackGrayAndWhitePoints) {
    Shown tool;
    QSignalSpy picking(&tool.dialog, &ToolDialog::pickingChanged);
    auto& black = tool.child<QToolButton>("blackPickerButton");
    auto& gray = tool.child<QToolButton>("grayPickerButton");
    auto& white = tool.child<QToolButton>("whitePickerButton");

    tool.dialog.pick(Rgba(40, 90, 150));
    EXPECT_EQ(tool.handOvers.count(), 0u) << "no eyedropper, no pick";

    // On the value channel each colour channel takes its own level of the pixel.
    black.click();
    EXPECT_TRUE(tool.dialog.isPicking());
    tool.dialog.pick(Rgba(40, 90, 150));
    EXPECT_EQ(tool.handOvers.count(), 1u);
    EXPECT_EQ(tool.boxes(), kDefaults) << "the value channel itself stays";
    EXPECT_EQ(tool.boxesOf(1).lowInput, 40);
    EXPECT_EQ(tool.boxesOf(2).lowInput, 90);
    EXPECT_EQ(tool.boxesOf(3).lowInput, 150);
    EXPECT_EQ(tool.lastOn(Bitmap32(1, 1, Rgba(40, 90, 150))).Pixel(0, 0), Rgba(0, 0, 0));

    // One eyedropper at a time; it stays on for the next pick.
    white.click();
    EXPECT_FALSE(black.isChecked());
    tool.channel.setCurrentIndex(0);
    tool.dialog.pick(Rgba(230, 200, 250));
    tool.dialog.pick(Rgba(220, 210, 240));
    EXPECT_EQ(tool.boxesOf(1).highInput, 220);
    EXPECT_EQ(tool.boxesOf(2).highInput, 210);
    EXPECT_EQ(tool.boxesOf(3).highInput, 240);

    // On a colour channel only that channel; a white point below the black one stops there.
    tool.channel.setCurrentIndex(3);
    tool.dialog.pick(Rgba(0, 0, 100));
    EXPECT_EQ(tool.boxes(), (Boxes{150, 1.0, 150, 0, 255}));
    EXPECT_EQ(tool.boxesOf(2).highInput, 210);

    // The gray point: gamma = ln(level / 255) / ln(brightness / 255), the brightness of
    // (200, 100, 50) being 119, so that the pixel comes out (nearly) gray.
    tool.click("resetButton");
    gray.click();
    tool.channel.setCurrentIndex(0);
    tool.dialog.pick(Rgba(200, 100, 50));
    EXPECT_DOUBLE_EQ(tool.boxesOf(1).gamma, 0.32);
    EXPECT_DOUBLE_EQ(tool.boxesOf(2).gamma, 1.23);
    EXPECT_DOUBLE_EQ(tool.boxesOf(3).gamma, 2.14);
    const Color32 grayed = tool.lastOn(Bitmap32(1, 1, Rgba(200, 100, 50))).Pixel(0, 0);
    for (int level : {RedComponent(grayed), GreenComponent(grayed), BlueComponent(grayed)})
        EXPECT_NEAR(level, 119, 1);
    // A level at or beyond an input has no gamma to give and leaves it.
    tool.channel.setCurrentIndex(1);
    tool.lowInput.setValue(210);
    tool.dialog.pick(Rgba(200, 100, 50));
    EXPECT_DOUBLE_EQ(tool.gamma.value(), 0.32);

    gray.click();
    EXPECT_FALSE(tool.dialog.isPicking()) << "pressing the active one again stops picking";
    ASSERT_EQ(picking.count(), 2) << "on with the first, off with the last";
    EXPECT_TRUE(picking.at(0).at(0).toBool());
    EXPECT_FALSE(picking.at(1).at(0).toBool());
}

} // namespace
} // namespace ornell
