#pragma once

#include <QString>

class QWidget;

namespace ornell {

// The message boxes of the program. Each is modal and waits for the user.

// A question with OK and Cancel, captioned with the STR_QUERY text; true for OK.
bool ask(QWidget* owner, const QString& text);
// What to do with changes that are in no file before they would be lost.
enum class UnsavedChoice { Save, Discard, Cancel };
// A question with Save, Discard and Cancel, captioned with the STR_QUERY text; closing the
// box is Cancel.
UnsavedChoice askToSave(QWidget* owner, const QString& text);
// A warning with OK, captioned with the STR_WARN text, owned by no window.
void warn(const QString& text);
// A notice with OK, captioned "Information".
void inform(QWidget* owner, const QString& text);

} // namespace ornell
