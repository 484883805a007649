/*
 * Tests the joint page's canvas-size and border windows, using the fixture's pictures (red and
 * green 120 x 80, blue 120 x 180) and its default border of 10. Size edits apply on Enter or when
 * focus leaves them. A refused size or arrangement puts the joint's current state back into the
 * controls, sometimes with a message and a problem signal. The border window's gauge, palette and
 * spectrum write the border into the joined picture.
 */
#include "JointPageFixture.h"

#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "collagewindows/JointBorderSettings.h"
#include "collagewindows/JointCanvasSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace ornell {
namespace {

class JointCanvasSettingsTest : public test::JointPageFixture {
protected:
    // The window is made on first use; later calls and openCanvasSettings reuse the same one.
    JointCanvasSettings& settings() {
        if (!page.canvasSettings()) page.openCanvasSettings();
        return *page.canvasSettings();
    }

    static void type(QLineEdit& edit, const QString& text) {
        edit.clear();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    // Both edits must show the joint's actual canvas size, whatever was typed into them.
    void expectSizeShown() {
        EXPECT_EQ(settings().widthEdit().text().toInt(), page.joint().CanvasWidth());
        EXPECT_EQ(settings().heightEdit().text().toInt(), page.joint().CanvasHeight());
    }
};

TEST_F(JointCanvasSettingsTest, ImpossibleNumbersPutTheCurrentSizeBack) {
    addThree();
    const Bitmap32 before = page.picture();
    struct Case {
        const char* text;
        bool told;
    };
    // Only the oversized number leaves a message; unreadable, negative, zero and empty text
    // silently restore the current size.
    for (const Case& c : {Case{"abc", false}, Case{"-5", false}, Case{"0", false}, Case{"", false},
                          Case{"99999999", true}}) {
        for (QLineEdit* edit : {&settings().widthEdit(), &settings().heightEdit()}) {
            // Showing the window again before each case refills it from the joint, as the border
            // test below also relies on for its gauge.
            settings().showUnder(nullptr);
            type(*edit, c.text);
            SCOPED_TRACE(std::string("typed \"") + c.text + "\" in " +
                         edit->objectName().toStdString());
            expectSizeShown();
            EXPECT_EQ(page.picture(), before);
            EXPECT_EQ(settings().message().isEmpty(), !c.told)
                << settings().message().toStdString();
        }
    }
}

TEST_F(JointCanvasSettingsTest, ASizeTheJointCannotHoldIsRefusedWithAMessage) {
    addThree();
    const Bitmap32 before = page.picture();
    QSignalSpy problems(&page, &ImageJointPage::problem);
    // Each side fits, but three pictures this wide stacked would not.
    type(settings().widthEdit(), "30000");
    expectSizeShown();
    EXPECT_EQ(page.picture(), before);
    EXPECT_FALSE(settings().message().isEmpty());
    EXPECT_EQ(problems.count(), 1);
}

TEST_F(JointCanvasSettingsTest, ASizeIsAppliedAndBothEditsShowTheJointsSize) {
    addThree();
    // With a border of 10 on each side, a 260 wide canvas leaves 260 - 2 * 10 = 240 for each
    // stacked picture.
    type(settings().widthEdit(), "260");
    EXPECT_EQ(page.joint().CanvasWidth(), 260);
    EXPECT_EQ(page.joint().Image(0).Width(), 240);
    expectSizeShown();
    EXPECT_TRUE(settings().message().isEmpty());

    // Leaving an edit applies it as Enter does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&settings()));
    settings().widthEdit().setFocus();
    settings().widthEdit().clear();
    QTest::keyClicks(&settings().widthEdit(), "200");
    EXPECT_EQ(page.joint().CanvasWidth(), 260) << "not while typing";
    settings().heightEdit().setFocus();
    EXPECT_EQ(page.joint().CanvasWidth(), 200);
    expectSizeShown();

    settings().horizontalButton().click();
    EXPECT_EQ(page.joint().Arrangement(), JointArrangement::Horizontal);
    // Side by side, the height governs instead: 120 - 2 * 10 leaves 100 for each picture.
    type(settings().heightEdit(), "120");
    EXPECT_EQ(page.joint().CanvasHeight(), 120);
    EXPECT_EQ(page.joint().Image(0).Height(), 100);
    expectSizeShown();
}

// Stacked, the thin picture would be scaled to the band's 1750 width and become 1750 / 10 * 1000 =
// 175000 high, so the switch to vertical is refused.
TEST_F(JointCanvasSettingsTest, ARefusedArrangementLeavesTheRadiosAsTheJointIs) {
    // Stacked at the band's width the thin picture would be far too high.
    SavePNG(temp / "band.png", Bitmap32(1750, 100, kGreen));
    SavePNG(temp / "thin.png", Bitmap32(10, 1000, kBlue));
    page.setArrangement(JointArrangement::Horizontal);
    page.addImages({temp / "band.png", temp / "thin.png"});
    QSignalSpy problems(&page, &ImageJointPage::problem);
    settings().verticalButton().click();
    EXPECT_EQ(problems.count(), 1);
    EXPECT_EQ(page.joint().Arrangement(), JointArrangement::Horizontal);
    EXPECT_TRUE(settings().horizontalButton().isChecked());
    expectSizeShown();
}

// An empty joint disables the size edits and the horizontal radio, with vertical checked.
TEST_F(JointCanvasSettingsTest, ControlsFollowThePictures) {
    settings();
    EXPECT_FALSE(settings().widthEdit().isEnabled()) << "an empty joint has no size to set";
    EXPECT_FALSE(settings().horizontalButton().isEnabled());
    EXPECT_TRUE(settings().verticalButton().isChecked());
    addThree();
    EXPECT_TRUE(settings().widthEdit().isEnabled());
    expectSizeShown();
    // Any change of the joint's size reaches the open window.
    page.setBorderWidth(0);
    // With no border, the stacked height is just the sum of the three picture heights, 340.
    EXPECT_EQ(settings().heightEdit().text().toInt(), 80 + 80 + 180);
    JointCanvasSettings* first = page.canvasSettings();
    page.openCanvasSettings();
    EXPECT_EQ(page.canvasSettings(), first) << "one window, reused";
}

class JointBorderSettingsTest : public test::JointPageFixture {
protected:
    JointBorderSettingsTest() {
        addThree();
        page.openBorderSettings();
    }
    JointBorderSettings& settings() { return *page.borderSettings(); }
};

// The gauge starts at the joint's width of 10. While it is held, only the label follows it;
// releasing it applies the value, making the picture 120 + 2 * 40 wide.
TEST_F(JointBorderSettingsTest, TheGaugeShowsAsItMovesAndAppliesWhenLetGo) {
    QSlider& gauge = settings().widthGauge();
    EXPECT_EQ(gauge.value(), 10);
    EXPECT_EQ(settings().widthLabel().text(), "Border Width: 10 pixels");
    gauge.setSliderDown(true);
    gauge.setValue(40);
    EXPECT_EQ(settings().widthLabel().text(), "Border Width: 40 pixels");
    EXPECT_EQ(page.joint().BorderWidth(), 10) << "not while the gauge is held";
    gauge.setSliderDown(false);
    EXPECT_EQ(page.joint().BorderWidth(), 40);
    EXPECT_EQ(page.picture().Width(), 120 + 80);

    page.setBorderWidth(5);
    settings().showUnder(nullptr);
    EXPECT_EQ(gauge.value(), 5) << "a window shown again takes the joint's width";
}

TEST_F(JointBorderSettingsTest, PaletteAndSpectrumColourTheBorder) {
    ColorGrid& grid = settings().colorGrid();
    grid.select(16);
    EXPECT_EQ(page.joint().BorderColor(), grid.colorAt(16));
    // Pixel (2, 2) lies inside the border, so it shows the border colour.
    EXPECT_EQ(page.picture().Pixel(2, 2), grid.colorAt(16));

    ColorPickerImage& picker = settings().colorPicker();
    const QPoint at(150, 20);
    // colorAt must give the colour under the point that the click then picks.
    const Color32 picked = picker.colorAt(at);
    ASSERT_NE(picked, 0u) << "the spectrum is there";
    QTest::mouseClick(&picker, Qt::LeftButton, {}, at);
    EXPECT_EQ(page.joint().BorderColor(), picked);
    EXPECT_EQ(page.picture().Pixel(2, 2), picked);
    EXPECT_EQ(grid.chosen(), -1) << "a picked colour is not the palette's";
}

} // namespace
} // namespace ornell
