/*
 * Draws one entry of the image list and turns its mouse input into signals for ImageManager. The
 * state gates input: presses, releases and double-clicks count only once a picture has arrived
 * (Loaded), and a thumbnail marked BeingRemoved ignores late pictures. A press records its point
 * and emits pressed; moves update hover over the two zones and start a drag once the pointer has
 * travelled far enough outside them; a release on a zone of a selected thumbnail emits
 * deleteClicked or replaceClicked. Both zones are recomputed from the size each time they are
 * needed.
 */
#include "collagewindows/ImageThumbnail.h"

#include "scene/Checkerboard.h"

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

namespace ornell {

namespace {

// Has to agree with the manager's caption height, which it uses to space the panels.
constexpr int kCaptionHeight = 20;
// For size 100 the delete zone spans 77..96 on both axes and the replace zone, shifted 23 to the
// left, spans 54..73 across.
constexpr int kZoneSide = 20;
constexpr int kZoneGap = 3;
const QColor kSelectionColor = QColor::fromRgba(0xFF0000FF);

// The raised look of a hovered zone; pressed, it looks sunken.
void paintZoneBox(QPainter& painter, const QRect& zone, bool pressed) {
    const QColor light = QColor::fromRgba(0x7FEFEFEF), dark = QColor::fromRgba(0x7F7F7F7F);
    // The top and left edges take the first pen and the bottom and right the second, so swapping
    // the pens on press inverts the shading.
    painter.setPen(QPen(pressed ? dark : light, 1));
    painter.drawLine(zone.topLeft(), zone.topRight());
    painter.drawLine(zone.topLeft(), zone.bottomLeft());
    painter.setPen(QPen(pressed ? light : dark, 1));
    painter.drawLine(zone.bottomLeft(), zone.bottomRight());
    painter.drawLine(zone.topRight(), zone.bottomRight());
}

} // namespace

ImageThumbnail::ImageThumbnail(ImageManager* owner, int size, const std::string& fileName,
                               QWidget* parent)
    : QWidget(parent)
    , m_fileName(fileName)
    , m_size(size) {
    // The owner is only checked; it is not stored.
    if (!owner)
        throw std::invalid_argument("[Error] TImageThumbnail.Create() -- Parameter AOwner is nil.");
    setFixedSize(size, size + kCaptionHeight);
    // Mouse tracking delivers moves without a button down, which the hover highlighting of the
    // zones needs.
    setMouseTracking(true);
    setToolTip(QFileInfo(QString::fromStdString(fileName)).fileName());
}

void ImageThumbnail::takePicture(const std::string& fileName, const QImage& picture) {
    // A result for a file this thumbnail no longer shows, or one arriving while it is being
    // removed, is dropped.
    if (fileName != m_fileName || m_state == State::BeingRemoved) return;
    m_picture = picture;
    // A failed picture clears the name, so GetFileNames yields an empty string and IndexOfFile
    // never matches it. The state stays Created, which keeps the mouse handlers inert.
    if (picture.isNull()) {
        m_fileName.clear();
        m_state = State::Created;
        setToolTip({});
    } else {
        m_state = State::Loaded;
    }
    update();
}

void ImageThumbnail::changeFile(const std::string& fileName) {
    m_fileName = fileName;
    // The old picture is dropped at once, so the square stays empty until the worker answers.
    m_picture = QImage();
    m_state = State::Created;
    setToolTip(QFileInfo(QString::fromStdString(fileName)).fileName());
    update();
}

void ImageThumbnail::setSelected(bool selected) {
    // No repaint when nothing changes.
    if (m_selected == selected) return;
    m_selected = selected;
    update();
}

void ImageThumbnail::setCaption(int position) {
    m_caption = position;
    update();
}

QRect ImageThumbnail::deleteZone() const {
    const int far = m_size - kZoneGap;
    return QRect(QPoint(far - kZoneSide, far - kZoneSide), QPoint(far - 1, far - 1));
}

QRect ImageThumbnail::replaceZone() const {
    return deleteZone().translated(-(kZoneSide + kZoneGap), 0);
}

void ImageThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!m_picture.isNull()) {
        // Divides by the device pixel ratio to get the logical size. A 100×60 picture in a 100
        // square is placed at (0, 20).
        const QSize shown = m_picture.size() / m_picture.devicePixelRatio();
        const QRect area(QPoint((m_size - shown.width()) / 2, (m_size - shown.height()) / 2),
                         shown);
        // The checkerboard starts at the picture's corner, so transparent areas show the same
        // pattern wherever the picture lies.
        painter.setBrushOrigin(area.topLeft());
        painter.fillRect(area, QBrush(checkerboardTile()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, m_picture);
    }
    // A caption of 0 means no place has been set yet, and nothing is drawn.
    if (m_caption > 0)
        painter.drawText(QRect(0, m_size, m_size, kCaptionHeight), Qt::AlignCenter,
                         QString::number(m_caption));
    if (!m_selected) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.setPen(QPen(kSelectionColor, 3));
    // The 3-pixel pen is inset so that all of it falls inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    paintZones(painter);
}

void ImageThumbnail::paintZones(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect cross = deleteZone().adjusted(4, 4, -4, -4);
    // The cross and circle are more opaque while the pointer is over their zone.
    painter.setPen(QPen(QColor::fromRgba(m_overDelete ? 0xFFFF0000 : 0x7FFF0000), 2));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    painter.setPen(QPen(QColor::fromRgba(m_overReplace ? 0xFF90EE90 : 0x7F00FF00), 2));
    painter.drawEllipse(replaceZone().adjusted(4, 4, -4, -4));
    // Antialiasing is turned off again so that the 1-pixel box edges stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_overDelete) paintZoneBox(painter, deleteZone(), m_pressed);
    if (m_overReplace) paintZoneBox(painter, replaceZone(), m_pressed);
}

void ImageThumbnail::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_state != State::Loaded) return;
    m_pressed = true;
    m_pressPoint = event->position().toPoint();
    emit pressed(this);
}

void ImageThumbnail::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_overDelete = deleteZone().contains(at);
    m_overReplace = replaceZone().contains(at);
    update();
    // A drag needs the button still down, the pointer outside both zones and a Manhattan distance
    // of at least the start distance: with 10, a move of (6, 5) gives 11 and starts one.
    if (m_pressed && (event->buttons() & Qt::LeftButton) && !m_overDelete && !m_overReplace &&
        (at - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        startDrag();
}

void ImageThumbnail::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a recorded press is ignored, including the one that follows a drag, since
    // startDrag clears the flag.
    if (!m_pressed || m_state != State::Loaded) return;
    m_pressed = false;
    const QPoint at = event->position().toPoint();
    if (m_selected && deleteZone().contains(at)) {
        emit deleteClicked(this);
        // Returns straight away because the manager removes and schedules deletion of this widget
        // in response.
        return;
    }
    if (m_selected && replaceZone().contains(at)) emit replaceClicked(this);
    update();
}

void ImageThumbnail::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_state == State::Loaded) emit used(this);
}

void ImageThumbnail::leaveEvent(QEvent*) {
    m_overDelete = m_overReplace = false;
    update();
}

void ImageThumbnail::startDrag() {
    // Cleared first so the release that ends the drag does not act as a click.
    m_pressed = false;
    auto* data = new QMimeData;
    // The path travels as the bytes of the std::string.
    data->setData(kCollagePictureMime, QByteArray::fromStdString(m_fileName));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (!m_picture.isNull())
        drag->setPixmap(
            QPixmap::fromImage(m_picture.scaled(m_size / 2, m_size / 2, Qt::KeepAspectRatio)));
    // QDrag::exec blocks until the drop has ended.
    drag->exec(Qt::CopyAction);
}

} // namespace ornell
