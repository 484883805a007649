/*
 * Lists a folder's .ppdf files (extension matched in any case) in sorted order and shows them
 * eight to a page on the PickerCells grid. scan() fills the list and page count, drawPage()
 * renders the current page's previews once into m_pageImage, and paintCells() copies that image in
 * place of base-class thumbnails. A pressed cell maps back to a file index through the current
 * page.
 */
#include "collagewindows/PatternSelector.h"

#include "collagewindows/PatternPreview.h"
#include "common/Text.h"
#include "rasterqt/BitmapImage.h"

#include <QPainter>
#include <algorithm>
#include <filesystem>

namespace ornell {

PatternSelector::PatternSelector(const std::string& folder, QWidget* parent)
    : PickerCells(parent)
    , m_folder(folder) {
    connect(this, &PickerCells::cellPressed, this, &PatternSelector::choose);
    scan();
    drawPage();
}

void PatternSelector::scan() {
    std::error_code error;
    // A missing or unreadable folder leaves the list and page count as they were.
    if (!std::filesystem::is_directory(m_folder, error)) return;
    m_files.clear();
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        if (entry.is_regular_file(error) &&
            AsciiLower(entry.path().extension().string()) == ".ppdf")
            m_files.push_back(entry.path().string());
    std::sort(m_files.begin(), m_files.end());
    const int count = static_cast<int>(m_files.size());
    // Rounds up: 17 files at 8 per page give (17 + 7) / 8 = 3 pages; no files give 0.
    m_pageCount = (count + kPerPage - 1) / kPerPage;
}

void PatternSelector::Refresh() {
    m_page = 0;
    m_chosen = -1;
    scan();
    drawPage();
}

void PatternSelector::SetPage(int page) {
    if (page < 0 || page >= m_pageCount || page == m_page) return;
    m_page = page;
    drawPage();
}

// The previews are drawn once per page, not at every repaint, since each one reads its file.
void PatternSelector::drawPage() {
    m_pageImage = QImage(sizeHint(), QImage::Format_ARGB32_Premultiplied);
    m_pageImage.fill(palette().color(QPalette::Button));
    QPainter painter(&m_pageImage);
    const int first = m_page * kPerPage;
    const int last = std::min(first + kPerPage, static_cast<int>(m_files.size()));
    for (int i = first; i < last; ++i) {
        const Bitmap32 preview = MakePatternPreview(m_files[static_cast<std::size_t>(i)]);
        if (preview.Empty()) continue;
        const QPoint centre = cellRect(i - first).topLeft() + QPoint(kCell / 2, kCell / 2);
        painter.drawImage(centre - QPoint(preview.Width() / 2, preview.Height() / 2),
                          ToPremultipliedImage(preview));
    }
    // m_chosen counts over all files: chosen 10 on page 1 (first 8) marks cell 2, while on page 0
    // it gives 10, off the page, so no cell is marked.
    const int chosenCell = m_chosen - first;
    setChosenCell(m_chosen >= 0 && chosenCell >= 0 && chosenCell < kPerPage ? chosenCell : -1);
}

void PatternSelector::paintCells(QPainter& painter) {
    painter.drawImage(0, 0, m_pageImage);
}

void PatternSelector::choose(int cell) {
    const int index = cell + m_page * kPerPage;
    // Cells past the last file of a short last page have no file and are ignored.
    if (index >= static_cast<int>(m_files.size())) return;
    m_chosen = index;
    setChosenCell(cell);
    emit patternChosen(index, QString::fromStdString(m_files[static_cast<std::size_t>(index)]));
}

} // namespace ornell
