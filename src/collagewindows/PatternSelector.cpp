#include "collagewindows/PatternSelector.h"

#include "collagewindows/PatternPreview.h"
#include "common/Text.h"
#include "rasterqt/BitmapImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <filesystem>

namespace ornell {

namespace {

const QColor kHoverColor = QColor::fromRgba(0xFF0000FF);
const QColor kChosenColor = QColor::fromRgba(0xFFFFA500);
constexpr int kStep = PatternSelector::kCellSize + PatternSelector::kGap;

} // namespace

PatternSelector::PatternSelector(const std::string& folder, QWidget* parent)
    : QWidget(parent)
    , m_folder(folder) {
    setFixedSize(sizeHint());
    setMouseTracking(true);
    scan();
    drawPage();
}

QSize PatternSelector::sizeHint() const {
    return {kColumns * kCellSize + (kColumns - 1) * kGap, kRows * kCellSize + (kRows - 1) * kGap};
}

void PatternSelector::scan() {
    std::error_code error;
    if (!std::filesystem::is_directory(m_folder, error)) return;
    m_files.clear();
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        if (entry.is_regular_file(error) &&
            AsciiLower(entry.path().extension().string()) == ".ppdf")
            m_files.push_back(entry.path().string());
    std::sort(m_files.begin(), m_files.end());
    const int count = static_cast<int>(m_files.size());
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

QRect PatternSelector::CellRect(int cell) const {
    return {(cell % kColumns) * kStep, (cell / kColumns) * kStep, kCellSize, kCellSize};
}

int PatternSelector::CellAt(QPoint point) const {
    for (int cell = 0; cell < kPerPage; ++cell)
        if (CellRect(cell).contains(point)) return cell;
    return -1;
}

void PatternSelector::drawPage() {
    m_pageImage = QImage(sizeHint(), QImage::Format_ARGB32_Premultiplied);
    m_pageImage.fill(palette().color(QPalette::Button));
    QPainter painter(&m_pageImage);
    const int first = m_page * kPerPage;
    const int last = std::min(first + kPerPage, static_cast<int>(m_files.size()));
    for (int i = first; i < last; ++i) {
        const Bitmap32 preview = MakePatternPreview(m_files[static_cast<std::size_t>(i)]);
        if (preview.Empty()) continue;
        const QPoint centre = CellRect(i - first).topLeft() + QPoint(kCellSize / 2, kCellSize / 2);
        painter.drawImage(centre - QPoint(preview.Width() / 2, preview.Height() / 2),
                          ToPremultipliedImage(preview));
    }
    update();
}

void PatternSelector::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_pageImage);
    painter.setPen(QPen(Qt::white, 1));
    for (int cell = 0; cell < kPerPage; ++cell)
        painter.drawRect(CellRect(cell).adjusted(0, 0, -1, -1));
    if (m_hover >= 0) {
        painter.setPen(QPen(kHoverColor, 2));
        painter.drawRect(CellRect(m_hover).adjusted(1, 1, -1, -1));
    }
    const int chosenCell = m_chosen - m_page * kPerPage;
    if (m_chosen >= 0 && chosenCell >= 0 && chosenCell < kPerPage) {
        painter.setPen(QPen(kChosenColor, 2));
        painter.drawRect(CellRect(chosenCell).adjusted(1, 1, -1, -1));
    }
}

void PatternSelector::mouseMoveEvent(QMouseEvent* event) {
    m_hover = CellAt(event->position().toPoint());
    setCursor(m_hover >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void PatternSelector::leaveEvent(QEvent*) {
    m_hover = -1;
    update();
}

void PatternSelector::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int cell = CellAt(event->position().toPoint());
    const int index = cell < 0 ? -1 : cell + m_page * kPerPage;
    if (index < 0 || index >= static_cast<int>(m_files.size()) || index == m_chosen) return;
    m_chosen = index;
    update();
    emit patternChosen(index, QString::fromStdString(m_files[static_cast<std::size_t>(index)]));
}

} // namespace ornell
