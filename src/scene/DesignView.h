#pragma once

#include "scene/PageObject.h"
#include "scene/SceneObject.h"

#include <QGraphicsView>
#include <QMenu>

namespace ornell {

// A design surface: a scene whose page fills the view, or is larger than the view when asked
// (then the view scrolls over it), one pixel of the scene per pixel of the screen. The
// middle button and a left drag with the space bar held pan a page larger than the view;
// Ctrl with the wheel asks for a zoom. In design mode the user selects one object with the mouse
// and moves it, sizes it with eight grips and turns it with a ninth above its top edge; per-object
// flags forbid each of these. Outside design mode the mouse goes to the objects themselves (a crop
// frame, for one).
//
// Besides the page and the objects it owns, the surface shows one content tree that belongs
// to someone else (the editor's document and its objects): the mouse treats its objects as
// it treats the page's own.
class DesignView : public QGraphicsView {
    Q_OBJECT

public:
    explicit DesignView(QWidget* parent = nullptr);
    ~DesignView() override;

    PageObject* page() const { return m_page; }
    // The page is at least this large, and at least as large as the view.
    void setPageMinimumSize(QSizeF size);
    // Scrolls so that the scene point shows at the view point (as far as the scroll bars go).
    void scrollSceneTo(QPointF scenePoint, QPoint viewPoint);

    // Shows `content`, an object without a parent, on the page in the page's coordinates:
    // above the page but below the page's own objects (so that a crop frame stays on top of
    // a picture). The view never deletes it: the content leaves the scene, as it was, when
    // another content replaces it, when it is set to none and when the view goes; deleting
    // the content first is safe as well. A selection inside the content that leaves is
    // cleared. A content shows in one view at a time.
    void setContent(SceneObject* content);
    SceneObject* content() const { return m_content; }

    // A line shown in the middle of the view while there is nothing to show (empty: none).
    void setPlaceholderText(const QString& text);
    const QString& placeholderText() const { return m_placeholder; }

    bool designMode() const { return m_designMode; }
    void setDesignMode(bool on);

    SceneObject* selected() const { return m_selected; }
    // Selects an object (none clears the selection) and emits selectionChanged.
    void select(SceneObject* object);
    void clearSelection() { select(nullptr); }
    void refresh();

    // Drops every reference to an object that is going away.
    void forget(const SceneObject* object);

    // The topmost object the mouse finds at a point of the view, or the page.
    SceneObject* objectAt(const QPoint& viewPoint) const;

signals:
    // After the selection changed, and after a drag moved, sized or turned the selection.
    void selectionChanged(ornell::SceneObject* selected);
    // A double-click on an object, or on the page where there is none.
    void objectDoubleClicked(ornell::SceneObject* object);
    // Emitted while the context menu of an object (or the page) is being built: receivers
    // add their entries to `menu`. An empty menu is not shown.
    void contextMenuRequested(ornell::SceneObject* object, QMenu* menu);
    // The page took a new size.
    void pageResized();
    // A drag moved, sized or turned the object.
    void objectEdited(ornell::SceneObject* object);
    // Ctrl with the wheel: steps up (positive) or down, at a view point.
    void zoomRequested(int steps, QPoint viewPoint);
    // Files dropped on the surface, as local paths.
    void filesDropped(const QStringList& paths);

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
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    enum class Drag { None, Move, Size, Turn };
    // The grips of the selected object in view coordinates: eight sizing grips clockwise
    // from the top-left corner, then the turning grip.
    std::vector<QPointF> gripPoints() const;
    int gripAt(const QPointF& viewPoint) const;
    void dragTo(const QPointF& scenePoint);
    // Takes the content off the page and out of the scene, as it was before it came.
    void releaseContent();
    void updatePageSize();
    bool startPan(const QMouseEvent& event);

    QGraphicsScene* m_scene;
    PageObject* m_page;
    SceneObject* m_content = nullptr;
    double m_contentZ = 0;
    bool m_designMode = false;
    SceneObject* m_selected = nullptr;
    Drag m_drag = Drag::None;
    int m_grip = -1;
    QPointF m_dragStart;
    QPointF m_startPos;
    QTransform m_startTransform;
    QRectF m_startBox;
    QSizeF m_pageMinimum;
    QString m_placeholder;
    bool m_spaceHeld = false;
    bool m_panning = false;
    QPoint m_panStart;
    QPoint m_panScroll;
    int m_wheelAngle = 0;
};

} // namespace ornell
