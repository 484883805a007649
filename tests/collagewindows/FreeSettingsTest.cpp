/*
 * Checks the settings windows that the free collage page opens under its Canvas, Image and
 * Background tool buttons. Each window is changed through its widgets and checked against the
 * collage. The fixture writes a red picture and one green background, shows the page and adds the
 * red picture twice. The second copy is then selected, and the first shows what happens to
 * pictures that are not selected. Windows are opened with showUnder, which also reads their
 * switches back from the collage and clears the last message.
 */
#include "TempDir.h"

#include "collagewindows/BackgroundSelector.h"
#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "collagewindows/FreeBackgroundSettings.h"
#include "collagewindows/FreeCanvasSettings.h"
#include "collagewindows/FreeCollagePage.h"
#include "collagewindows/FreeImageSettings.h"
#include "collagewindows/LabelledGauge.h"
#include "collagewindows/PickerCells.h"
#include "raster/ImageIO.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

constexpr Color32 kRed = 0xFFFF0000;
constexpr Color32 kPicked = 0xFF123456;

class FreeSettingsTest : public testing::Test {
protected:
    FreeSettingsTest() {
        SavePNG(temp / "red.png", Bitmap32(120, 80, kRed));
        std::filesystem::create_directories(temp / "data/Backgrounds");
        SavePNG(temp / "data/Backgrounds/a.png", Bitmap32(40, 30, 0xFF00FF00));
        // The page read the Backgrounds folder when it was built, before this constructor body
        // made the folder, so it is read again.
        page.backgroundSelector().refresh();
        page.show();
        page.addImages({temp / "red.png", temp / "red.png"});
    }

    FreeCollage& collage() { return page.collage(); }
    // Valid only while a picture is selected, as after the fixture adds two.
    const PuzzleImage& selected() { return *collage().SelectedImage(); }
    template <class Window> Window& open(Window& window, FreeTool tool) {
        window.showUnder(&page.toolButton(tool));
        return window;
    }
    void typeSize(FreeCanvasSettings& window, const char* width, const char* height) {
        window.widthEdit().setText(width);
        window.heightEdit().setText(height);
        // Return in the height edit applies both typed values at once.
        QTest::keyClick(&window.heightEdit(), Qt::Key_Return);
    }
    void chooseBackgroundInSelector() {
        PickerCells& cells = page.backgroundSelector().cells();
        QTest::mouseClick(&cells, Qt::LeftButton, {}, cells.cellRect(0).center());
        ASSERT_EQ(page.backgroundSelector().chosen(), 0);
    }

    test::TempDir temp;
    FreeCollagePage page{temp / "data/"};
};

TEST_F(FreeSettingsTest, TypedCanvasSizesAreHeldToTheLimitsOrPutBack) {
    FreeCanvasSettings& window = open(page.canvasSettings(), FreeTool::Canvas);
    EXPECT_EQ(window.pages().currentIndex(), 0) << "suggested sizes first";
    window.customButton().click();
    EXPECT_EQ(window.pages().currentIndex(), 1);
    // The custom edits start from the current canvas, 1280 wide after the page was shown.
    EXPECT_EQ(window.widthEdit().text(), "1280");

    struct Case {
        const char* width;
        const char* height;
        int expectedWidth, expectedHeight;
        bool refused;
    };
    // Cases run in order, each starting from the previous result. 30 x 20 is raised to 50 x 50,
    // and the spaces around 600 are ignored. Text, negative, zero and overflowing widths leave 800
    // x 600 and put the edits back without a message. 100000 x 100000 is refused with a "too
    // large" message.
    const Case cases[] = {
        {"30", "20", 50, 50, false},          {"800", " 600 ", 800, 600, false},
        {"abc", "100", 800, 600, false},      {"-5", "100", 800, 600, false},
        {"0", "100", 800, 600, false},        {"99999999999", "100", 800, 600, false},
        {"100000", "100000", 800, 600, true},
    };
    for (const Case& c : cases) {
        window.showUnder(&page.toolButton(FreeTool::Canvas)); // clears the last message
        typeSize(window, c.width, c.height);
        EXPECT_EQ(collage().CanvasWidth(), c.expectedWidth) << c.width;
        EXPECT_EQ(collage().CanvasHeight(), c.expectedHeight) << c.width;
        EXPECT_EQ(window.widthEdit().text().toInt(), c.expectedWidth) << c.width;
        EXPECT_EQ(window.heightEdit().text().toInt(), c.expectedHeight) << c.width;
        EXPECT_EQ(window.message().contains("too large"), c.refused) << c.width;
    }
}

TEST_F(FreeSettingsTest, SuggestedSizesAndTheGlobalSwitches) {
    FreeCanvasSettings& window = open(page.canvasSettings(), FreeTool::Canvas);
    window.suggestedSizes().setFocus();
    // Two steps down the suggested list land on 1024x768, which applies at once and fills the
    // custom edits.
    QTest::keyClick(&window.suggestedSizes(), Qt::Key_Down);
    QTest::keyClick(&window.suggestedSizes(), Qt::Key_Down);
    EXPECT_EQ(window.suggestedSizes().currentText(), "1024x768");
    EXPECT_EQ(collage().CanvasWidth(), 1024);
    EXPECT_EQ(collage().CanvasHeight(), 768);
    EXPECT_EQ(window.widthEdit().text(), "1024");

    window.customButton().click();
    typeSize(window, "500", "400");
    // Going back to suggested sizes restores the chosen suggestion rather than the typed 500 x
    // 400.
    window.suggestedButton().click();
    EXPECT_EQ(collage().CanvasWidth(), 1024) << "back to the suggested size";

    EXPECT_TRUE(window.borderBox().isChecked());
    // Both global switches apply to each picture, not only the selected one.
    window.borderBox().click();
    window.shadowBox().click();
    for (int i = 0; i < collage().Count(); ++i) {
        EXPECT_FALSE(collage().Image(i).BorderEnabled());
        EXPECT_FALSE(collage().Image(i).ShadowEnabled());
    }
    // Changed on the collage directly; showing the window again reads the switches back from it.
    collage().SetShadowEnabled(true);
    window.showUnder(&page.toolButton(FreeTool::Canvas));
    EXPECT_TRUE(window.shadowBox().isChecked()) << "shown as the collage has it";
    EXPECT_FALSE(window.borderBox().isChecked());
}

TEST_F(FreeSettingsTest, TheOpacityGaugeChangesOnlyItsLabelUntilReleased) {
    FreeImageSettings& window = open(page.imageSettings(), FreeTool::Image);
    LabelledGauge& opacity = window.opacityGauge();
    EXPECT_EQ(opacity.label().text(), "Opacity: 100%");

    // While the slider is held down only the label follows; the picture keeps 255.
    opacity.slider().setSliderDown(true);
    opacity.slider().setValue(40);
    EXPECT_EQ(opacity.label().text(), "Opacity: 40%");
    EXPECT_EQ(selected().Opacity(), 255);
    opacity.slider().setSliderDown(false);
    // Released at 40 percent, the opacity becomes 40 * 255 / 100 = 102.
    EXPECT_EQ(selected().Opacity(), 40 * 255 / 100);
    EXPECT_EQ(collage().Image(0).Opacity(), 255) << "the selected picture only";
}

TEST_F(FreeSettingsTest, TheImageWindowTurnsFramesAndBordersThePictures) {
    // An opacity of 128 appears on the 0 to 100 gauge as 50.
    collage().SetSelectedOpacity(128);
    collage().SetSelectedRotation(-30);
    FreeImageSettings& window = open(page.imageSettings(), FreeTool::Image);
    EXPECT_EQ(window.borderWidthGauge().label().text(), "Border Width: 8 pixels");
    EXPECT_EQ(window.opacityGauge().value(), 50);
    EXPECT_EQ(window.rotationGauge().label().text(), "Rotate: -30 degrees");
    EXPECT_TRUE(window.styleButton(1).isChecked());

    // Set without a held slider, the value applies at once; a gauge value of 270 gives a rotation
    // of 90.
    window.rotationGauge().slider().setValue(270); // a step without a drag applies at once
    EXPECT_EQ(selected().Rotation(), 90);
    window.styleButton(2).click();
    EXPECT_EQ(selected().BorderStyle(), 2);
    // Style 2 changes the framed size while keeping the rotation.
    EXPECT_EQ(selected().Framed().Width(), 27 * 8);
    EXPECT_EQ(window.rotationGauge().value(), 270) << "the turn survives the new frame";

    // The border width is a collage setting, so it reaches the unselected first picture too.
    window.borderWidthGauge().slider().setValue(12);
    EXPECT_EQ(collage().BorderWidth(), 12);
    EXPECT_EQ(collage().Image(0).BorderWidth(), 12) << "every picture";

    window.borderPageButton().click();
    EXPECT_EQ(window.pages().currentIndex(), 1);
    // A grid colour applies to the border of the first picture, not only the selected one.
    window.colorGrid().select(3);
    EXPECT_EQ(collage().Image(0).BorderColor(), window.colorGrid().colorAt(3));
    // A colour from the picker applies likewise and clears the grid's choice.
    emit window.colorPicker().picked(kPicked);
    EXPECT_EQ(collage().Image(1).BorderColor(), kPicked);
    EXPECT_EQ(window.colorGrid().chosen(), -1);
}

TEST_F(FreeSettingsTest, EachBackgroundChoiceClearsTheOthers) {
    FreeBackgroundSettings& window = open(page.backgroundSettings(), FreeTool::Background);
    EXPECT_EQ(window.imageButton().text(), "Select an image as background");

    chooseBackgroundInSelector();
    // Choosing a grid colour after a selector picture hides the back image and clears the
    // selector's choice.
    window.colorGrid().select(5);
    EXPECT_FALSE(collage().BackImageShown());
    EXPECT_EQ(collage().BackColor(), window.colorGrid().colorAt(5));
    EXPECT_EQ(page.backgroundSelector().chosen(), -1);

    // Choosing a selector picture again clears the grid's choice.
    chooseBackgroundInSelector();
    EXPECT_EQ(window.colorGrid().chosen(), -1);
    window.colorGrid().select(5);
    // A picked colour becomes a plain background and clears the grid's choice.
    emit window.colorPicker().picked(kPicked);
    EXPECT_EQ(collage().Background().Pixel(0, 0), kPicked);
    EXPECT_EQ(window.colorGrid().chosen(), -1);

    window.colorGrid().select(6);
    chooseBackgroundInSelector();
    // A picture file read directly replaces any colour or selector choice and clears both marks.
    EXPECT_TRUE(window.useImageFile(temp / "red.png"));
    EXPECT_EQ(collage().Background().Pixel(0, 0), kRed);
    EXPECT_EQ(window.colorGrid().chosen(), -1);
    EXPECT_EQ(page.backgroundSelector().chosen(), -1);
}

TEST_F(FreeSettingsTest, OnlyPictureFilesOfTheOfferedTypesAreRead) {
    FreeBackgroundSettings& window = open(page.backgroundSettings(), FreeTool::Background);
    std::filesystem::copy_file(temp / "red.png", temp / "red.gif");
    std::filesystem::copy_file(temp / "red.png", temp / "red.jpeg");
    test::WriteText(temp / "broken.png", "not a picture");
    // Files of types the window does not offer, here .gif and .jpeg, are refused without a
    // message.
    EXPECT_FALSE(window.useImageFile(temp / "red.gif"));
    EXPECT_FALSE(window.useImageFile(temp / "red.jpeg"));
    EXPECT_TRUE(window.message().isEmpty());
    // A file of an offered type whose content cannot be decoded is refused with a message, and no
    // back image is shown.
    EXPECT_FALSE(window.useImageFile(temp / "broken.png"));
    EXPECT_TRUE(window.message().contains("cannot be read"));
    EXPECT_FALSE(collage().BackImageShown());
}

} // namespace
} // namespace ornell
