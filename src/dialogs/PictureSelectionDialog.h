#pragma once

#include "dialogs/SelectionDialog.h"

namespace ornell {

// Cuts the picture down to a selection: Apply (and OK) keeps the selection's bounding box,
// transparent outside the selection. Pictures of 16 pixels or less either way take no
// selection.
class PictureSelectionDialog : public SelectionDialog {
    Q_OBJECT

public:
    explicit PictureSelectionDialog(QWidget* parent = nullptr);

    static constexpr int kSmallestSide = 17;

protected:
    bool allowsSelection() const override;
    void applySelection(Bitmap32& start) override;
};

} // namespace ornell
