/*
 * Builds the single-amount tool dialog: a slider from 0 to maximum, starting at 0, whose changes
 * call recompute. A show that the program itself causes also calls recompute.
 */
#include "dialogs/AmountDialog.h"

#include "dialogs/ParameterSlider.h"
#include "shell/Lang.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace ornell {

AmountDialog::AmountDialog(TextKey title, int maximum, QWidget* parent)
    : ToolDialog(title, PreviewBox::Shown, parent)
    , m_amount(new ParameterSlider(lang(TextKey::STR_VALUE), 0, maximum, 0, false, this)) {
    m_amount->setRole(QStringLiteral("amount"));
    m_amount->setBox(ParameterSlider::Box::ReadOnly);
    body()->addWidget(m_amount);
    connect(m_amount, &ParameterSlider::changed, this, &AmountDialog::recompute);
}

// Read from the slider on each call, so operation() always sees the current value.
int AmountDialog::amount() const {
    return m_amount->value();
}

void AmountDialog::showEvent(QShowEvent* event) {
    // The base class handles the event before any recompute.
    ToolDialog::showEvent(event);
    // A window restored by the system is shown again without being opened again.
    if (!event->spontaneous()) recompute();
}

} // namespace ornell
