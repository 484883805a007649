#pragma once

#include "dialogs/AmountDialog.h"

namespace ornell {

// Blurs the picture by averaging, for each pixel, the four pixels an amount away diagonally.
class SplitBlurDialog : public AmountDialog {
    Q_OBJECT

public:
    explicit SplitBlurDialog(QWidget* parent = nullptr);

protected:
    PictureOperation operation() const override;
};

} // namespace ornell
