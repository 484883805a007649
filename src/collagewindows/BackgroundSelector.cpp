/*
 * Shows the picture files of one folder a page of PickerCells::kPerPage thumbnails at a time. The
 * constructor wires the buttons and ends in refresh, which scans the folder and shows the first
 * page. Paging remakes the page's thumbnails through showPage. m_chosen is an index into m_files
 * rather than a cell, so it outlives paging; showPage maps it back to a cell only on the page that
 * holds it, and choose emits backgroundChosen with the file's path.
 */
#include "collagewindows/BackgroundSelector.h"

#include "collage/PictureFiles.h"
#include "collagewindows/PageLayout.h"
#include "collagewindows/PickerCells.h"
#include "collagewindows/ThumbnailMaker.h"
#include "dialogs/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

namespace ornell {

BackgroundSelector::BackgroundSelector(const std::string& folder, QWidget* parent)
    : QWidget(parent)
    , m_folder(folder)
    , m_cells(new PickerCells(this))
    , m_pageLabel(named("pageLabel", new QLabel(this)))
    , m_previous(MakeToolButton("previousPage", "\u25c0", "Previous backgrounds", this))
    , m_next(MakeToolButton("nextPage", "\u25b6", "Next backgrounds", this))
    , m_refresh(MakeToolButton("refresh", "\u27f3", "Read the backgrounds folder again", this)) {
    m_pageLabel->setAlignment(Qt::AlignCenter);
    connect(m_cells, &PickerCells::cellPressed, this, &BackgroundSelector::choose);
    connect(m_previous, &QToolButton::clicked, this, [this] { setPage(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { setPage(m_page + 1); });
    connect(m_refresh, &QToolButton::clicked, this, &BackgroundSelector::refresh);

    auto* paging = new QHBoxLayout;
    paging->addWidget(m_previous);
    paging->addWidget(m_pageLabel, 1);
    paging->addWidget(m_next);
    paging->addWidget(m_refresh);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_cells, 0, Qt::AlignHCenter);
    column->addLayout(paging);
    // Runs last, once the cells and label exist, to fill the first page.
    refresh();
}

void BackgroundSelector::scan() {
    m_files.clear();
    // The error_code forms mean a missing or unreadable folder gives an empty list instead of an
    // exception when the iteration starts.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        if (entry.is_regular_file(error) && IsSupportedPictureFile(entry.path().string()))
            m_files.push_back(entry.path().string());
    // Sorts by the whole path string, so the order is by byte value and case-sensitive.
    std::sort(m_files.begin(), m_files.end());
}

void BackgroundSelector::refresh() {
    scan();
    m_page = 0;
    m_chosen = -1;
    showPage();
}

int BackgroundSelector::pageCount() const {
    const int count = static_cast<int>(m_files.size());
    // Ceiling division: with eight per page, 17 files give (17 + 7) / 8 = 3 pages; no files still
    // give 1.
    return std::max(1, (count + PickerCells::kPerPage - 1) / PickerCells::kPerPage);
}

void BackgroundSelector::setPage(int page) {
    // Returning on the current page avoids remaking its thumbnails.
    if (page < 0 || page >= pageCount() || page == m_page) return;
    m_page = page;
    showPage();
}

void BackgroundSelector::showPage() {
    const int first = m_page * PickerCells::kPerPage;
    // The last page may be short, so last is clamped to the file count.
    const int last = std::min(first + PickerCells::kPerPage, static_cast<int>(m_files.size()));
    std::vector<QImage> thumbnails;
    for (int i = first; i < last; ++i)
        thumbnails.push_back(
            MakeThumbnail(m_files[static_cast<std::size_t>(i)], PickerCells::kCell));
    m_cells->setThumbnails(std::move(thumbnails));
    // Example: with eight per page, file 10 is cell 2 on page 1 (first 8); on page 0 the
    // difference 10 falls outside 0..7 and no cell is marked.
    const int chosenCell = m_chosen - first;
    m_cells->setChosenCell(chosenCell >= 0 && chosenCell < PickerCells::kPerPage ? chosenCell : -1);
    m_pageLabel->setText(QString("%1/%2").arg(m_page + 1).arg(pageCount()));
}

void BackgroundSelector::choose(int cell) {
    // Only a cell with a thumbnail is accepted, which keeps unreadable files from being chosen.
    if (m_cells->thumbnail(cell).isNull()) return;
    m_chosen = m_page * PickerCells::kPerPage + cell;
    m_cells->setChosenCell(cell);
    emit backgroundChosen(QString::fromStdString(m_files[static_cast<std::size_t>(m_chosen)]));
}

// Emits nothing; only the marking and the index are reset.
void BackgroundSelector::clearChoice() {
    m_chosen = -1;
    m_cells->setChosenCell(-1);
}

} // namespace ornell
