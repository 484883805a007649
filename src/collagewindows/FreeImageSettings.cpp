/*
 * Builds the free collage's "Image" window as two stacked pages chosen by a pair of radio buttons.
 * Each gauge, style button and colour pick becomes a call to page.change with a lambda that edits
 * the FreeCollage. onShow reads the border width and, when a picture is selected, its style,
 * opacity and rotation back into the controls through setValueQuietly. Opacity is shown in percent
 * but stored as 0 to 255; rotation is shown as 0 to 360 but stored as -180 to 180.
 */
#include "collagewindows/FreeImageSettings.h"

#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "collagewindows/FreeCollagePage.h"
#include "collagewindows/LabelledGauge.h"
#include "dialogs/Named.h"
#include "shell/KeyboardAccess.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ornell {

namespace {

// The position in this list is the button's id, which is passed to SetSelectedBorderStyle and
// matched against BorderStyle() in onShow.
constexpr const char* kStyleNames[] = {"No Border", "Standard Border", "Fixed Ratio Border"};

} // namespace

FreeImageSettings::FreeImageSettings(FreeCollagePage& page, const std::string& dataFolder,
                                     QWidget* parent)
    : SettingsWindow("Image", parent)
    , m_page(page)
    , m_imagePageButton(named("imagePage", new QRadioButton("Image", this)))
    , m_borderPageButton(named("borderPage", new QRadioButton("Border", this)))
    , m_pages(new QStackedWidget(this)) {
    m_pages->addWidget(makeImagePage());
    m_pages->addWidget(makeBorderPage(dataFolder));
    m_imagePageButton->setChecked(true);
    // Only the Image button is connected. The two radio buttons share a parent and are mutually
    // exclusive, so its turning off means Border is checked and the second page is shown.
    connect(m_imagePageButton, &QRadioButton::toggled, this,
            [this](bool on) { m_pages->setCurrentIndex(on ? 0 : 1); });
    auto* choice = new QHBoxLayout;
    choice->addWidget(m_imagePageButton);
    choice->addWidget(m_borderPageButton);
    choice->addStretch(1);
    body().addLayout(choice);
    body().addWidget(m_pages);
    nameControlsForAccessibility(this);
}

QWidget* FreeImageSettings::makeImagePage() {
    auto* page = new QWidget(this);
    m_borderWidth =
        named("borderWidthGauge", new LabelledGauge("Border Width: %1 pixels", 2, 20, 0, page));
    m_opacity = named("opacityGauge", new LabelledGauge("Opacity: %1%", 0, 100, 0, page));
    m_rotation =
        named("rotationGauge", new LabelledGauge("Rotate: %1 degrees", 0, 360, -180, page));
    connect(m_borderWidth, &LabelledGauge::applied, this, [this](int width) {
        m_page.change([width](FreeCollage& c) { c.SetBorderWidth(width); });
    });
    connect(m_opacity, &LabelledGauge::applied, this, [this](int percent) {
        // Integer division converts percent to 0 to 255. For example, 50 gives 127 and 100 gives
        // 255.
        m_page.change([percent](FreeCollage& c) { c.SetSelectedOpacity(percent * 255 / 100); });
    });
    connect(m_rotation, &LabelledGauge::applied, this, [this](int value) {
        // The gauge's 0 to 360 maps to -180 to 180. For example, 270 gives 90 and 0 gives -180.
        m_page.change([value](FreeCollage& c) { c.SetSelectedRotation(value - 180); });
    });

    m_styles = new QButtonGroup(page);
    auto* styleRow = new QHBoxLayout;
    for (int style = 0; style < 3; ++style) {
        auto* button = new QToolButton(page);
        button->setText(kStyleNames[style]);
        button->setToolTip(kStyleNames[style]);
        button->setAccessibleName(kStyleNames[style]);
        button->setCheckable(true);
        m_styles->addButton(button, style);
        // at() checks bounds, and the array slot matches the button's id in the group.
        m_styleButtons.at(static_cast<std::size_t>(style)) = button;
        styleRow->addWidget(button);
    }
    connect(m_styles, &QButtonGroup::idClicked, this, &FreeImageSettings::setStyle);

    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_borderWidth);
    column->addWidget(m_opacity);
    column->addWidget(m_rotation);
    column->addLayout(styleRow);
    return page;
}

QWidget* FreeImageSettings::makeBorderPage(const std::string& dataFolder) {
    auto* page = new QWidget(this);
    m_colorGrid = named("colorGrid", new ColorGrid(page));
    m_colorPicker = named("colorPicker", new ColorPickerImage(dataFolder, page));
    connect(m_colorGrid, &ColorGrid::selected, this, [this](int index) {
        // A negative index means no palette cell is chosen; the border colour is left unchanged.
        if (index < 0) return;
        m_page.change(
            [color = m_colorGrid->colorAt(index)](FreeCollage& c) { c.SetBorderColor(color); });
    });
    connect(m_colorPicker, &ColorPickerImage::picked, this, [this](Color32 color) {
        m_page.change([color](FreeCollage& c) { c.SetBorderColor(color); });
        // The palette selection is cleared so that no cell stays marked once a spectrum colour is
        // the border colour.
        m_colorGrid->select(-1);
    });
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_colorGrid);
    column->addWidget(m_colorPicker);
    return page;
}

void FreeImageSettings::setStyle(int style) {
    m_page.change([style](FreeCollage& c) { c.SetSelectedBorderStyle(style); });
    // The rotation is read back from the collage after the style change, so the gauge shows what
    // the selected picture now holds.
    showRotation();
}

void FreeImageSettings::showRotation() {
    if (const PuzzleImage* image = m_page.collage().SelectedImage())
        m_rotation->setValueQuietly(image->Rotation() + 180);
}

void FreeImageSettings::onShow() {
    const FreeCollage& collage = m_page.collage();
    m_borderWidth->setValueQuietly(collage.BorderWidth());
    const PuzzleImage* image = collage.SelectedImage();
    // With nothing selected, only the border width is refreshed and the other controls keep their
    // last values.
    if (!image) return;
    m_styleButtons.at(static_cast<std::size_t>(image->BorderStyle()))->setChecked(true);
    // This inverts the opacity conversion with truncation. For example, a stored 127 shows as 49.
    m_opacity->setValueQuietly(image->Opacity() * 100 / 255);
    showRotation();
}

} // namespace ornell
