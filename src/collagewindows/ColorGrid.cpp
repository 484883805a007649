/*
 * Supplies the picker grid with its 40 palette colours. The grid asks count for the number of
 * cells, drawItem to fill a cell with its colour, and itemHint for the cell's tool tip, which is
 * empty for an unnamed colour.
 */
#include "collagewindows/ColorGrid.h"

#include "rasterqt/BitmapImage.h"

#include <QPainter>
#include <array>

namespace ornell {

namespace {

// One palette cell: its colour and its tool tip name, which is empty for most cells.
struct ColorItem {
    Color32 color;
    const char* name;
};

// In grid order, row by row.
constexpr std::array<ColorItem, 40> kPalette{{
    {0xFF000000, "Black"},   {0xFF983200, ""},     {0xFF323200, ""},       {0xFF003200, ""},
    {0xFF003265, ""},        {0xFF00007F, ""},     {0xFF323298, ""},       {0xFF323232, ""},
    {0xFF7F0000, ""},        {0xFFFF6500, ""},     {0xFF7F7F00, ""},       {0xFF007F00, ""},
    {0xFF007F7F, ""},        {0xFF0000FF, "Blue"}, {0xFF656598, ""},       {0xFF7F7F7F, ""},
    {0xFFFF0000, "Red"},     {0xFFFF9600, ""},     {0xFF98CC00, ""},       {0xFF329665, ""},
    {0xFF32CCCC, ""},        {0xFF3265FF, ""},     {0xFF7F007F, ""},       {0xFF989898, ""},
    {0xFFFF00FF, "Fuchsia"}, {0xFFFFCC00, ""},     {0xFFFFFF00, "Yellow"}, {0xFF00FF00, "Lime"},
    {0xFF00FFFF, "Aqua"},    {0xFF00CCFF, ""},     {0xFF983265, ""},       {0xFFBFBFBF, ""},
    {0xFFFF98CC, ""},        {0xFFFFCC98, ""},     {0xFFFFFF98, ""},       {0xFFCCFFCC, ""},
    {0xFFCCFFFF, ""},        {0xFF98CCFF, ""},     {0xFFCC98FF, ""},       {0xFFFFFFFF, "White"},
}};

// Eight 26-pixel columns.
constexpr int kPreferredWidth = 208;

} // namespace

ColorGrid::ColorGrid(QWidget* parent)
    : PickerGrid(kCell, kGap, kPreferredWidth, parent) {
    setAccessibleName("Colours");
}

int ColorGrid::count() const {
    return static_cast<int>(kPalette.size());
}

Color32 ColorGrid::colorAt(int index) const {
    // An out-of-range index, including -1 for no choice, gives 0. Every palette entry has alpha
    // FF, so 0 never matches a palette colour.
    return index >= 0 && index < count() ? kPalette[static_cast<std::size_t>(index)].color : 0;
}

Color32 ColorGrid::chosenColor() const {
    return colorAt(chosen());
}

void ColorGrid::drawItem(QPainter& painter, int index, const QRect& cell) const {
    painter.fillRect(cell, ToQColor(colorAt(index)));
}

QString ColorGrid::itemHint(int index) const {
    return QString::fromLatin1(kPalette[static_cast<std::size_t>(index)].name);
}

} // namespace ornell
