/*
 * Puts the caller's OK and Cancel buttons into a new button box owned by parent, under the accept
 * and reject roles.
 */
#include "dialogs/DialogButtons.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace ornell {

QDialogButtonBox* okCancelButtons(QWidget* parent, QPushButton* ok, QPushButton* cancel) {
    auto* buttons = new QDialogButtonBox(parent);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    return buttons;
}

} // namespace ornell
