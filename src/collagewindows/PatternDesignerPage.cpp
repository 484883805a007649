/*
 * Builds the pattern designer page around one PatternDesigner. The page holds a shape bar (style,
 * edge count, shape operations, fill swatch), a size bar (canvas and handle edits), the scrolling
 * designer view and a status bar. The view's press, move and release signals update the status
 * panels, the handle edits and which selection buttons are enabled. Each edit or button goes to
 * the designer first; the show methods then rewrite the controls from what the designer holds.
 * Patterns are loaded and saved through file dialogs, and the outcome is written to the message
 * label.
 */
#include "collagewindows/PatternDesignerPage.h"

#include "collagewindows/BusyCursor.h"
#include "collagewindows/DesignerColorWindow.h"
#include "collagewindows/PageLayout.h"
#include "collagewindows/PatternDesignerView.h"
#include "collagewindows/PatternFileNames.h"
#include "collagewindows/SettingsWindow.h"
#include "common/Log.h"
#include "dialogs/Named.h"
#include "rasterqt/BitmapImage.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <optional>

namespace ornell {

namespace {

// The "Shape:" items in the order of the shape kinds.
const char* const kShapeStyles[] = {"Rectangle", "Polygon", "Regular Polygon", "Closed Curve",
                                    "Ellipse"};
// Minimum widths, not fixed ones, of the three status panels in order.
constexpr int kPanelWidths[] = {200, 200, 50};
constexpr int kEditWidth = 60;
constexpr int kSwatchSize = 16;

QString Position(QPoint at) {
    return QString("X: %1  Y: %2").arg(at.x()).arg(at.y());
}

// A canvas side as typed: a positive whole number, or nothing.
std::optional<int> TypedSide(const QString& text) {
    bool ok = false;
    // For example, " 300 " gives 300, while "0", "-5", "12px" and a number too big for int all
    // give nothing.
    const int side = text.trimmed().toInt(&ok);
    if (!ok || side <= 0) return std::nullopt;
    return side;
}

} // namespace

PatternDesignerPage::PatternDesignerPage(const std::string& dataFolder, QWidget* parent)
    : QWidget(parent)
    , m_dataFolder(dataFolder) {
    m_view = named("designerView", new PatternDesignerView(m_designer, this));
    m_viewArea = new QScrollArea(this);
    m_viewArea->setWidget(m_view);
    m_viewArea->setAlignment(Qt::AlignCenter);
    connect(m_view, &PatternDesignerView::pressed, this, &PatternDesignerPage::pointerPressed);
    connect(m_view, &PatternDesignerView::moved, this, &PatternDesignerPage::pointerMoved);
    connect(m_view, &PatternDesignerView::released, this, &PatternDesignerPage::showSelection);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeShapeBar());
    column->addWidget(makeSizeBar());
    column->addWidget(m_viewArea, 1);
    column->addWidget(makeStatusBar());
    // Pushes the first style into the designer and sets the edge controls for it; the show calls
    // then fill every control from the designer's starting state.
    setShapeStyle(0);
    showCanvasSize();
    showFillColor();
    showHandle();
    showSelection();
}

PatternDesignerPage::~PatternDesignerPage() {
    SilenceEditsOf(*this);
}

QWidget* PatternDesignerPage::makeShapeBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* styleLabel = new QLabel("Shape:", bar);
    m_shapeStyle = named("shapeStyleBox", new QComboBox(bar));
    styleLabel->setBuddy(m_shapeStyle);
    row->addWidget(styleLabel);
    for (const char* style : kShapeStyles) m_shapeStyle->addItem(style);
    connect(m_shapeStyle, &QComboBox::currentIndexChanged, this,
            &PatternDesignerPage::setShapeStyle);
    row->addWidget(m_shapeStyle);
    m_edgeLabel = new QLabel("Edge Count:", bar);
    m_edgeCount = named("edgeCountEdit", new QLineEdit(bar));
    m_edgeCount->setFixedWidth(kEditWidth);
    m_edgeLabel->setBuddy(m_edgeCount);
    // textEdited fires only on typing, not on setText, so each keystroke goes to the designer
    // while the refreshes below do not loop back.
    connect(m_edgeCount, &QLineEdit::textEdited, this, &PatternDesignerPage::applyEdgeCount);
    // On leaving the edit, its text is replaced by the count the designer keeps.
    connect(m_edgeCount, &QLineEdit::editingFinished, this,
            [this] { m_edgeCount->setText(QString::number(m_designer.StyleEdges())); });
    row->addWidget(m_edgeLabel);
    row->addWidget(m_edgeCount);

    const auto add = [&](const char* role, const QString& text, const QString& hint,
                         void (PatternDesigner::*operation)()) {
        QToolButton* button = MakeToolButton(role, text, hint, bar);
        // The member pointer is captured by value, so each button keeps its own operation after
        // the helper returns.
        connect(button, &QToolButton::clicked, this, [this, operation] { perform(operation); });
        row->addWidget(button);
        return button;
    };
    add("clearAllButton", "Clear All", "Remove every shape", &PatternDesigner::ClearAll);
    // These buttons need a selected shape; showSelection enables them from HasSelection.
    m_selectionButtons = {
        add("deleteButton", "Delete", "Delete the selected shape",
            &PatternDesigner::DeleteSelected),
        add("duplicateButton", "Duplicate", "Put a copy of the selected shape on top of it",
            &PatternDesigner::Duplicate),
        add("turnAnticlockwiseButton", "Turn \u21ba", "Turn the selected shape anticlockwise",
            &PatternDesigner::Rotate90CCW),
        add("turnClockwiseButton", "Turn \u21bb", "Turn the selected shape clockwise",
            &PatternDesigner::Rotate90CW),
    };
    // Flipping has its own condition, CanFlipSelected, so these buttons are enabled separately
    // from the other selection buttons.
    m_flipButtons = {
        add("flipHorizontalButton", "Flip \u2194", "Flip the selected shape left to right",
            &PatternDesigner::FlipHorizontal),
        add("flipVerticalButton", "Flip \u2195", "Flip the selected shape top to bottom",
            &PatternDesigner::FlipVertical),
    };

    auto* fillLabel = new QLabel("Fill Color:", bar);
    m_fillSwatch = named("fillColorSwatch", new QToolButton(bar));
    m_fillSwatch->setToolTip("Fill colour of new shapes and of the selected shape");
    m_fillSwatch->setAccessibleName(m_fillSwatch->toolTip());
    m_fillSwatch->setIconSize(QSize(kSwatchSize, kSwatchSize));
    fillLabel->setBuddy(m_fillSwatch);
    connect(m_fillSwatch, &QToolButton::pressed, this, &PatternDesignerPage::openColorWindow);
    row->addWidget(fillLabel);
    row->addWidget(m_fillSwatch);
    row->addStretch(1);
    return bar;
}

QLineEdit* PatternDesignerPage::addEdit(QWidget* bar, const char* role, const QString& label,
                                        std::vector<QWidget*>* group) {
    auto* caption = new QLabel(label, bar);
    auto* edit = named(role, new QLineEdit(bar));
    edit->setFixedWidth(kEditWidth);
    caption->setBuddy(edit);
    // Adds to the bar's existing layout, so the bar must have its layout before the first call.
    bar->layout()->addWidget(caption);
    bar->layout()->addWidget(edit);
    // The caption and the edit go into the group together, so they are enabled and disabled as a
    // pair.
    if (group) group->insert(group->end(), {caption, edit});
    return edit;
}

QWidget* PatternDesignerPage::makeSizeBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_canvasWidth = addEdit(bar, "canvasWidthEdit", "Canvas Width:");
    m_canvasHeight = addEdit(bar, "canvasHeightEdit", "Canvas Height:");
    connect(m_canvasWidth, &QLineEdit::editingFinished, this,
            [this] { applyCanvasSide(m_canvasWidth, &PatternDesigner::SetCanvasWidth); });
    connect(m_canvasHeight, &QLineEdit::editingFinished, this,
            [this] { applyCanvasSide(m_canvasHeight, &PatternDesigner::SetCanvasHeight); });
    // Only the handle edits join a group; the canvas edits are not grouped.
    m_handleX = addEdit(bar, "handleXEdit", "Handle X:", &m_handleControls);
    m_handleY = addEdit(bar, "handleYEdit", "Handle Y:", &m_handleControls);
    for (QLineEdit* edit : {m_handleX, m_handleY})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { applyHandleEdit(edit); });
    row->addStretch(1);
    return bar;
}

QWidget* PatternDesignerPage::makeStatusBar() {
    auto* bar = named("designerStatusBar", new QStatusBar(this));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        // Panel 0 shows the press point, panel 1 the current point, and panel 2 the width and
        // height dragged since the press.
        m_panels[i] = new QLabel(bar);
        m_panels[i]->setMinimumWidth(kPanelWidths[i]);
        bar->addWidget(m_panels[i]);
    }
    m_message = named("designerMessage", new QLabel(bar));
    bar->addWidget(m_message, 1);
    return bar;
}

void PatternDesignerPage::setShapeStyle(int item) {
    // Out-of-range items, such as -1, are ignored.
    if (item < 0 || item >= static_cast<int>(std::size(kShapeStyles))) return;
    // Only a direct call needs to move the combo box; a call from its own signal finds it already
    // there.
    if (m_shapeStyle->currentIndex() != item) m_shapeStyle->setCurrentIndex(item);
    // Combo index 0 is shape kind 1, so "Ellipse" at index 4 becomes kind 5.
    m_designer.SetStyle(static_cast<ShapeKind>(item + 1));
    const bool hasEdges = m_designer.StyleHasEdges();
    m_edgeLabel->setEnabled(hasEdges);
    m_edgeCount->setEnabled(hasEdges);
    // For a style without edges, the edit keeps its old text and is only disabled.
    if (hasEdges) m_edgeCount->setText(QString::number(m_designer.StyleEdges()));
}

void PatternDesignerPage::applyEdgeCount(const QString& text) {
    bool ok = false;
    const int edges = text.trimmed().toInt(&ok);
    // For example, "5" sets five edges, while clearing the text or typing a non-number puts the
    // designer's count straight back.
    if (ok)
        m_designer.SetStyleEdges(edges);
    else
        m_edgeCount->setText(QString::number(m_designer.StyleEdges()));
}

void PatternDesignerPage::applyCanvasSide(QLineEdit* edit, void (PatternDesigner::*set)(int)) {
    if (const std::optional<int> side = TypedSide(edit->text())) {
        (m_designer.*set)(*side);
        // The view is refitted to the canvas only when a side was applied.
        m_view->fitCanvas();
    }
    // Runs even for a rejected side, so the edit shows the designer's size again.
    showCanvasSize();
}

void PatternDesignerPage::applyHandleEdit(QLineEdit* edited) {
    bool okX = false, okY = false;
    const int x = m_handleX->text().trimmed().toInt(&okX);
    const int y = m_handleY->text().trimmed().toInt(&okY);
    // If either edit is not a number, neither is applied, and only the edited one is restored from
    // the selected handle.
    if (okX && okY) {
        m_designer.SetHandlePosition({x, y});
        m_view->update();
        showHandle();
    } else if (const std::optional<Point> at = m_designer.SelectedHandlePosition()) {
        edited->setText(QString::number(edited == m_handleX ? at->x : at->y));
    }
}

void PatternDesignerPage::showHandle() {
    const std::optional<Point> at = m_designer.SelectedHandlePosition();
    // With no handle selected, the edits are disabled and keep their last text.
    for (QWidget* control : m_handleControls) control->setEnabled(at.has_value());
    if (!at) return;
    m_handleX->setText(QString::number(at->x));
    m_handleY->setText(QString::number(at->y));
}

void PatternDesignerPage::showSelection() {
    for (QToolButton* button : m_selectionButtons) button->setEnabled(m_designer.HasSelection());
    for (QToolButton* button : m_flipButtons) button->setEnabled(m_designer.CanFlipSelected());
}

void PatternDesignerPage::showCanvasSize() {
    m_canvasWidth->setText(QString::number(m_designer.CanvasWidth()));
    m_canvasHeight->setText(QString::number(m_designer.CanvasHeight()));
}

void PatternDesignerPage::showFillColor() {
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(ToQColor(m_designer.FillColor()));
    m_fillSwatch->setIcon(swatch);
}

void PatternDesignerPage::perform(void (PatternDesigner::*operation)()) {
    // The cursor stays busy for the whole call; afterwards the buttons and handle edits follow
    // whatever selection the operation left.
    const BusyCursor busy;
    (m_designer.*operation)();
    m_view->update();
    showSelection();
    showHandle();
}

void PatternDesignerPage::setFillColor(Color32 color) {
    m_designer.SetFillColor(color);
    showFillColor();
    m_view->update();
}

void PatternDesignerPage::openColorWindow() {
    // The colour window is made once, on the first press, and then reused along with its
    // connection.
    if (!m_colorWindow) {
        m_colorWindow = new DesignerColorWindow(m_dataFolder, this);
        connect(m_colorWindow, &DesignerColorWindow::colorChosen, this,
                &PatternDesignerPage::setFillColor);
    }
    m_colorWindow->showUnder(m_fillSwatch);
}

void PatternDesignerPage::pointerPressed(QPoint at) {
    // Kept so that the move readout can report the distance from this point.
    m_pressPoint = at;
    m_panels[0]->setText(Position(at));
    showHandle();
}

void PatternDesignerPage::pointerMoved(QPoint at) {
    m_panels[1]->setText(Position(at));
    // For example, pressed at (10, 20) and now at (4, 50) shows Width: 6  Height: 30.
    m_panels[2]->setText(QString("Width: %1  Height: %2")
                             .arg(std::abs(at.x() - m_pressPoint.x()))
                             .arg(std::abs(at.y() - m_pressPoint.y())));
    // The handle edits follow the pointer only while a handle is being dragged.
    if (m_designer.Drag() == DesignerDrag::Handle) showHandle();
}

QString PatternDesignerPage::statusPanel(int index) const {
    // Panels outside 0 to 2 give an empty string.
    return index >= 0 && index < 3 ? m_panels[index]->text() : QString();
}

QString PatternDesignerPage::message() const {
    return m_message->text();
}

void PatternDesignerPage::tell(const QString& message) {
    m_message->setText(message);
}

void PatternDesignerPage::askToLoad() {
    const QString name = QFileDialog::getOpenFileName(
        this, "Load Pattern", QString::fromStdString(patternsFolder()), kPatternFileFilter);
    if (!name.isEmpty()) loadPattern(name.toStdString());
}

void PatternDesignerPage::askToSave() {
    // Creates the patterns folder first so the save dialog can start inside it.
    QDir().mkpath(QString::fromStdString(patternsFolder()));
    const QString name = QFileDialog::getSaveFileName(
        this, "Save Pattern", QString::fromStdString(patternsFolder() + ProposedPatternName()),
        kPatternFileFilter);
    if (!name.isEmpty()) savePattern(name.toStdString());
}

bool PatternDesignerPage::loadPattern(const std::string& fileName) {
    const QString name = QString::fromStdString(fileName);
    bool loaded = false;
    {
        // The busy cursor is scoped to the load alone, so it is restored before any message or
        // refresh.
        const BusyCursor busy;
        loaded = m_designer.LoadFromFile(fileName);
    }
    // On failure, the controls are left as they were and only the message changes.
    if (!loaded) {
        tell(QString("%1 is not a pattern file that can be read; the design stays.").arg(name));
        return false;
    }
    // A loaded pattern may bring a new canvas size, so the view is refitted and every control
    // rewritten.
    m_view->fitCanvas();
    showCanvasSize();
    showSelection();
    showHandle();
    tell("Loaded " + name);
    return true;
}

bool PatternDesignerPage::savePattern(const std::string& chosenName) {
    // The file written and every message use the path that PatternSaveName derives from the
    // choice, not the choice itself.
    const std::string path = PatternSaveName(chosenName);
    const QString name = QString::fromStdString(path);
    try {
        switch (m_designer.SaveToFile(path)) {
        case PatternSave::NothingToSave:
            tell("The design has no shapes: nothing was saved.");
            return false;
        case PatternSave::NotReadable:
            tell("Nothing was saved: a pattern file cannot hold this design (a shape lies more "
                 "than a canvas side outside the canvas, or the outlines are too long).");
            return false;
        case PatternSave::Saved:
            break;
        }
    } catch (const std::exception& error) {
        LogLine("designer: cannot save " + path + ": " + error.what());
        tell(QString("Cannot save %1: %2").arg(name, error.what()));
        return false;
    }
    tell("Saved " + name);
    // Emitted only after a successful save, with the path actually written.
    emit patternSaved(name);
    return true;
}

} // namespace ornell
