#pragma once

#include "collagewindows/PickerGrid.h"

#include <QImage>
#include <string>
#include <vector>

namespace ornell {

// A grid of picture thumbnails: 40-pixel cells with 4-pixel gaps, each picture fitted into
// 38 pixels and centred. The file's name is the cell's tool tip.
class ImageGrid : public PickerGrid {
    Q_OBJECT

public:
    static constexpr int kCell = 40;
    static constexpr int kGap = 4;

    explicit ImageGrid(QWidget* parent = nullptr);

    // Appends the file when it exists and is a .bmp, .jpg, .jpeg or .png (in any case). A
    // file that does not decode is still listed, with an empty cell; choosing it gives the
    // caller nothing to read.
    bool addFile(const std::string& fileName);
    // Every such file of the folder itself (not its subfolders), sorted by name.
    void addFolder(const std::string& folder);
    int count() const override { return static_cast<int>(m_items.size()); }
    const std::string& fileName(int index) const;

protected:
    void drawItem(QPainter& painter, int index, const QRect& cell) const override;
    QString itemHint(int index) const override;

private:
    struct Item {
        std::string fileName;
        QImage thumbnail; // premultiplied, empty when the file does not decode
    };

    std::vector<Item> m_items;
};

} // namespace ornell
