/*
 * Builds the motion blur dialog, with a number box each for the angle and the radius in a grid
 * row, between a caption and a unit. Every value change and every show the program asks for calls
 * recompute. operation() reads both boxes into fresh settings each time, so the boxes are the
 * dialog's only state.
 */
#include "dialogs/MotionBlurDialog.h"

#include "dialogs/ClampingSpinBox.h"
#include "dialogs/MotionBlurSettings.h"
#include "dialogs/Named.h"
#include "dialogs/SettingsOperation.h"
#include "shell/Lang.h"

#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>
#include <tuple>

namespace ornell {
namespace {

// The range is set before the value so that a start outside the spin box's default range is kept
// rather than clamped.
QSpinBox* numberBox(const char* role, int minimum, int maximum, int start, QWidget* parent) {
    auto* box = named(role, new ClampingSpinBox(parent));
    box->setRange(minimum, maximum);
    box->setValue(start);
    box->setMinimumWidth(70);
    return box;
}

} // namespace

MotionBlurDialog::MotionBlurDialog(QWidget* parent)
    : ToolDialog(TextKey::BTN_MOTION_BLUR, PreviewBox::Shown, parent)
    , m_angleBox(numberBox("angleBox", MotionBlurSettings::kMinAngle, MotionBlurSettings::kMaxAngle,
                           MotionBlurSettings::kStartAngle, this))
    , m_radiusBox(numberBox("radiusBox", MotionBlurSettings::kMinRadius,
                            MotionBlurSettings::kMaxRadius, MotionBlurSettings::kStartRadius,
                            this)) {
    auto* grid = new QGridLayout;
    int row = 0;
    // One grid row per box. Each caption is the buddy of its box, so the caption's shortcut moves
    // the focus to that box.
    for (auto [box, caption, unit] :
         {std::tuple{m_angleBox, TextKey::STR_ANGLE, TextKey::STR_DEGREE},
          std::tuple{m_radiusBox, TextKey::STR_RADIUS, TextKey::STR_PIXELS}}) {
        auto* label = new QLabel(lang(caption), this);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(new QLabel(lang(unit), this), row, 2);
        // The connection comes after numberBox has set the start value, so building the dialog
        // does not trigger a recompute.
        connect(box, &QSpinBox::valueChanged, this, &MotionBlurDialog::recompute);
        ++row;
    }
    body()->addLayout(grid);
}

PictureOperation MotionBlurDialog::operation() const {
    return operationOf(MotionBlurSettings{m_angleBox->value(), m_radiusBox->value()});
}

void MotionBlurDialog::showEvent(QShowEvent* event) {
    // The base class handles the show first.
    ToolDialog::showEvent(event);
    // A window restored by the system is shown again without being opened again.
    if (!event->spontaneous()) recompute();
}

} // namespace ornell
