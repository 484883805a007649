/*
 * Wraps the static QMessageBox dialogs. Each maps the buttons to a bool or an UnsavedChoice and
 * takes its caption from the text table, except inform.
 */
#include "shell/MessageBoxes.h"

#include "shell/Lang.h"

#include <QMessageBox>

namespace ornell {

bool ask(QWidget* owner, const QString& text) {
    // OK is the default button, so Enter answers true; any other result gives false.
    return QMessageBox::question(owner, lang(TextKey::STR_QUERY), text,
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

UnsavedChoice askToSave(QWidget* owner, const QString& text) {
    switch (QMessageBox::question(owner, lang(TextKey::STR_QUERY), text,
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                  QMessageBox::Save)) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    // Anything other than Save or Discard ends here.
    default:
        return UnsavedChoice::Cancel;
    }
}

void warn(const QString& text) {
    QMessageBox::warning(nullptr, lang(TextKey::STR_WARN), text, QMessageBox::Ok);
}

void inform(QWidget* owner, const QString& text) {
    // The caption is fixed English, not taken from the text table.
    QMessageBox::information(owner, QStringLiteral("Information"), text, QMessageBox::Ok);
}

} // namespace ornell
