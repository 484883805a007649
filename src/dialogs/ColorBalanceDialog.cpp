/*
 * Keeps one ColorBalanceSettings that holds all three tone ranges. The sliders edit only the
 * chosen range, and every slider or luminosity change recomputes from the whole settings. Choosing
 * a range only reloads the sliders from that range's stored values, without recomputing.
 * operation() wraps the current settings.
 */
#include "dialogs/ColorBalanceDialog.h"

#include "dialogs/Named.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/SettingsOperation.h"
#include "shell/Lang.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ornell {
namespace {

// Each axis slider spans kMinimum..kMaximum and starts at 0, its left end named by one colour and
// its right end by the opposite colour.
ParameterSlider* axis(TextKey leftEnd, TextKey rightEnd, const char* role, QWidget* parent) {
    auto* slider = new ParameterSlider(lang(leftEnd), ColorBalanceSettings::kMinimum,
                                       ColorBalanceSettings::kMaximum, 0, true, parent);
    slider->setRightEnd(lang(rightEnd));
    slider->setRole(QLatin1String(role));
    return slider;
}

} // namespace

ColorBalanceDialog::ColorBalanceDialog(QWidget* parent)
    : ToolDialog(TextKey::STR_COLOR_BALANCE, PreviewBox::Shown, parent)
    , m_axes{axis(TextKey::STR_CYAN, TextKey::STR_RED, "cyanRed", this),
             axis(TextKey::STR_MAGENTA, TextKey::STR_GREEN, "magentaGreen", this),
             axis(TextKey::STR_YELLOW, TextKey::STR_BLUE, "yellowBlue", this)}
    , m_rangeOptions{named("shadowsOption", new QRadioButton(lang(TextKey::STR_SHADOWS), this)),
                     named("midtonesOption", new QRadioButton(lang(TextKey::STR_MIDTONES), this)),
                     named("highlightsOption",
                           new QRadioButton(lang(TextKey::STR_HIGHLIGHTS), this))}
    , m_preserveLuminosityBox(named("preserveLuminosityBox",
                                    new QCheckBox(lang(TextKey::STR_PRESERVELUMINOSITY), this))) {
    // m_range starts as the midtones index, so that option is checked first, and the checkbox
    // mirrors the settings' default. Both are set before connecting, so nothing is recomputed.
    m_rangeOptions[m_range]->setChecked(true);
    m_preserveLuminosityBox->setChecked(m_settings.preserveLuminosity);

    auto* levels = new QGroupBox(lang(TextKey::STR_COLOR_BALANCE), this);
    auto* levelsLayout = new QVBoxLayout(levels);
    levelsLayout->addWidget(new QLabel(lang(TextKey::STR_COLOR_LEVELS), levels));
    for (ParameterSlider* slider : m_axes) levelsLayout->addWidget(slider);
    auto* tones = new QGroupBox(lang(TextKey::STR_TONE_BALANCE), this);
    auto* tonesLayout = new QVBoxLayout(tones);
    for (QRadioButton* option : m_rangeOptions) tonesLayout->addWidget(option);
    tonesLayout->addWidget(m_preserveLuminosityBox);
    body()->addWidget(levels);
    body()->addWidget(tones);

    // Each lambda captures its index, so one handler serves all three sliders and all three radio
    // buttons.
    for (int axis = 0; axis < 3; ++axis)
        connect(m_axes[axis], &ParameterSlider::changed, this,
                [this, axis](int value) { takeValue(axis, value); });
    for (int range = 0; range < 3; ++range)
        connect(m_rangeOptions[range], &QRadioButton::toggled, this, [this, range](bool on) {
            // Only the button turned on acts; the one turned off also emits toggled.
            if (on) showRange(range);
        });
    connect(m_preserveLuminosityBox, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.preserveLuminosity = on;
        recompute();
    });
}

void ColorBalanceDialog::takeValue(int axis, int value) {
    // The value is stored under the range shown, then the whole settings are recomputed.
    m_settings.values[m_range][axis] = value;
    recompute();
}

void ColorBalanceDialog::showRange(int range) {
    m_range = range;
    // Every range's values are in effect whichever is shown, so showing another range
    // changes no result.
    for (int axis = 0; axis < 3; ++axis) {
        // Blocked so that setValue does not emit changed, which would write the value back through
        // takeValue and recompute.
        const QSignalBlocker quiet(m_axes[axis]);
        m_axes[axis]->setValue(m_settings.values[range][axis]);
    }
}

void ColorBalanceDialog::accept() {
    // Handed over before closing, so OK delivers the result even when Preview was off.
    handOver();
    ToolDialog::accept();
}

PictureOperation ColorBalanceDialog::operation() const {
    return operationOf(m_settings);
}

} // namespace ornell
