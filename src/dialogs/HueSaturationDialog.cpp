/*
 * A ToolDialog with three sliders symmetric around 0 and a choice between HSL and HSV. Every
 * slider's changed signal runs recompute, and operation() packs the model and the three slider
 * values into HueSaturationSettings. Switching the model relabels the third slider and zeroes all
 * three without emitting anything.
 */
#include "dialogs/HueSaturationDialog.h"

#include "dialogs/HueSaturationSettings.h"
#include "dialogs/Named.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/SettingsOperation.h"
#include "shell/Lang.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ornell {
namespace {

// Each slider runs from −limit to +limit and starts at 0, the no-shift value.
ParameterSlider* shift(TextKey caption, int limit, const char* role, QWidget* parent) {
    auto* slider = new ParameterSlider(lang(caption), -limit, limit, 0, false, parent);
    slider->setRole(QLatin1String(role));
    return slider;
}

// In HSV the third slider is called value.
TextKey lightnessCaption(HueModel model) {
    return model == HueModel::HSL ? TextKey::STR_LIGHTNESS : TextKey::STR_VALUE;
}

} // namespace

HueSaturationDialog::HueSaturationDialog(QWidget* parent)
    : ToolDialog(TextKey::BTN_HUE, PreviewBox::Shown, parent)
    , m_hue(shift(TextKey::STR_HUE, HueSaturationSettings::kHueLimit, "hue", this))
    , m_saturation(shift(TextKey::STR_SATURATION, HueSaturationSettings::kSaturationLimit,
                         "saturation", this))
    , m_lightness(shift(lightnessCaption(HueModel::HSL), HueSaturationSettings::kLightnessLimit,
                        "lightness", this))
    // The names of the colour models read the same in every language.
    , m_hslOption(named("hslOption", new QRadioButton(QStringLiteral("HSL"), this)))
    , m_hsvOption(named("hsvOption", new QRadioButton(QStringLiteral("HSV"), this))) {
    // HSL is checked to match m_model's initial value and the caption given to the third slider.
    m_hslOption->setChecked(true);
    auto* models = new QHBoxLayout;
    models->addWidget(m_hslOption);
    models->addWidget(m_hsvOption);
    models->addStretch();
    body()->addWidget(m_hue);
    body()->addWidget(m_saturation);
    body()->addWidget(m_lightness);
    body()->addLayout(models);
    for (ParameterSlider* slider : {m_hue, m_saturation, m_lightness})
        connect(slider, &ParameterSlider::changed, this, &HueSaturationDialog::recompute);
    // Only the HSV option's toggled signal is connected. The two options are sibling radio
    // buttons, so this one toggles both when HSV is picked and when HSL takes over.
    connect(m_hsvOption, &QRadioButton::toggled, this,
            [this](bool hsv) { setModel(hsv ? HueModel::HSV : HueModel::HSL); });
}

void HueSaturationDialog::setModel(HueModel model) {
    m_model = model;
    m_lightness->setCaption(lang(lightnessCaption(model)));
    // The shifts of one model mean something else in the other: start again from 0. The
    // shown result stays until the next change.
    for (ParameterSlider* slider : {m_hue, m_saturation, m_lightness}) {
        // Blocking the slider's signals keeps the reset from running recompute.
        const QSignalBlocker quiet(slider);
        slider->setValue(0);
    }
}

void HueSaturationDialog::accept() {
    // Recomputing first covers a model switch, after which nothing was recomputed.
    recompute();
    ToolDialog::accept();
}

PictureOperation HueSaturationDialog::operation() const {
    return operationOf(HueSaturationSettings{m_model, m_hue->value(), m_saturation->value(),
                                             m_lightness->value()});
}

} // namespace ornell
