#pragma once

#include "scene/PageObject.h"
#include "scene/SceneObject.h"

#include <QGraphicsView>
#include <functional>

class QMenu;

namespace ornell {

// A design surface: a scene whose page fills the view, one pixel of the scene per pixel of
// the screen. In design mode the user selects one object with the mouse and moves it,
// sizes it with eight grips and turns it with a ninth above its top edge; per-object flags
// forbid each of these. Outside design mode the mouse goes to the objects themselves (a
// crop frame, for one).
class DesignView : public QGraphicsView {
public:
    explicit DesignView(QWidget* parent = nullptr);
    ~DesignView() override;

    PageObject* page() const { return m_page; }

    bool designMode() const { return m_designMode; }
    void setDesignMode(bool on);

    SceneObject* selected() const { return m_selected; }
    // Selects an object (none clears the selection) and raises OnSelectionChanged.
    void select(SceneObject* object);
    void clearSelection() { select(nullptr); }
    void refresh();

    // Drops every reference to an object that is going away.
    void forget(const SceneObject* object);

    // The topmost object the mouse finds at a point of the view, or the page.
    SceneObject* objectAt(const QPoint& viewPoint) const;

    // Raised after the selection changed.
    std::function<void(SceneObject*)> onSelectionChanged;
    // A double-click on an object, or on the page where there is none.
    std::function<void(SceneObject*)> onDoubleClick;
    // Fills the context menu of an object (or the page); an empty menu is not shown.
    std::function<void(SceneObject*, QMenu&)> onContextMenu;
    // The page took a new size.
    std::function<void()> onPageResize;
    // Files dropped on the surface, as local paths.
    std::function<void(const QStringList&)> onFilesDropped;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    enum class Drag { None, Move, Size, Turn };
    // The grips of the selected object in view coordinates: eight sizing grips clockwise
    // from the top-left corner, then the turning grip.
    std::vector<QPointF> gripPoints() const;
    int gripAt(const QPointF& viewPoint) const;
    void dragTo(const QPointF& scenePoint);

    QGraphicsScene* m_scene;
    PageObject* m_page;
    bool m_designMode = false;
    SceneObject* m_selected = nullptr;
    Drag m_drag = Drag::None;
    int m_grip = -1;
    QPointF m_dragStart;
    QPointF m_startPos;
    QTransform m_startTransform;
    QRectF m_startBox;
};

} // namespace ornell
