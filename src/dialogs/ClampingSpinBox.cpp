/*
 * Rewrites a typed whole number outside the range to the nearest bound, moves the cursor after it
 * and accepts it; text that is not a number goes to QSpinBox's own check.
 */
#include "dialogs/ClampingSpinBox.h"

#include <algorithm>

namespace ornell {

QValidator::State ClampingSpinBox::validate(QString& text, int& position) const {
    bool isNumber = false;
    const int typed = text.trimmed().toInt(&isNumber);
    if (!isNumber) return QSpinBox::validate(text, position);
    const int limited = std::clamp(typed, minimum(), maximum());
    if (limited != typed) {
        text = QString::number(limited);
        position = static_cast<int>(text.size());
    }
    return QValidator::Acceptable;
}

} // namespace ornell
