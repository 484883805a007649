/*
 * Lays out the caption, box and slider, and keeps the box and the slider in step. The slider holds
 * the value: showValue derives the box text from it. Typed text goes through takeTypedText into
 * the slider, whose valueChanged rewrites the box and emits changed. m_typing and m_plain decide
 * how showValue formats the number.
 */
#include "dialogs/ParameterSlider.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>

namespace ornell {

ParameterSlider::ParameterSlider(const QString& caption, int minimum, int maximum, int start,
                                 bool tracking, QWidget* parent)
    : QWidget(parent)
    , m_caption(new QLabel(caption, this))
    , m_box(new QLineEdit(this))
    , m_slider(new QSlider(Qt::Horizontal, this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption, 0, 0);
    layout->addWidget(m_box, 0, 1, Qt::AlignRight);
    layout->addWidget(m_slider, 1, 0, 1, 2);
    m_box->setFixedWidth(56);
    m_box->setAlignment(Qt::AlignRight);
    m_slider->setRange(minimum, maximum);
    m_slider->setValue(start);
    m_slider->setTracking(tracking);
    // A twentieth of the range, at least 1: -100..100 gives 10, and 0..10 gives 1.
    m_slider->setPageStep(std::max(1, (maximum - minimum) / 20));
    m_caption->setBuddy(m_slider);
    // The keyboard meets the slider first; the box is for typing an exact number.
    setTabOrder(m_slider, m_box);
    m_box->setAccessibleName(caption);
    showValue(start);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        showValue(value);
        emit changed(value);
    });
    // While dragging without tracking, the box still follows the thumb.
    connect(m_slider, &QSlider::sliderMoved, this, &ParameterSlider::showValue);
    // sliderPosition is where the thumb was let go, which without tracking can still differ from
    // value().
    connect(m_slider, &QSlider::sliderReleased, this,
            [this] { emit released(m_slider->sliderPosition()); });
    connect(m_box, &QLineEdit::textEdited, this, &ParameterSlider::takeTypedText);
}

int ParameterSlider::value() const {
    return m_slider->value();
}

void ParameterSlider::setValue(int value) {
    m_slider->setValue(value);
}

void ParameterSlider::setCaption(const QString& caption) {
    m_caption->setText(caption);
    m_box->setAccessibleName(caption);
}

void ParameterSlider::setRole(const QString& role) {
    setObjectName(role);
    m_slider->setObjectName(role + QLatin1String("Slider"));
    m_box->setObjectName(role + QLatin1String("Box"));
}

void ParameterSlider::setBox(Box box) {
    // Hidden is read-only as well. Any box that is not editable shows the plain number, and the
    // box is rewritten at once.
    m_box->setReadOnly(box != Box::Editable);
    m_box->setVisible(box != Box::Hidden);
    m_plain = box != Box::Editable;
    showValue(value());
}

void ParameterSlider::setRightEnd(const QString& rightEnd) {
    // Relies on the constructor's grid layout. The slider moves up between the caption and the
    // right-end label, and the second row is left empty. m_plain stays as it was, so the "+" sign
    // still shows.
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->removeWidget(m_slider);
    grid->removeWidget(m_box);
    grid->addWidget(m_slider, 0, 1);
    grid->addWidget(new QLabel(rightEnd, this), 0, 2);
    grid->addWidget(m_box, 0, 3);
    grid->setColumnStretch(1, 1);
    m_box->setReadOnly(true);
    const QString name = QStringLiteral("%1 – %2").arg(m_caption->text(), rightEnd);
    m_slider->setAccessibleName(name);
    m_box->setAccessibleName(name);
}

void ParameterSlider::showValue(int value) {
    // For example, 35 shows as "+35", while 0 and -35 show as they are. While the user types, or
    // in a plain box, the number has no sign.
    m_box->setText(!m_typing && !m_plain && value > 0 ? QStringLiteral("+%1").arg(value)
                                                      : QString::number(value));
}

void ParameterSlider::takeTypedText(const QString& text) {
    // m_typing stays set through the slider's valueChanged, so the echoed text stays plain and
    // does not gain a "+" under the cursor. For example, with a range of -100..100, typing "250"
    // moves the slider to 100 and the box shows "100".
    m_typing = true;
    bool isNumber = false;
    const int typed = text.trimmed().toInt(&isNumber);
    if (isNumber) {
        const int value = std::clamp(typed, m_slider->minimum(), m_slider->maximum());
        // An unchanged value makes the slider emit nothing, so the text is tidied here, for
        // example "+5" becomes "5".
        if (value == m_slider->value())
            showValue(value);
        else
            m_slider->setValue(value);
    } else {
        // Text that is not a number, such as "abc", is replaced by the current value.
        showValue(m_slider->value());
    }
    m_typing = false;
}

} // namespace ornell
