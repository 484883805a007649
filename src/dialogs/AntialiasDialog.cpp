/*
 * Antialias tool: the amount, up to kMaxPasses, becomes the number of smoothing passes in its
 * operation.
 */
#include "dialogs/AntialiasDialog.h"

#include "dialogs/AntialiasSettings.h"
#include "dialogs/SettingsOperation.h"

namespace ornell {

AntialiasDialog::AntialiasDialog(QWidget* parent)
    : AmountDialog(TextKey::BTN_ANTI_ALIAS, AntialiasSettings::kMaxPasses, parent) {}

PictureOperation AntialiasDialog::operation() const {
    return operationOf(AntialiasSettings{amount()});
}

} // namespace ornell
