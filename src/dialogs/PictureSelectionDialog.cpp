/*
 * Fills the selection dialog's two hooks: a size test against kSmallestSide, and a crop of the
 * start picture to the selection tool's selection.
 */
#include "dialogs/PictureSelectionDialog.h"

#include "dialogs/SelectionTool.h"

namespace ornell {

PictureSelectionDialog::PictureSelectionDialog(QWidget* parent)
    : SelectionDialog(TextKey::STR_PIC_SELECTION, 1, parent) {}

bool PictureSelectionDialog::allowsSelection() const {
    // Both sides must be at least 17, so a 16 × 1000 picture takes no selection.
    return startPicture().Width() >= kSmallestSide && startPicture().Height() >= kSmallestSide;
}

void PictureSelectionDialog::applySelection(Bitmap32& start) {
    // Without a selection tool the start picture stays unchanged.
    if (SelectionTool* tool = selectionTool()) tool->selection().cropTo(start);
}

} // namespace ornell
