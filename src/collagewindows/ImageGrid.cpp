/*
 * Holds picture files and their thumbnails for the PickerGrid base, which asks for count, drawItem
 * and itemHint. addFile decodes and shrinks each picture once when it is added, stores it with the
 * file name, and calls itemsChanged. addFolder feeds every regular file of a folder through
 * addFile in name order.
 */
#include "collagewindows/ImageGrid.h"

#include "collage/PictureFiles.h"
#include "rasterqt/BitmapImage.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace ornell {

namespace {

// Five 44-pixel columns.
constexpr int kPreferredWidth = 220;

// The picture fitted into a square of `side` pixels, its aspect kept.
QImage Thumbnail(const Bitmap32& picture, int side) {
    if (picture.Empty()) return {};
    // The longer side sets the scale. For example, an 800 x 600 picture fitted to 38 pixels scales
    // by 0.0475, giving 38 x 29.
    const double scale = static_cast<double>(side) / std::max(picture.Width(), picture.Height());
    const int width = std::max(1, static_cast<int>(std::lround(picture.Width() * scale)));
    // The height is kept at one pixel or more so that very thin pictures still have a thumbnail.
    const int height = std::max(1, static_cast<int>(std::lround(picture.Height() * scale)));
    return ToPremultipliedImage(StretchSmooth(picture, width, height));
}

} // namespace

ImageGrid::ImageGrid(QWidget* parent)
    : PickerGrid(kCell, kGap, kPreferredWidth, parent) {}

bool ImageGrid::addFile(const std::string& fileName) {
    if (!IsExistingFile(fileName) || !IsSupportedPictureFile(fileName)) return false;
    const std::optional<Bitmap32> picture = ReadCollagePicture(fileName);
    // A thumbnail of kCell - 2 leaves a one-pixel border inside the cell. A picture that does not
    // decode is still listed, with a null image.
    m_items.push_back({fileName, picture ? Thumbnail(*picture, kCell - 2) : QImage()});
    itemsChanged();
    return true;
}

void ImageGrid::addFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overload, an unreadable folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().string());
    // Sorting gives a fixed order, because directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) addFile(name);
}

const std::string& ImageGrid::fileName(int index) const {
    return m_items.at(static_cast<std::size_t>(index)).fileName;
}

void ImageGrid::drawItem(QPainter& painter, int index, const QRect& cell) const {
    const QImage& thumbnail = m_items[static_cast<std::size_t>(index)].thumbnail;
    if (thumbnail.isNull()) return;
    QRect place(QPoint(), thumbnail.size());
    // The thumbnail is centred in the cell, so pictures narrower or shorter than the cell get even
    // space around them.
    place.moveCenter(cell.center());
    painter.drawImage(place, thumbnail);
}

QString ImageGrid::itemHint(int index) const {
    return QFileInfo(QString::fromStdString(fileName(index))).fileName();
}

} // namespace ornell
