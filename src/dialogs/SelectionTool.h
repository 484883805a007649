#pragma once

#include "dialogs/Selection.h"
#include "dialogs/SelectionOverlay.h"

#include <QPointF>
#include <memory>

class QTimer;

namespace ornell {

class LassoSelection;
class ShapeSelection;

// A selection on a picture view: shows its outline as marching ants at any zoom, the frame of
// a shape selection with its grips (a drag on a grip resizes, inside the frame moves), and
// the handles of a lasso; the strokes of the view draw and edit it. The owner shows the
// picture: on `changed` it composes the selection again.
class SelectionTool : public SelectionOverlay {
    Q_OBJECT

public:
    SelectionTool(PictureView* view, std::unique_ptr<Selection> selection);

    Selection& selection() const { return *m_selection; }
    // The selection as what it is, or null.
    ShapeSelection* shapeSelection() const;
    LassoSelection* lassoSelection() const;
    // 1..8: where the ants are in their march.
    int antsPhase() const { return m_phase; }
    bool antsMarching() const;

signals:
    // The selection's mask or outline changed.
    void changed();

protected:
    void paintOver(QPainter& painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which edges of the frame a drag moves.
    struct FrameDrag {
        bool left = false, top = false, right = false, bottom = false;
        bool any() const { return left || top || right || bottom; }
    };

    void startStroke(QPointF picturePoint);
    void moveStroke(QPointF picturePoint);
    void endStroke();
    FrameDrag frameDragAt(QPointF viewPoint) const;
    void march();
    void showLassoPointer(QPointF viewPoint);

    std::unique_ptr<Selection> m_selection;
    QTimer* m_antsTimer;
    int m_phase = 8;
    FrameDrag m_frameDrag;
    QPointF m_strokeStart;
    QPointF m_strokePoint;
    Rect m_boxAtStart;
};

} // namespace ornell
