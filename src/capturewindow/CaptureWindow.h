#pragma once

#include "capture/SaveName.h"
#include "capture/ScreenGrab.h"
#include "capture/SelectionGeometry.h"
#include "dialogs/ObjectDefaults.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace ornell::capture {

class AnnotationSurface;

// Where the user chose to save the capture, and as what.
struct SaveChoice {
    QString path;
    CaptureFileType type = CaptureFileType::Png;
};

// The frozen, dimmed screen on which the user drags a rectangle or clicks a window, then saves,
// copies or edits the region. Works in the screenshot's pixels; on a scaled screen the painter
// and the mouse are converted at the edges.
class CaptureWindow : public QDialog {
    Q_OBJECT
public:
    // Asks where to save, starting in `folder` with `name`; nothing when cancelled.
    using AskSaveName =
        std::function<std::optional<SaveChoice>(const QString& folder, const QString& name)>;

    // Receives the region for editing; the window closes after it.
    using HandToEditor = std::function<void(const QImage& region)>;

    explicit CaptureWindow(ScreenGrab grab, QWidget* parent = nullptr);

    // Offers the editor in the toolbar.
    void setHandToEditor(HandToEditor hand);
    // The save dialog, replaceable so the window can be driven without one.
    void setAskSaveName(AskSaveName ask) { askSaveName_ = std::move(ask); }

    // The selection (empty before one is made), in screenshot pixels.
    QRect selection() const { return selection_; }
    // What Save and Copy give: the annotated region, the selected region, or the whole
    // undimmed screen.
    QImage region() const;
    QWidget* toolbar() const { return toolbar_; }
    // The annotation surface over the selection once an object was added, else none.
    AnnotationSurface* annotation() const { return annotation_; }

    // Adds an object over the selection, entering annotation mode first: from then on the
    // selection stays as it is. A symbol asks for its outline; nothing without a selection.
    void addShape(AddedShape shape);
    void addImage();
    // Removes every object, or the selected one.
    void resetAnnotation();
    void deleteSelectedObject();

    // Asks for a name, writes the region there and closes; stays open when cancelled or when
    // the file cannot be written (the user is told why).
    void save();
    // Puts the region on the clipboard; the window stays open.
    void copy();
    // Gives the region to the editor and closes.
    void handToEditor();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Gesture { None, Dragging, Moving, Resizing };

    QPoint toPicture(const QPointF& widgetPoint) const;
    QSize screenSize() const { return grab_.picture.size(); }
    bool decorated() const { return !selection_.isEmpty() && HasDecorations(selection_.size()); }
    std::optional<Edge> handleAt(const QPoint& point) const;
    void layOutDecorations();
    void makeToolbar();
    // Shows the annotation surface over the selection; false without a selection.
    bool annotate();
    void paintMagnifier(QPainter& painter) const;

    ScreenGrab grab_;
    QImage dimmed_;
    qreal pixelRatio_;
    QRect selection_;
    std::optional<QRect> highlight_;
    QPoint cursor_{-1, -1};
    Gesture gesture_ = Gesture::None;
    Edge resizedEdge_ = Edge::Left;
    QPoint pressPoint_;
    QRect pressSelection_;
    QWidget* toolbar_;
    QSize toolbarSize_;
    AnnotationSurface* annotation_ = nullptr;
    QWidget* editButton_;
    AskSaveName askSaveName_;
    HandToEditor handToEditor_;
};

// Takes a screenshot of the screen under the pointer and runs the capture window on it until
// the user leaves it, offering `hand` the region for editing. When no screenshot can be taken
// the user is told why, and the answer is false.
bool RunScreenCapture(QWidget* parent, CaptureWindow::HandToEditor hand);

} // namespace ornell::capture
