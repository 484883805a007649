/*
 * Builds the labelled property controls, reports user edits through one signal per property, and
 * loads an object's values in showObject. Every handler goes through report, which checks
 * m_updating, so values set by showObject are never emitted. showObject also decides which
 * controls are enabled from the object's type and whether it is an overlay.
 */
#include "editor/ObjectPropertyBar.h"

#include "dialogs/ColourButton.h"
#include "dialogs/DashStyleBox.h"
#include "scene/ImageObject.h"
#include "scene/ShapeObject.h"
#include "scene/TextObject.h"
#include "shell/Lang.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <cmath>

namespace ornell {

ObjectPropertyBar::ObjectPropertyBar(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Thickness runs from 1 to 20, opacity from 1 to 10 tenths and rotation from 0 to 360 degrees;
    // the last argument is the fixed width in pixels.
    m_thickness = slider(1, 20, 90);
    m_strokeColour = new ColourButton(0xFF000000, lang(TextKey::STR_STROKE_COLOR), this);
    m_fillColour = new ColourButton(0xFFE0E0E0, lang(TextKey::STR_FILL_COLOR), this);
    m_dash = new DashStyleBox({DashStyle::Solid, DashStyle::Dash, DashStyle::Dot,
                               DashStyle::DashDot, DashStyle::DashDotDot},
                              this);
    m_opacity = slider(1, 10, 80);
    m_rotation = slider(0, 360, 120);
    addLabelled(new QLabel(lang(TextKey::STR_STROKE_THICKNESS), this), m_thickness);
    addLabelled(new QLabel(lang(TextKey::STR_STROKE_COLOR), this), m_strokeColour);
    addLabelled(new QLabel(lang(TextKey::STR_FILL_COLOR), this), m_fillColour);
    addLabelled(new QLabel(lang(TextKey::STR_STROKE_DASH), this), m_dash);
    addLabelled(new QLabel(lang(TextKey::STR_OPACITY), this), m_opacity);
    addLabelled(new QLabel(lang(TextKey::BTN_ROTATE), this), m_rotation);
    layout->addStretch();

    connect(m_thickness, &QSlider::valueChanged, this,
            [this](int value) { report(&ObjectPropertyBar::thicknessChanged, value); });
    connect(m_strokeColour, &ColourButton::colourChanged, this, [this](Color32 colour) {
        report(&ObjectPropertyBar::strokeColourChanged, QColor::fromRgba(colour));
    });
    connect(m_fillColour, &ColourButton::colourChanged, this, [this](Color32 colour) {
        report(&ObjectPropertyBar::fillColourChanged, QColor::fromRgba(colour));
    });
    connect(m_dash, &DashStyleBox::dashChosen, this, [this](DashStyle dash) {
        report(&ObjectPropertyBar::dashChanged, static_cast<int>(dash));
    });
    connect(m_opacity, &QSlider::valueChanged, this,
            [this](int value) { report(&ObjectPropertyBar::opacityChanged, value); });
    connect(m_rotation, &QSlider::valueChanged, this,
            [this](int value) { report(&ObjectPropertyBar::rotationChanged, value); });
}

QSlider* ObjectPropertyBar::slider(int minimum, int maximum, int width) {
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(minimum, maximum);
    slider->setFixedWidth(width);
    return slider;
}

void ObjectPropertyBar::addLabelled(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    // The accessible name is copied from the label's text as it is now; a later change of the
    // label's text does not follow it.
    control->setAccessibleName(label->text());
    layout()->addWidget(label);
    layout()->addWidget(control);
}

template <class Value>
void ObjectPropertyBar::report(void (ObjectPropertyBar::*signal)(Value), Value value) {
    // The signal is a pointer to one of the bar's signal members, so emitting through
    // this->*signal lets all six handlers share the one m_updating check.
    if (!m_updating) emit(this->*signal)(value);
}

void ObjectPropertyBar::showObject(const SceneObject* object, bool overlay) {
    m_updating = true;
    setEnabled(true);
    const auto* shape = dynamic_cast<const ShapeObject*>(object);
    const auto* image = dynamic_cast<const ImageObject*>(object);
    const bool text = dynamic_cast<const TextObject*>(object) != nullptr;
    // For an object that is not a shape, the thickness, colour and dash controls keep whatever
    // they showed before and are only disabled below.
    if (shape) {
        m_thickness->setValue(static_cast<int>(std::lround(shape->outlineThickness())));
        m_strokeColour->setColour(shape->outlineColor().rgba());
        m_fillColour->setColour(shape->fillColor().rgba());
        m_dash->setDash(shape->dash());
    }
    if (object) {
        // Opacity is held as a fraction and shown in tenths: 0.75 gives lround(7.5) = 8. QSlider
        // clamps a result below 1 up to 1.
        m_opacity->setValue(static_cast<int>(std::lround(object->opacity() * 10)));
        m_rotation->setValue(static_cast<int>(std::lround(object->rotation())));
    }
    // The outline of text is not offered: its glyphs are drawn by the fill.
    const bool outline = shape && !text;
    m_thickness->setEnabled(outline);
    m_strokeColour->setEnabled(outline);
    m_dash->setEnabled(outline);
    // Fill stays enabled for any shape, text included, since the glyphs of text are drawn by the
    // fill.
    m_fillColour->setEnabled(shape != nullptr);
    // The picture object is never turned, and its opacity is not saved, so neither is
    // offered for it.
    m_opacity->setEnabled(overlay);
    m_rotation->setEnabled(overlay);
    // The whole bar ends up disabled unless an overlay shape or image is shown, whatever the
    // per-control flags above say.
    setEnabled(overlay && (shape || image));
    m_updating = false;
}

} // namespace ornell
