#include "shell/MessageBoxes.h"

#include "shell/Lang.h"

#include <QMessageBox>

namespace ornell {

bool Ask(QWidget* owner, const QString& text) {
    return QMessageBox::question(owner, Lang(TextKey::STR_QUERY), text,
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void Warn(const QString& text) {
    QMessageBox::warning(nullptr, Lang(TextKey::STR_WARN), text, QMessageBox::Ok);
}

void Inform(QWidget* owner, const QString& text) {
    QMessageBox::information(owner, QStringLiteral("Information"), text, QMessageBox::Ok);
}

} // namespace ornell
