#pragma once

#include "collagewindows/PickerGrid.h"
#include "raster/Color32.h"

namespace ornell {

// The 40-colour palette of the collage settings windows: 18-pixel swatches with 8-pixel
// gaps (eight columns in a 208-pixel control). The colour's name, where it has one, is the
// swatch's tool tip.
class ColorGrid : public PickerGrid {
    Q_OBJECT

public:
    static constexpr int kCell = 18;
    static constexpr int kGap = 8;

    explicit ColorGrid(QWidget* parent = nullptr);

    int count() const override;
    Color32 colorAt(int index) const; // 0 for an invalid index
    Color32 chosenColor() const;      // 0 without a choice

protected:
    void drawItem(QPainter& painter, int index, const QRect& cell) const override;
    QString itemHint(int index) const override;
};

} // namespace ornell
