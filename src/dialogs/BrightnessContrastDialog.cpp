/*
 * Brightness and contrast tool: two sliders over the same signed range, each change calling
 * recompute, with both values put into the settings when the operation is built.
 */
#include "dialogs/BrightnessContrastDialog.h"

#include "dialogs/BrightnessContrastSettings.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/SettingsOperation.h"
#include "shell/Lang.h"

#include <QVBoxLayout>

namespace ornell {
namespace {

// Both sliders get this range and a start value of 0; they differ only in caption and role.
ParameterSlider* setting(TextKey caption, const char* role, QWidget* parent) {
    auto* slider = new ParameterSlider(lang(caption), BrightnessContrastSettings::kMinimum,
                                       BrightnessContrastSettings::kMaximum, 0, true, parent);
    slider->setRole(QLatin1String(role));
    return slider;
}

} // namespace

BrightnessContrastDialog::BrightnessContrastDialog(QWidget* parent)
    : ToolDialog(TextKey::BTN_BRIGHT, PreviewBox::Shown, parent)
    , m_brightness(setting(TextKey::STR_BRIGHTNESS, "brightness", this))
    , m_contrast(setting(TextKey::STR_CONTRAST, "contrast", this)) {
    body()->addWidget(m_brightness);
    body()->addWidget(m_contrast);
    // Either slider's change recomputes with both current values.
    connect(m_brightness, &ParameterSlider::changed, this, &BrightnessContrastDialog::recompute);
    connect(m_contrast, &ParameterSlider::changed, this, &BrightnessContrastDialog::recompute);
}

PictureOperation BrightnessContrastDialog::operation() const {
    // Brightness is given first and contrast second, in the order of the settings' fields.
    return operationOf(BrightnessContrastSettings{m_brightness->value(), m_contrast->value()});
}

} // namespace ornell
