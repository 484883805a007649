#pragma once

#include <QString>

class QWidget;

namespace ornell {

// The three message boxes of the program. Each is modal and waits for the user.

// A question with OK and Cancel, captioned with the STR_QUERY text; true for OK.
bool ask(QWidget* owner, const QString& text);
// A warning with OK, captioned with the STR_WARN text, owned by no window.
void warn(const QString& text);
// A notice with OK, captioned "Information".
void inform(QWidget* owner, const QString& text);

} // namespace ornell
