/*
 * Puts the split blur on the amount dialog, with its slider capped at the settings' maximum, and
 * turns the amount into the tool's operation.
 */
#include "dialogs/SplitBlurDialog.h"

#include "dialogs/SettingsOperation.h"
#include "dialogs/SplitBlurSettings.h"

namespace ornell {

SplitBlurDialog::SplitBlurDialog(QWidget* parent)
    : AmountDialog(TextKey::BTN_SPLIT_BLUR, SplitBlurSettings::kMaxAmount, parent) {}

PictureOperation SplitBlurDialog::operation() const {
    return operationOf(SplitBlurSettings{amount()});
}

} // namespace ornell
