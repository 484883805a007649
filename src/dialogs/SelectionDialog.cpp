/*
 * Builds the dialog's row of selection controls and drives one SelectionTool at a time over the
 * view. Each choice of selection first restores the work picture from m_start, the picture as last
 * applied. It then replaces the tool and composes the new selection over that picture, and the
 * tool's changed signal composes it again. Apply passes m_start to the subclass's applySelection
 * and returns to no selection, so whatever that leaves in m_start is shown. The zoom list and the
 * view's zoom follow each other.
 */
#include "dialogs/SelectionDialog.h"

#include "dialogs/LassoSelection.h"
#include "dialogs/Named.h"
#include "dialogs/PictureView.h"
#include "dialogs/SelectionTool.h"
#include "shell/Lang.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

// One radio button: the kind it chooses, its caption key and its object name.
struct KindButton {
    SelectionKind kind;
    TextKey caption;
    const char* role;
};

// Kept in the order of SelectionKind's values, because chooseSelection indexes m_kindButtons by
// the kind's number.
constexpr KindButton kKindButtons[] = {
    {SelectionKind::None, TextKey::STR_NONE, "noSelectionButton"},
    {SelectionKind::Ellipse, TextKey::STR_ELLIPSE, "ellipseSelectionButton"},
    {SelectionKind::Rectangle, TextKey::STR_RECTANGLE, "rectangleSelectionButton"},
    {SelectionKind::RoundRectangle, TextKey::STR_ROUNDRECT, "roundRectSelectionButton"},
    {SelectionKind::Lasso, TextKey::STR_Lasso, "lassoSelectionButton"},
};

} // namespace

// Built once on first use; the zoom list's indexes are indexes into this vector.
const QVector<int>& SelectionDialog::zoomPercents() {
    static const QVector<int> percents{25, 50, 75, 100, 125, 150, 200};
    return percents;
}

SelectionDialog::SelectionDialog(TextKey title, int startZoomIndex, QWidget* parent)
    : WorkspaceDialog(title, parent)
    , m_panel(new QWidget(this))
    , m_resetButton(named("lassoResetButton", new QPushButton(lang(TextKey::BTN_RESET), this)))
    , m_zoomBox(named("zoomList", new QComboBox(this)))
    , m_startZoomIndex(startZoomIndex) {
    auto* row = new QHBoxLayout(m_panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(this);
    for (const KindButton& button : kKindButtons) {
        auto* radio = named(button.role, new QRadioButton(lang(button.caption), m_panel));
        group->addButton(radio);
        row->addWidget(radio);
        m_kindButtons.push_back(radio);
        // A click on the button already on starts that selection again.
        connect(radio, &QRadioButton::clicked, this,
                [this, kind = button.kind] { chooseSelection(kind); });
    }
    row->addWidget(m_resetButton);
    auto* zoomLabel = new QLabel(lang(TextKey::STR_SCALE), m_panel);
    zoomLabel->setBuddy(m_zoomBox);
    row->addWidget(zoomLabel);
    for (const int percent : zoomPercents()) m_zoomBox->addItem(QStringLiteral("%1%").arg(percent));
    row->addWidget(m_zoomBox);
    auto* applyButton = named("applyButton", new QPushButton(lang(TextKey::BTN_APPLY), m_panel));
    row->addWidget(applyButton);
    controls()->addWidget(m_panel);
    // No selection is checked at first.
    m_kindButtons.front()->setChecked(true);
    m_resetButton->hide();
    // The panel stays hidden until pictureLoaded().
    m_panel->hide();

    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        // Only a lasso can be reset. After its points are cleared, the shown picture goes back to
        // m_start, since the old composition no longer matches the selection.
        if (!m_tool || !m_tool->lassoSelection()) return;
        m_tool->lassoSelection()->reset();
        editablePicture() = m_start;
        showWork();
        m_tool->update();
    });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, &SelectionDialog::takeZoom);
    connect(view(), &PictureView::zoomChanged, this, &SelectionDialog::showZoom);
    connect(applyButton, &QPushButton::clicked, this, &SelectionDialog::apply);
}

void SelectionDialog::addControl(QWidget* control) {
    m_panel->layout()->addWidget(control);
}

void SelectionDialog::pictureLoaded() {
    m_start = workPicture();
    chooseSelection(SelectionKind::None);
    m_zoomBox->setCurrentIndex(m_startZoomIndex);
    // Called directly because setCurrentIndex emits no change when the list already stands at the
    // start index.
    takeZoom(m_startZoomIndex);
    m_panel->show();
}

// The old tool is deleted before a new one is made, so only one overlay follows the view's
// strokes, and the cursor a lasso may have set is dropped. When allowsSelection() is false or kind
// is None, no tool is made and the plain start picture is shown.
void SelectionDialog::chooseSelection(SelectionKind kind) {
    m_kind = kind;
    m_kindButtons[static_cast<int>(kind)]->setChecked(true);
    editablePicture() = m_start;
    delete m_tool;
    m_tool = nullptr;
    view()->viewport()->unsetCursor();
    if (std::unique_ptr<Selection> selection =
            allowsSelection() ? MakeSelection(kind, m_start) : nullptr) {
        m_tool = new SelectionTool(view(), std::move(selection));
        connect(m_tool, &SelectionTool::changed, this, &SelectionDialog::showSelection);
        // For a lasso, compose does nothing until it has a mask, so the plain start picture stays
        // shown.
        m_tool->selection().compose(editablePicture());
    }
    m_resetButton->setVisible(kind == SelectionKind::Lasso);
    showWork();
}

void SelectionDialog::showWork() {
    // Reports the whole picture as changed.
    emit pictureChanged(QRect(0, 0, workPicture().Width(), workPicture().Height()));
}

void SelectionDialog::showSelection() {
    // Ignored until the selection has a mask, for example while a lasso's outline is still open.
    if (!m_tool || !m_tool->selection().hasMask()) return;
    m_tool->selection().compose(editablePicture());
    showWork();
}

void SelectionDialog::apply() {
    // applySelection may change m_start; choosing None then shows that result and drops the tool.
    applySelection(m_start);
    chooseSelection(SelectionKind::None);
}

void SelectionDialog::accept() {
    // Applying first makes the handed-over picture hold the last selection's work.
    apply();
    WorkspaceDialog::accept();
}

// Compares within 1e-9 because the zoom is a double: a zoom of 1.5 matches 150 at index 5.
void SelectionDialog::showZoom(double zoom) {
    // A zoom from the buttons or the wheel that is not in the list leaves the list blank.
    const auto listed =
        std::find_if(zoomPercents().begin(), zoomPercents().end(),
                     [zoom](int percent) { return std::abs(percent / 100.0 - zoom) < 1e-9; });
    // Blocked so that following the view does not call takeZoom and set the zoom again.
    const QSignalBlocker quiet(m_zoomBox);
    m_zoomBox->setCurrentIndex(
        listed == zoomPercents().end() ? -1 : static_cast<int>(listed - zoomPercents().begin()));
}

void SelectionDialog::takeZoom(int index) {
    // Ignores -1, which is the blank list, and any index past the end. Index 3 gives a zoom of
    // 1.0.
    if (index < 0 || index >= zoomPercents().size()) return;
    view()->setZoom(zoomPercents()[index] / 100.0);
}

} // namespace ornell
