/*
 * Two helpers for a fill swatch: askForFillPicture runs the open-file dialog and reads the chosen
 * file, and showSwatch draws a picture into a label.
 */
#include "dialogs/PictureFileDialog.h"

#include "common/Log.h"
#include "raster/ImageIO.h"
#include "rasterqt/BitmapImage.h"
#include "shell/Lang.h"

#include <QFileDialog>
#include <QLabel>
#include <QPixmap>

namespace ornell {

std::optional<Bitmap32> askForFillPicture(QWidget* owner) {
    const QString path = QFileDialog::getOpenFileName(owner, QString(), QString(),
                                                      lang(TextKey::STR_FILL_PICTURE_FILTER));
    // An empty path means the user cancelled the file dialog.
    if (path.isEmpty()) return std::nullopt;
    auto picture = LoadPicture(path.toStdString());
    // A file that can't be read and one that decodes to an empty bitmap are both logged and
    // treated as nothing.
    if (!picture || picture->Empty()) {
        LogLine("Cannot read the fill picture " + path.toStdString());
        return std::nullopt;
    }
    return picture;
}

void showSwatch(QLabel& swatch, const Bitmap32& picture) {
    // IgnoreAspectRatio fills the whole label, so a non-square picture is stretched.
    swatch.setPixmap(QPixmap::fromImage(ToPremultipliedImage(picture))
                         .scaled(swatch.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace ornell
