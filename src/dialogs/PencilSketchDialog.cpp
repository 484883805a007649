#include "dialogs/PencilSketchDialog.h"

#include "dialogs/ParameterSlider.h"
#include "dialogs/SettingsOperation.h"
#include "shell/Lang.h"

#include <QVBoxLayout>

namespace ornell {

PencilSketchDialog::PencilSketchDialog(QWidget* parent)
    : ToolDialog(TextKey::BTN_PENCIL_TOOL, PreviewBox::None, parent) {
    auto* radius =
        new ParameterSlider(lang(TextKey::STR_RADIUS), PencilSketchSettings::kMinRadius,
                            PencilSketchSettings::kMaxRadius, m_settings.radius, false, this);
    radius->setRole(QStringLiteral("radius"));
    radius->setBox(ParameterSlider::Box::ReadOnly);
    body()->addWidget(radius);
    // Letting go of the thumb where it was still draws the sketch at that radius.
    connect(radius, &ParameterSlider::released, this, &PencilSketchDialog::sketch);
    connect(radius, &ParameterSlider::changed, this, &PencilSketchDialog::sketch);
}

PictureOperation PencilSketchDialog::operation() const {
    return operationOf(m_settings);
}

void PencilSketchDialog::sketch(int radius) {
    // A release that moved the slider also reports the new value; one drawing is enough.
    if (m_sketched && radius == m_settings.radius) return;
    m_settings.radius = radius;
    m_sketched = true;
    handOver();
}

} // namespace ornell
