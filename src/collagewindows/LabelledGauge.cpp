/*
 * A slider with a label above it, showing the value plus a fixed offset through the text's %1. It
 * emits applied the same way as the border gauge: on keyboard or wheel steps, and on release after
 * a drag. setValueQuietly moves it without emitting.
 */
#include "collagewindows/LabelledGauge.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace ornell {

LabelledGauge::LabelledGauge(const QString& text, int minimum, int maximum, int shownOffset,
                             QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_shownOffset(shownOffset)
    , m_label(new QLabel(this))
    , m_slider(new QSlider(Qt::Horizontal, this)) {
    m_slider->setRange(minimum, maximum);
    // The accessible name is the text before its first colon.
    m_slider->setAccessibleName(text.section(':', 0, 0));
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        showValue(value);
        if (!m_slider->isSliderDown()) emit applied(value);
    });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { emit applied(m_slider->value()); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_label);
    column->addWidget(m_slider);
    showValue(m_slider->value());
}

int LabelledGauge::value() const {
    return m_slider->value();
}

void LabelledGauge::setValueQuietly(int value) {
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(value);
    // The label reads the slider back, so it shows the clamped value.
    showValue(m_slider->value());
}

void LabelledGauge::showValue(int value) {
    // With a range of 0..9 and an offset of 1, the label shows 1..10.
    m_label->setText(m_text.arg(value + m_shownOffset));
}

} // namespace ornell
