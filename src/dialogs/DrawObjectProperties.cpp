/*
 * Shows the hint label beside a row of controls. Every edit the user makes in a control is sent on
 * as a signal with a Qt type: a QColor, a pen style or an int. showObject loads an object into the
 * controls with their signals blocked, so loading is not echoed back as edits, and disables the
 * row when there is no object.
 */
#include "dialogs/DrawObjectProperties.h"

#include "dialogs/ColourButton.h"
#include "dialogs/DashStyleBox.h"
#include "dialogs/Named.h"
#include "shell/Lang.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

namespace ornell {
namespace {

// Gives the order of the entries in the dash box, and is the table dashOfPen searches.
const std::vector<DashStyle> kDashOrder = {DashStyle::Solid, DashStyle::Dash, DashStyle::Dot,
                                           DashStyle::DashDot, DashStyle::DashDotDot};

// A pen style matching no entry, such as Qt::NoPen or a custom dash, is shown as solid.
DashStyle dashOfPen(Qt::PenStyle pen) {
    for (DashStyle dash : kDashOrder)
        if (dashPenStyle(dash) == pen) return dash;
    return DashStyle::Solid;
}

// The caption serves as both tooltip and accessible name, since the box itself has no visible
// label text.
QSpinBox* spinBox(const char* role, TextKey caption, int low, int high, QWidget* parent) {
    auto* box = named(role, new QSpinBox(parent));
    box->setRange(low, high);
    box->setToolTip(lang(caption));
    box->setAccessibleName(lang(caption));
    return box;
}

} // namespace

// Both colour buttons start at 0xFF000000. Thickness ranges from 0 to 100 and the angle from −180
// to 180 degrees, so values outside these ranges are clamped when shown.
DrawObjectProperties::DrawObjectProperties(QWidget* parent)
    : QWidget(parent)
    , m_hint(named("hintLabel", new QLabel(lang(TextKey::STR_ADDOBJ_HINT), this)))
    , m_controls(new QWidget(this))
    , m_stroke(named("strokeColourButton",
                     new ColourButton(0xFF000000, lang(TextKey::STR_STROKE_COLOR), m_controls)))
    , m_fill(named("fillColourButton",
                   new ColourButton(0xFF000000, lang(TextKey::STR_FILL_COLOR), m_controls)))
    , m_width(spinBox("widthBox", TextKey::STR_STROKE_THICKNESS, 0, 100, m_controls))
    , m_dash(named("dashBox", new DashStyleBox(kDashOrder, m_controls)))
    , m_angle(spinBox("angleBox", TextKey::STR_ANGLE, -180, 180, m_controls)) {
    m_hint->setWordWrap(true);
    m_dash->setAccessibleName(lang(TextKey::STR_STROKE_DASH));
    auto* controls = new QHBoxLayout(m_controls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(m_stroke);
    controls->addWidget(m_fill);
    controls->addWidget(new QLabel(lang(TextKey::STR_STROKE_THICKNESS), m_controls));
    controls->addWidget(m_width);
    controls->addWidget(m_dash);
    controls->addWidget(new QLabel(lang(TextKey::STR_ANGLE), m_controls));
    controls->addWidget(m_angle);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The hint takes the spare width, and the controls keep their natural size on the right.
    layout->addWidget(m_hint, 1);
    layout->addWidget(m_controls);

    connect(m_stroke, &ColourButton::colourChanged, this,
            [this](Color32 colour) { emit strokeChanged(QColor::fromRgba(colour)); });
    connect(m_fill, &ColourButton::colourChanged, this,
            [this](Color32 colour) { emit fillChanged(QColor::fromRgba(colour)); });
    connect(m_width, &QSpinBox::valueChanged, this, &DrawObjectProperties::widthChanged);
    connect(m_dash, &DashStyleBox::dashChosen, this,
            [this](DashStyle dash) { emit dashChanged(dashPenStyle(dash)); });
    connect(m_angle, &QSpinBox::valueChanged, this, &DrawObjectProperties::angleChanged);
    // Starts with the controls disabled until an object is shown.
    showObject(nullptr);
}

void DrawObjectProperties::showObject(const DrawObject* object) {
    // With no object the controls keep their last values but are disabled.
    m_controls->setEnabled(object != nullptr);
    if (!object) return;
    const QSignalBlocker blockStroke(m_stroke), blockFill(m_fill), blockWidth(m_width),
        blockDash(m_dash), blockAngle(m_angle);
    m_stroke->setColour(object->stroke.rgba());
    m_fill->setColour(object->fill.rgba());
    // Fill is offered only for kinds that paintDrawObject fills: closed kinds and the wide Bézier.
    m_fill->setEnabled(isClosedKind(object->kind) || object->kind == DrawObjectKind::WideBezier);
    // The width is rounded to the spin box's whole steps, half away from zero: 2.5 shows as 3.
    m_width->setValue(static_cast<int>(std::lround(object->width)));
    m_dash->setDash(dashOfPen(object->dash));
    m_angle->setEnabled(isBoxKind(object->kind));
    // The angle is brought into the box's range by the remainder: 350 shows as −10 and 190 as
    // −170.
    m_angle->setValue(static_cast<int>(std::lround(std::remainder(object->angle, 360.0))));
}

} // namespace ornell
