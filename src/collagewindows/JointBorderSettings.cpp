/*
 * Lets the border of the image joint be edited through ImageJointPage. The width slider updates
 * its label on every step but lays the joint out only when it is let go or moved without dragging.
 * The colour comes from the palette grid or the picker. fillFromJoint reads the joint's width back
 * on construction, on show and after every apply, so the slider always shows what the joint
 * accepted.
 */
#include "collagewindows/JointBorderSettings.h"

#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "collagewindows/ImageJointPage.h"
#include "dialogs/Named.h"

#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace ornell {

JointBorderSettings::JointBorderSettings(ImageJointPage& page, const std::string& dataFolder,
                                         QWidget* parent)
    : SettingsWindow("Border", parent)
    , m_page(page)
    , m_widthLabel(named("borderWidthLabel", new QLabel(this)))
    , m_widthGauge(named("borderWidthGauge", new QSlider(Qt::Horizontal, this)))
    , m_colorGrid(named("borderColorGrid", new ColorGrid(this)))
    , m_colorPicker(named("borderColorPicker", new ColorPickerImage(dataFolder, this))) {
    m_widthGauge->setRange(0, 100);
    m_widthGauge->setAccessibleName("Border width");
    m_colorGrid->setAccessibleName("Border colour");
    m_colorPicker->setAccessibleName("Pick a border colour");
    // The label follows the gauge while it moves; the joint is laid out again only when the
    // gauge is let go (or moved by the keyboard).
    connect(m_widthGauge, &QSlider::valueChanged, this, [this](int width) {
        showWidth(width);
        // isSliderDown tells a drag, which only relabels, from keyboard or wheel steps, which
        // apply at once.
        if (!m_widthGauge->isSliderDown()) applyWidth();
    });
    connect(m_widthGauge, &QSlider::sliderReleased, this, &JointBorderSettings::applyWidth);
    connect(m_colorGrid, &ColorGrid::selected, this, [this](int index) {
        // An index below zero, meaning no palette entry, changes nothing.
        if (index >= 0) m_page.setBorderColor(m_colorGrid->colorAt(index));
    });
    connect(m_colorPicker, &ColorPickerImage::picked, this, &JointBorderSettings::applyPickedColor);

    body().addWidget(m_widthLabel);
    body().addWidget(m_widthGauge);
    body().addWidget(m_colorGrid);
    body().addWidget(m_colorPicker);
    fillFromJoint();
}

void JointBorderSettings::onShow() {
    fillFromJoint();
}

void JointBorderSettings::fillFromJoint() {
    // Signals are blocked so that setting the value does not re-enter applyWidth.
    const QSignalBlocker quiet(m_widthGauge);
    m_widthGauge->setValue(m_page.joint().BorderWidth());
    // The label is set from the slider's value, which is clamped to 0..100, rather than from the
    // joint's number.
    showWidth(m_widthGauge->value());
}

void JointBorderSettings::showWidth(int width) {
    m_widthLabel->setText(QString("Border Width: %1 pixels").arg(width));
}

void JointBorderSettings::applyWidth() {
    m_page.setBorderWidth(m_widthGauge->value());
    // A width the joint refused goes back to the one it has.
    fillFromJoint();
}

void JointBorderSettings::applyPickedColor(Color32 color) {
    m_page.setBorderColor(color);
    // The palette loses its selection because the colour now comes from the picker.
    m_colorGrid->select(-1);
}

} // namespace ornell
