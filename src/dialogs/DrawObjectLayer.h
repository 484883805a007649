#pragma once

#include "dialogs/DrawObject.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace ornell {

class PictureView;

// The drawing objects over the picture of a view, and their selection: a transparent layer on
// the view's viewport that draws the objects at the view's zoom, a dotted frame round each
// selected one (with grips while exactly one is selected) and the rubber band, and takes the
// mouse: a press on an object selects it (Shift or Ctrl add to the selection, Ctrl on a
// selected one takes it out), a drag moves the selection by whole pixels or, on a grip, the
// grip, and a drag on empty space selects what the band's rectangle meets once it is 5 view
// pixels in either direction. The wheel still zooms the view below.
class DrawObjectLayer : public QWidget {
    Q_OBJECT

public:
    explicit DrawObjectLayer(PictureView* view);

    // In stacking order, the lowest first.
    std::vector<DrawObject> objects() const;
    std::vector<DrawObject> selectedObjects() const;
    std::size_t selectedCount() const;
    // The selected object when exactly one is selected.
    const DrawObject* current() const;

    // Adds objects on top of the others and makes them the selection.
    void add(std::vector<DrawObject> objects);
    void selectAll();
    void clearSelection();
    void removeSelected();
    // The selected objects go above (below) all the others, keeping their own order.
    void bringSelectedToFront();
    void sendSelectedToBack();
    // Changes the current object, if any.
    void editCurrent(const std::function<void(DrawObject&)>& edit);

signals:
    void selectionChanged();
    // The current object's properties or place changed.
    void currentEdited();
    // The context menu was asked for at `at` (picture coordinates).
    void contextMenuAsked(QPointF at, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        DrawObject object;
        bool selected = false;
    };
    enum class Drag { None, Band, Move, Grip };

    double hitReach() const;
    std::optional<std::size_t> objectAt(QPointF at) const;
    int gripAt(QPointF at) const;
    std::optional<std::size_t> currentIndex() const;
    void pressAt(QPointF viewPoint, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void selectInBand();
    void moveSelection(QPointF picturePoint);
    void paintSelection(QPainter& painter) const;

    PictureView* m_view;
    std::vector<Placed> m_placed;
    Drag m_drag = Drag::None;
    QPointF m_pressed;
    QPointF m_bandEnd;
    QPoint m_moved;
    int m_grip = -1;
};

} // namespace ornell
