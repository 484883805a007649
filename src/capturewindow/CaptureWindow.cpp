/*
 * Runs an interactive screen capture over a grabbed screenshot. The window shows the picture
 * dimmed and lets the left mouse drag, move or resize a selection, or pick a highlighted window;
 * the chosen region is then saved, copied or handed to an editor. Every mouse point is converted
 * to screenshot pixels by pixelRatio_ and every paint is scaled back, so selection_, highlight_
 * and cursor_ all share picture coordinates. The mouse handlers set gesture_ on press, update the
 * selection on move and settle it on release, calling layOutDecorations to place the toolbar.
 * Adding any object creates an AnnotationSurface over the selection, after which the mouse no
 * longer changes the selection and region renders the surface.
 */
#include "capturewindow/CaptureWindow.h"

#include "capture/CaptureError.h"
#include "capturewindow/AnnotationSurface.h"
#include "rasterqt/BitmapImage.h"
#include "rasterqt/PictureFormats.h"
#include "scene/SceneRender.h"
#include "scene/ShapeObject.h"
#include "shell/Application.h"
#include "shell/Lang.h"

#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace ornell::capture {

namespace {

const QColor kSelectionOutline(0xFF, 0x15, 0x00);
const QColor kHandleFill(0x00, 0xAE, 0xFF);
const QColor kHandleOutline(0x4B, 0xCC, 0xF0);
const QColor kHighlightOutline(0x04, 0x3A, 0xA3);
const QColor kToolbarBackground(0xC8, 0xEF, 0xEE);
const QColor kHintBackground(0x09, 0x09, 0x09, 0xAA);
// Each dimmed channel becomes this fraction of the original over black, so a value of 200 shows as
// about 60.
constexpr qreal kDimmedOpacity = 0.3;
// Toolbar size in screenshot pixels; makeToolbar only ever widens it.
constexpr QSize kToolbarSize(430, 24);
constexpr int kToolIconSide = 16;
constexpr QSize kToolButtonSize(20, 22);
// The outline frames the annotation surface rather than lying on its edge.
constexpr int kAnnotatedOutlineGap = 2;
// The magnifier's picture frame; the coordinate hint of kHintHeight sits below it.
constexpr QSize kMagnifierSize(110, 75);
constexpr int kHintHeight = 30;
constexpr int kSizeLabelHeight = 20;

// Shows the save dialog with PNG and JPEG filters and PNG preselected; an empty path means the
// user cancelled. Any filter other than the JPEG one maps to PNG.
std::optional<SaveChoice> AskWithFileDialog(QWidget* parent, const QString& folder,
                                            const QString& name) {
    const QString png = CaptureFileFilter(CaptureFileType::Png);
    const QString jpeg = CaptureFileFilter(CaptureFileType::Jpeg);
    QString chosenFilter = png;
    const QString path = QFileDialog::getSaveFileName(
        parent, lang(TextKey::STR_SAVE_PIC), folder + '/' + name, png + ";;" + jpeg, &chosenFilter);
    if (path.isEmpty()) return std::nullopt;
    return SaveChoice{path, chosenFilter == jpeg ? CaptureFileType::Jpeg : CaptureFileType::Png};
}

QImage Dimmed(const QImage& picture) {
    // Painting at kDimmedOpacity onto solid black leaves a darkened, fully opaque copy.
    QImage dimmed(picture.size(), QImage::Format_ARGB32_Premultiplied);
    dimmed.fill(Qt::black);
    QPainter painter(&dimmed);
    painter.setOpacity(kDimmedOpacity);
    painter.drawImage(0, 0, picture);
    return dimmed;
}

// The picture of what an add button makes: the shape itself, drawn small (at twice the
// icon's size, so that its outline stays bold when scaled down).
QIcon ShapeIcon(AddedShape shape) {
    std::unique_ptr<ShapeObject> object = MakeAnnotationShape(shape, {});
    // Example: a 100 x 50 shape gets scale 32 / 100 = 0.32 and is rendered at 32 x 16; the scaling
    // below then fits it into 16 x 8.
    const float scale = 2.0f * kToolIconSide / std::max(object->width(), object->height());
    object->setSize(object->width() * scale, object->height() * scale);
    const QImage drawn = ToQImage(renderObject(*object, false));
    return QIcon(QPixmap::fromImage(
        drawn.scaled(kToolIconSide, kToolIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

// pixelRatio_ is screenshot pixels per widget pixel: a 3840-wide picture of a 1920-wide screen
// gives 2, and a zero-width screen geometry falls back to 1. The file dialog is the AskSaveName
// until setAskSaveName replaces it.
CaptureWindow::CaptureWindow(ScreenGrab grab, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , grab_(std::move(grab))
    , dimmed_(Dimmed(grab_.picture))
    , pixelRatio_(grab_.screenGeometry.width() > 0
                      ? qreal(grab_.picture.width()) / grab_.screenGeometry.width()
                      : 1.0)
    , toolbar_(new QWidget(this))
    , askSaveName_([this](const QString& folder, const QString& name) {
        return AskWithFileDialog(this, folder, name);
    }) {
    setObjectName("CaptureWindow");
    setWindowTitle(lang(TextKey::BTN_SCREEN_CAPTURE));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // Without valid screen geometry the window covers the picture's size from the origin.
    setGeometry(grab_.screenGeometry.isValid() ? grab_.screenGeometry
                                               : QRect(QPoint(0, 0), grab_.picture.size()));

    // Needs pixelRatio_, which the initializer list has already set.
    makeToolbar();
}

void CaptureWindow::makeToolbar() {
    toolbar_->setObjectName("CaptureToolbar");
    toolbar_->setAutoFillBackground(true);
    QPalette palette = toolbar_->palette();
    palette.setColor(QPalette::Window, kToolbarBackground);
    toolbar_->setPalette(palette);
    auto* layout = new QHBoxLayout(toolbar_);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    // Every button runs its action through clicked and joins the layout left to right, in the
    // order added.
    const auto addButton = [&](const QString& text, const QString& hint, const char* name,
                               auto run) {
        auto* button = new QToolButton(toolbar_);
        button->setText(text);
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        button->setObjectName(name);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, run);
        layout->addWidget(button);
        return button;
    };
    const auto addShapeButton = [&](AddedShape shape, TextKey hint, const char* name) {
        QToolButton* button =
            addButton(QString(), lang(hint), name, [this, shape] { addShape(shape); });
        button->setIcon(ShapeIcon(shape));
        button->setFixedSize(kToolButtonSize);
    };
    const auto addGlyphButton = [&](const QString& glyph, TextKey hint, const char* name,
                                    auto run) {
        addButton(glyph, lang(hint), name, run)->setFixedSize(kToolButtonSize);
    };
    addGlyphButton(QStringLiteral("T"), TextKey::BTN_ADD_TEXT, "textButton",
                   [this] { addShape(AddedShape::Text); });
    addGlyphButton(QStringLiteral("\u25a3"), TextKey::BTN_ADD_IMAGE, "imageButton",
                   [this] { addImage(); });
    addShapeButton(AddedShape::SoftRectangle, TextKey::BTN_ADD_BLUR_RECT, "softRectangleButton");
    addShapeButton(AddedShape::SoftRoundRectangle, TextKey::BTN_ADD_BLUE_ROUND,
                   "softRoundRectangleButton");
    addShapeButton(AddedShape::Rectangle, TextKey::BTN_ADD_RECT, "rectangleButton");
    addShapeButton(AddedShape::Ellipse, TextKey::BTN_ADD_Ellipse, "ellipseButton");
    addShapeButton(AddedShape::Line, TextKey::BTN_ADD_LINE, "lineButton");
    addShapeButton(AddedShape::Arrow, TextKey::BTN_ADD_ARROW, "arrowButton");
    addShapeButton(AddedShape::RoundBubble, TextKey::BTN_ADD_SPEAK_POP, "roundBubbleButton");
    addShapeButton(AddedShape::RectangleBubble, TextKey::BTN_ADD_RECT_POP, "rectangleBubbleButton");
    addShapeButton(AddedShape::CloudBubble, TextKey::BTN_ADD_CLOUD_POP, "cloudBubbleButton");
    addGlyphButton(QStringLiteral("\u2605"), TextKey::BTN_ADD_symbol, "symbolButton",
                   [this] { addShape(AddedShape::Symbol); });
    // Separates the add buttons from reset and delete.
    layout->addSpacing(6);
    addGlyphButton(QStringLiteral("\u21ba"), TextKey::BTN_RESET, "resetButton",
                   [this] { resetAnnotation(); });
    addGlyphButton(QStringLiteral("\u2715"), TextKey::BTN_DEL_SELECTED, "deleteButton",
                   [this] { deleteSelectedObject(); });
    // Pushes the edit, copy and save buttons to the right end.
    layout->addStretch();
    editButton_ = addButton(lang(TextKey::BTN_EDIT), QString::fromUtf8(kApplicationName),
                            "editButton", [this] { handToEditor(); });
    editButton_->hide();
    addButton(lang(TextKey::BTN_COPY), lang(TextKey::BTN_SAVETO_CLIPBRD), "copyButton",
              [this] { copy(); });
    addButton(lang(TextKey::BTN_SAVE), lang(TextKey::BTN_SAVE), "saveButton", [this] { save(); });
    // At least the usual size, wider where the buttons need it (with the editor's too).
    editButton_->show();
    // The size hint is in widget pixels and is converted to screenshot pixels. Example: a 400-wide
    // hint at ratio 2 gives 800, above 430, so toolbarSize_ is 800 x 24 and the widget is resized
    // to 400 x 12.
    toolbarSize_ =
        QSize(std::max(kToolbarSize.width(), qRound(toolbar_->sizeHint().width() * pixelRatio_)),
              kToolbarSize.height());
    editButton_->hide();
    toolbar_->resize(toolbarSize_ / pixelRatio_);
    // Hidden until layOutDecorations finds a decorated selection.
    toolbar_->hide();
}

void CaptureWindow::setHandToEditor(HandToEditor hand) {
    handToEditor_ = std::move(hand);
    // An empty function hides the edit button, so handToEditor is reachable from the toolbar only
    // once one is set.
    editButton_->setVisible(bool(handToEditor_));
}

QImage CaptureWindow::region() const {
    // An annotation wins over the plain selection; with neither, the whole undimmed screenshot is
    // given.
    if (annotation_) return annotation_->render();
    if (selection_.isEmpty()) return grab_.picture;
    return grab_.picture.copy(selection_);
}

void CaptureWindow::save() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The dialog starts on the desktop, with a name made from the current time.
    const auto choice = askSaveName_(folder, DefaultCaptureName(QDateTime::currentDateTime()));
    if (!choice) return;
    // The extension matching the chosen type is applied to the path before writing.
    const QString path = WithCaptureExtension(choice->path, choice->type);
    try {
        // The region is converted from QImage for writing. Any std::exception keeps the window
        // open and shows a warning instead.
        SaveAnyPicture(path.toStdString(), FromQImage(region()));
    } catch (const std::exception& e) {
        QMessageBox::warning(this, lang(TextKey::STR_WARN),
                             tr("The capture could not be saved as %1: %2")
                                 .arg(path, QString::fromStdString(e.what())));
        return;
    }
    // accept ends the dialog's exec, and only after a successful write.
    accept();
}

void CaptureWindow::handToEditor() {
    if (!handToEditor_) return;
    // The region is taken before hide. The window is then out of sight while the callback runs,
    // and accept ends exec afterwards.
    const QImage picked = region();
    hide();
    handToEditor_(picked);
    accept();
}

bool CaptureWindow::annotate() {
    // Repeated calls reuse the one surface.
    if (annotation_) return true;
    // A selection too small for decorations cannot be annotated, so the add buttons do nothing
    // then.
    if (!decorated()) return false;
    highlight_.reset();
    // The surface gets its own copy of the selected pixels and is a child of this window.
    annotation_ = new AnnotationSurface(grab_.picture.copy(selection_), this);
    // Placed in widget pixels and drawn scaled down by the same ratio, so its picture-sized
    // content fits: at ratio 2, a 400 x 300 selection becomes a 200 x 150 widget.
    annotation_->setGeometry(QRect(QPointF(selection_.topLeft() / pixelRatio_).toPoint(),
                                   QSizeF(selection_.size() / pixelRatio_).toSize()));
    if (pixelRatio_ != 1)
        annotation_->setTransform(QTransform::fromScale(1 / pixelRatio_, 1 / pixelRatio_));
    // Save and copy requests from the surface take the same paths as the toolbar's buttons.
    connect(annotation_, &AnnotationSurface::saveRequested, this, &CaptureWindow::save);
    connect(annotation_, &AnnotationSurface::copyRequested, this, &CaptureWindow::copy);
    annotation_->show();
    // The surface was created after the toolbar and would otherwise cover it.
    toolbar_->raise();
    setCursor(Qt::ArrowCursor);
    update();
    return true;
}

void CaptureWindow::addShape(AddedShape shape) {
    if (annotate()) annotation_->addShape(shape);
}

void CaptureWindow::addImage() {
    if (annotate()) annotation_->addImage();
}

void CaptureWindow::resetAnnotation() {
    if (annotation_) annotation_->reset();
}

void CaptureWindow::deleteSelectedObject() {
    if (annotation_) annotation_->deleteSelected();
}

void CaptureWindow::copy() {
    QGuiApplication::clipboard()->setImage(region());
}

QPoint CaptureWindow::toPicture(const QPointF& widgetPoint) const {
    return (widgetPoint * pixelRatio_).toPoint();
}

std::optional<Edge> CaptureWindow::handleAt(const QPoint& point) const {
    // HandleRects gives the handles relative to the selection in Left, Right, Top, Bottom order,
    // which edges[] must follow. The first handle containing the point wins.
    const auto handles = HandleRects(selection_.size());
    const Edge edges[] = {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom};
    for (int i = 0; i < 4; ++i)
        if (handles[i].translated(selection_.topLeft()).contains(point)) return edges[i];
    return std::nullopt;
}

void CaptureWindow::layOutDecorations() {
    // Hidden during any gesture and for selections too small for decorations. ToolbarPosition
    // works in screenshot pixels, so its result is divided back into widget pixels.
    toolbar_->setVisible(decorated() && gesture_ == Gesture::None);
    toolbar_->move(ToolbarPosition(selection_, toolbarSize_, screenSize()) / pixelRatio_);
    update();
}

void CaptureWindow::mousePressEvent(QMouseEvent* event) {
    // Annotating, the frozen screen no longer reacts: the selection stays as it is.
    if (annotation_) return;
    const QPoint point = toPicture(event->position());
    // The right button cancels the capture, whatever state the selection is in.
    if (event->button() == Qt::RightButton) {
        reject();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    pressPoint_ = point;
    // Move and resize steps are computed from these press values, not step by step.
    pressSelection_ = selection_;
    // Handles take precedence over the interior; a press outside both falls through to a new drag.
    if (decorated()) {
        if (const auto edge = handleAt(point)) {
            gesture_ = Gesture::Resizing;
            resizedEdge_ = *edge;
        } else if (selection_.contains(point)) {
            gesture_ = Gesture::Moving;
        }
    }
    if (gesture_ == Gesture::None) {
        gesture_ = Gesture::Dragging;
        // A new drag starts from a 1 x 1 selection at the press point, replacing any earlier one.
        selection_ = QRect(point, QSize(1, 1));
    }
    layOutDecorations();
}

void CaptureWindow::mouseMoveEvent(QMouseEvent* event) {
    if (annotation_) return;
    cursor_ = toPicture(event->position());
    // Total offset since the press, used by Moving and Resizing.
    const QPoint moved = cursor_ - pressPoint_;
    switch (gesture_) {
    case Gesture::Dragging:
        selection_ = DraggedSelection(pressPoint_, cursor_);
        break;
    case Gesture::Moving:
        // MovedSelection is given the wanted top-left and the screen size.
        selection_ =
            MovedSelection(pressSelection_, pressSelection_.topLeft() + moved, screenSize());
        break;
    case Gesture::Resizing: {
        // Left and right handles follow the horizontal offset, top and bottom the vertical one.
        const bool across = resizedEdge_ == Edge::Left || resizedEdge_ == Edge::Right;
        const QRect resized = ResizedSelection(pressSelection_, resizedEdge_,
                                               across ? moved.x() : moved.y(), screenSize());
        // A step that would make the selection too small is not taken; the last one stays.
        if (resized != pressSelection_ || (across ? moved.x() : moved.y()) == 0)
            selection_ = resized;
        break;
    }
    case Gesture::None:
        // With no gesture and no decorated selection, the window under the cursor is highlighted.
        highlight_ =
            decorated() ? std::nullopt : WindowUnderCursor(grab_.windows, cursor_, screenSize());
        break;
    }
    // Clears a highlight once a drag has grown the selection large enough for decorations.
    if (decorated()) highlight_.reset();
    update();
}

void CaptureWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (annotation_) return;
    // Other buttons, and releases without a started gesture, change nothing.
    if (event->button() != Qt::LeftButton || gesture_ == Gesture::None) return;
    // A click, or a drag too small to mean a region, picks the window under the cursor.
    if (gesture_ == Gesture::Dragging && !HasDecorations(selection_.size()) && highlight_)
        selection_ = *highlight_;
    highlight_.reset();
    // Ending the gesture brings the toolbar back through layOutDecorations.
    gesture_ = Gesture::None;
    layOutDecorations();
}

void CaptureWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (annotation_) return;
    // A double-click inside the selection is a shortcut for save.
    if (event->button() == Qt::LeftButton && selection_.contains(toPicture(event->position())))
        save();
}

void CaptureWindow::keyPressEvent(QKeyEvent* event) {
    // On the press: the release of a letter may come after that of Ctrl, without it.
    if (event->key() == Qt::Key_Escape)
        reject();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Save))
        save();
}

void CaptureWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // From here on everything is drawn in screenshot pixels.
    painter.scale(1 / pixelRatio_, 1 / pixelRatio_);
    painter.drawImage(0, 0, dimmed_);
    if (highlight_) {
        // The highlighted window and the selection are redrawn undimmed from the original
        // screenshot, over the dimmed copy.
        painter.drawImage(highlight_->topLeft(), grab_.picture, *highlight_);
        painter.setPen(QPen(kHighlightOutline, 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*highlight_);
    }
    if (!selection_.isEmpty()) {
        painter.drawImage(selection_.topLeft(), grab_.picture, selection_);
        painter.setPen(QPen(kSelectionOutline, 2));
        painter.setBrush(Qt::NoBrush);
        // With an annotation, the outline moves out by kAnnotatedOutlineGap on each side.
        const int gap = annotation_ ? kAnnotatedOutlineGap : 0;
        painter.drawRect(selection_.adjusted(-gap, -gap, gap, gap));
    }
    // Once annotating, no handles, size label or magnifier are drawn.
    if (annotation_) return;
    if (decorated() && gesture_ != Gesture::Moving) {
        painter.setPen(kHandleOutline);
        painter.setBrush(kHandleFill);
        for (const QRect& handle : HandleRects(selection_.size()))
            painter.drawRect(handle.translated(selection_.topLeft()));
        // The label shows the selection's size in screenshot pixels, such as "640 X 480", with 8
        // pixels added to the text's width.
        const QString size =
            QStringLiteral("%1 X %2").arg(selection_.width()).arg(selection_.height());
        const QRect label(
            selection_.topLeft() + SizeLabelOffset(selection_, kSizeLabelHeight),
            QSize(painter.fontMetrics().horizontalAdvance(size) + 8, kSizeLabelHeight));
        painter.fillRect(label, kHintBackground);
        painter.setPen(Qt::white);
        painter.drawText(label, Qt::AlignCenter, size);
    }
    // cursor_ starts at (-1, -1), outside rect(), so the magnifier appears only after the mouse
    // has moved over the window.
    if (gesture_ != Gesture::Moving && rect().contains(cursor_ / pixelRatio_))
        paintMagnifier(painter);
}

void CaptureWindow::paintMagnifier(QPainter& painter) const {
    // The hint's height is included so that MagnifierPosition places the frame and its hint as one
    // block.
    const QSize whole(kMagnifierSize.width(), kMagnifierSize.height() + kHintHeight);
    const QRect frame(MagnifierPosition(cursor_, whole, screenSize()), kMagnifierSize);
    // The zoomed pixels fill the frame less a 1-pixel border, and the crosshair lines mark their
    // centre.
    const QRect inner = frame.adjusted(1, 1, -1, -1);
    painter.drawImage(inner, grab_.picture, MagnifierSource(cursor_, screenSize()));
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setPen(QPen(kHandleOutline, 2));
    painter.drawLine(inner.center().x(), inner.top(), inner.center().x(), inner.bottom());
    painter.drawLine(inner.left(), inner.center().y(), inner.right(), inner.center().y());
    // Clamped so that a cursor on or past the last row or column still reads a pixel inside the
    // picture.
    const QColor pixel =
        grab_.picture.pixelColor(std::clamp(cursor_.x(), 0, screenSize().width() - 1),
                                 std::clamp(cursor_.y(), 0, screenSize().height() - 1));
    const QString text = QStringLiteral("X:%1,Y:%2\nRGB(%3,%4,%5)")
                             .arg(cursor_.x())
                             .arg(cursor_.y())
                             .arg(pixel.red())
                             .arg(pixel.green())
                             .arg(pixel.blue());
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    // Wide enough for the longest colour, even where that is wider than the magnifier.
    const int textWidth = painter.fontMetrics().boundingRect(QRect(), 0, text).width() + 8;
    const QRect hint(frame.bottomLeft() + QPoint(0, 1),
                     QSize(std::max(frame.width(), textWidth), kHintHeight));
    painter.fillRect(hint, kHintBackground);
    painter.setPen(Qt::white);
    painter.drawText(hint, Qt::AlignCenter, text);
}

// Only a CaptureError from GrabScreen is caught here. exec blocks until accept or reject, and true
// means the window ran, whether the user saved, copied or cancelled.
bool RunScreenCapture(QWidget* parent, CaptureWindow::HandToEditor hand) {
    ScreenGrab grab;
    try {
        grab = GrabScreen();
    } catch (const CaptureError& e) {
        QMessageBox::warning(parent, lang(TextKey::BTN_SCREEN_CAPTURE),
                             QObject::tr("No screenshot was taken: %1").arg(e.what()));
        return false;
    }
    CaptureWindow window(std::move(grab));
    window.setHandToEditor(std::move(hand));
    // Full screen as well as placed: a Wayland compositor places windows itself.
    window.setWindowState(Qt::WindowFullScreen);
    window.exec();
    return true;
}

} // namespace ornell::capture
