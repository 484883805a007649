/*
 * Shows a spectrum picture scaled to the control and reports the opaque colour under the pointer
 * as it moves and when the left button is pressed. The picture is loaded once, in the constructor.
 * It comes from the data folder when it can be read there; otherwise it comes from the ZEP_GUI
 * resource, which is then written to the data folder. With no picture at all, the control paints
 * the window colour and emits nothing.
 */
#include "collagewindows/ColorPickerImage.h"

#include "collage/PictureFiles.h"
#include "collagewindows/FolderWriting.h"
#include "common/Log.h"
#include "raster/ImageIO.h"
#include "raster/Resources.h"
#include "rasterqt/BitmapImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <filesystem>

namespace ornell {

namespace {

constexpr const char* kSpectrumName = "GUI/ColorPicker.png";

// The spectrum from the data folder; when it cannot be read there, the program's own copy,
// which is also written there for next time.
Bitmap32 LoadSpectrum(const std::string& dataFolder) {
    const std::string path = dataFolder + kSpectrumName;
    // A file that exists but cannot be read falls through to the resource copy.
    if (IsExistingFile(path))
        if (auto picture = LoadPicture(path)) return std::move(*picture);
    Bytes png;
    if (!ExtractResourceFile("ZEP_GUI", "bin", kSpectrumName, png)) {
        LogLine("colour picker: no built-in spectrum");
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    const FolderWrite written = WriteInsideFolder(dataFolder, kSpectrumName, png);
    // A failed write is only logged; the resource's picture is still used.
    if (written == FolderWrite::Refused || written == FolderWrite::Failed)
        LogLine("colour picker: cannot write " + path);
    // A resource that does not decode gives an empty bitmap, and so a null image.
    return DecodePNG(png).value_or(Bitmap32());
}

} // namespace

ColorPickerImage::ColorPickerImage(const std::string& dataFolder, QWidget* parent)
    : QWidget(parent)
    , m_spectrum(ToQImage(LoadSpectrum(dataFolder))) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // The control's size is fixed at the picture's size; without a picture it keeps 184 × 88.
    setFixedSize(sizeHint());
    setAccessibleName("Colour spectrum");
}

QSize ColorPickerImage::sizeHint() const {
    return m_spectrum.isNull() ? QSize(184, 88) : m_spectrum.size();
}

Color32 ColorPickerImage::colorAt(const QPoint& point) const {
    if (m_spectrum.isNull() || !rect().contains(point)) return 0;
    // Control coordinates are scaled to picture coordinates in 64 bits. Because a point inside the
    // rect is below the width, x stays below the picture width; x 92 on a 184-wide control and a
    // 184-wide picture is pixel 92.
    const int x = static_cast<int>(static_cast<qint64>(point.x()) * m_spectrum.width() / width());
    const int y = static_cast<int>(static_cast<qint64>(point.y()) * m_spectrum.height() / height());
    // Alpha is forced to FF, so the reported colour is opaque.
    return m_spectrum.pixel(x, y) | 0xFF000000u;
}

void ColorPickerImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_spectrum.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(rect(), m_spectrum);
}

void ColorPickerImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!m_spectrum.isNull() && rect().contains(point)) emit hovered(colorAt(point));
}

void ColorPickerImage::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !m_spectrum.isNull() && rect().contains(point))
        emit picked(colorAt(point));
}

} // namespace ornell
