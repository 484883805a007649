#pragma once

#include <QImage>
#include <QWidget>
#include <string>

namespace ornell {

class ImageManager;

// The mime type of a picture dragged from the image list: the file's path in UTF-8.
inline constexpr const char* kCollagePictureMime = "application/x-ornell-collage-picture";

// One picture of the collage's image list: the picture fitted in a square above a strip
// with its place in the list. A selected thumbnail shows two zones in its bottom-right
// corner: a cross that removes it from the list and a circle that replaces its picture.
// A double-click uses the picture on the current page; dragging it carries the file to a
// page.
//
// The thumbnail is created for a file at once and gets its picture later, from a worker
// (state Created, then Loaded). One whose file cannot be decoded stays empty: no picture,
// no file name, and it does not react to the mouse.
class ImageThumbnail : public QWidget {
    Q_OBJECT

public:
    enum class State { Created, Loaded, BeingRemoved };

    // Throws std::invalid_argument without an owner.
    ImageThumbnail(ImageManager* owner, int size, const std::string& fileName, QWidget* parent);

    const std::string& fileName() const { return m_fileName; }
    State state() const { return m_state; }
    bool isSelected() const { return m_selected; }
    bool hasPicture() const { return !m_picture.isNull(); }
    int thumbSize() const { return m_size; }

    // The worker's picture for `fileName`; ignored when the thumbnail has another file by
    // now. A null picture leaves the thumbnail empty and inert.
    void takePicture(const std::string& fileName, const QImage& picture);
    // The thumbnail shows another file; its picture comes from the worker.
    void changeFile(const std::string& fileName);
    void setSelected(bool selected);
    void setCaption(int position);
    void markBeingRemoved() { m_state = State::BeingRemoved; }

    QRect deleteZone() const;
    QRect replaceZone() const;

signals:
    void pressed(ImageThumbnail* thumbnail);
    void deleteClicked(ImageThumbnail* thumbnail);
    void replaceClicked(ImageThumbnail* thumbnail);
    void used(ImageThumbnail* thumbnail);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintZones(class QPainter& painter) const;
    void startDrag();

    std::string m_fileName;
    QImage m_picture;
    State m_state = State::Created;
    bool m_selected = false;
    bool m_overDelete = false;
    bool m_overReplace = false;
    bool m_pressed = false;
    QPoint m_pressPoint;
    int m_size;
    int m_caption = 0;
};

} // namespace ornell
