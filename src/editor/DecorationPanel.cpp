/*
 * Builds the Pictures tab: a category box over a three-column list, with a label for pack problems
 * below. Choosing an entry disables the box, sets the cell side on both delegate and list, and
 * refills the model with the built-in symbol outlines or a category pack's pictures, fetching the
 * pack first when it is missing; a pack that fails to read is deleted and reported. A double-click
 * or choose() emits the row's picture or its path text.
 */
#include "editor/DecorationPanel.h"

#include "common/Log.h"
#include "dialogs/DownloadDialog.h"
#include "editor/DecorationCells.h"
#include "scene/BuiltinOutlines.h"
#include "shell/DecorationPack.h"
#include "shell/Lang.h"
#include "shell/PackDownload.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ornell {
namespace {

constexpr int kColumns = 3;

// A list of cells, always three to a row: as wide as a third of the list, and square up to
// the side asked for, smaller when the list is narrower than three of those (the editor's
// side panel is).
class ThreeColumnList : public QListView {
public:
    explicit ThreeColumnList(QWidget* parent)
        : QListView(parent) {
        setViewMode(QListView::IconMode);
        setMovement(QListView::Static);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    void setCellSide(int side) {
        m_side = side;
        fitGrid();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QListView::resizeEvent(event);
        fitGrid();
    }

private:
    void fitGrid() {
        // Example: a 200-wide viewport with side 96 gives 66 × 66 cells; a 360-wide one with side
        // 48 gives 120 × 48. The max keeps the column at least 1 on a tiny viewport.
        const int column = std::max(1, viewport()->width() / kColumns);
        setGridSize(QSize(column, std::min(m_side, column)));
    }

    int m_side = DecorationPanel::kSymbolSide;
};

bool askAndDownload(QWidget* owner, const QUrl& address, const QString& packPath) {
    DownloadDialog dialog(address, packPath, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

DecorationPanel::DecorationPanel(QWidget* parent, Fetch fetch)
    : QWidget(parent)
    , m_fetch(std::move(fetch))
    , m_categories(decorationCategories())
    , m_categoryBox(new QComboBox(this))
    , m_list(new ThreeColumnList(this))
    , m_problem(new QLabel(this))
    , m_cells(new DecorationCells(this))
    , m_painter(new DecorationCellPainter(this)) {
    // The default captures this so that the download dialog gets the panel as its owner.
    if (!m_fetch)
        m_fetch = [this](const QUrl& address, const QString& packPath) {
            return askAndDownload(this, address, packPath);
        };
    m_categoryBox->setObjectName(QStringLiteral("cmbAddPicture"));
    m_list->setObjectName(QStringLiteral("listPictures"));
    m_problem->setObjectName(QStringLiteral("packProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    m_list->setModel(m_cells);
    m_list->setItemDelegate(m_painter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_categoryBox);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_problem);

    m_categoryBox->addItem(lang(TextKey::BTN_ADD_symbol));
    m_categoryBox->addItems(m_categories);
    // Connected after the items are added, so filling the box starts no load; showCategory(0)
    // below loads the symbols once.
    connect(m_categoryBox, &QComboBox::currentIndexChanged, this, &DecorationPanel::showCategory);
    connect(m_list, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    showCategory(0);
}

DecorationPanel::~DecorationPanel() = default;

int DecorationPanel::itemSide() const {
    return m_painter->cellSide();
}

int DecorationPanel::itemCount() const {
    return m_cells->rowCount();
}

QString DecorationPanel::problem() const {
    return m_problem->text();
}

void DecorationPanel::choose(int row) {
    const QModelIndex index = m_cells->index(row);
    if (!index.isValid()) return;
    m_list->setCurrentIndex(index);
    const QVariant picture = index.data(DecorationCells::PictureRole);
    if (picture.isValid())
        emit pictureChosen(picture.value<QImage>());
    else
        emit symbolChosen(index.data(DecorationCells::PathTextRole).toString());
}

void DecorationPanel::showCategory(int entry) {
    // A download dialog runs its own event loop: a second change meanwhile waits its turn.
    if (!m_categoryBox->isEnabled() || entry < 0) return;
    // Stays disabled for the whole load, which is what the guard above tests.
    m_categoryBox->setEnabled(false);
    // Clears the previous category's problem text.
    report({});
    const int side = entry == 0 ? kSymbolSide : kPictureSide;
    m_painter->setCellSide(side);
    // m_list is made as a ThreeColumnList in the constructor, so this cast holds.
    static_cast<ThreeColumnList*>(m_list)->setCellSide(side);
    // Entry 0 is the symbols item; entries 1 to kMirroredCategories, the first five categories,
    // are mirrored.
    if (entry == 0)
        loadSymbols();
    else
        loadCategory(m_categories.value(entry - 1), entry <= kMirroredCategories);
    m_categoryBox->setEnabled(true);
}

void DecorationPanel::loadSymbols() {
    m_cells->setSymbols(symbolOutlines());
}

void DecorationPanel::loadCategory(const QString& category, bool mirrored) {
    // Cleared first so that a failed fetch or read leaves an empty list rather than the old
    // category.
    m_cells->clear();
    const QString path = decorationPackPath(category);
    // Goes on when the pack is present, or when the fetch reports success and the pack is then
    // present; a declined or failed fetch returns without a report.
    if (!decorationPackPresent(path) &&
        !(m_fetch(decorationPackAddress(category), path) && decorationPackPresent(path)))
        return;
    DecorationPackContents contents = readDecorationPack(path);
    if (!contents.error.isEmpty()) {
        // A damaged pack would stand in the way of a good one for ever.
        QFile::remove(path);
        report(contents.error + QStringLiteral(" It is fetched again on the next choice."));
        return;
    }
    for (QImage& picture : contents.pictures) {
        // Flipped before picture is moved away; each picture is followed directly by its mirror
        // image.
        QImage flipped = mirrored ? picture.mirrored(true, false) : QImage();
        m_cells->addPicture(std::move(picture), kPictureSide);
        if (mirrored) m_cells->addPicture(std::move(flipped), kPictureSide);
    }
    if (contents.skipped > 0)
        LogLine(category.toStdString() + ": " + std::to_string(contents.skipped) +
                " members of the pack are no picture");
}

void DecorationPanel::report(const QString& text) {
    // An empty text hides the label; a non-empty one is logged as well as shown.
    if (!text.isEmpty()) LogLine(text.toStdString());
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

} // namespace ornell
