#pragma once

#include "dialogs/AmountDialog.h"

namespace ornell {

// Smooths the picture by a number of passes of averaging each pixel's four neighbours.
class AntialiasDialog : public AmountDialog {
    Q_OBJECT

public:
    explicit AntialiasDialog(QWidget* parent = nullptr);

protected:
    PictureOperation operation() const override;
};

} // namespace ornell
