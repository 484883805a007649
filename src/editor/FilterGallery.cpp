#include "editor/FilterGallery.h"

#include "editor/PictureFiles.h"
#include "rasterqt/BitmapImage.h"

#include <QFileInfo>
#include <QPainter>

namespace ornell {
namespace {

constexpr int kMargin = 5;
constexpr int kTagRole = Qt::UserRole;

// The preview scaled to fit its cell less the margin, centred on a transparent cell.
QIcon previewIcon(const QString& path) {
    QPixmap cell(FilterGallery::kItemWidth, FilterGallery::kItemHeight);
    cell.fill(Qt::transparent);
    if (const auto picture = readPictureFile(path)) {
        const QImage image = ToPremultipliedImage(*picture).scaled(
            cell.width() - 2 * kMargin, cell.height() - 2 * kMargin, Qt::KeepAspectRatio,
            Qt::SmoothTransformation);
        QPainter(&cell).drawImage((cell.width() - image.width()) / 2,
                                  (cell.height() - image.height()) / 2, image);
    }
    return QIcon(cell);
}

} // namespace

FilterGallery::FilterGallery(QWidget* parent)
    : QListWidget(parent) {
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setFlow(QListView::LeftToRight);
    setIconSize(QSize(kItemWidth, kItemHeight));
    setGridSize(QSize(kItemWidth + 8, kItemHeight + 8));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Items have no text, so the whole cell shows the selection and the hover.
    setStyleSheet("QListWidget::item { border-radius: 3px; }"
                  "QListWidget::item:hover { background: #d8e6f8; }"
                  "QListWidget::item:selected { background: #3070e0; }");
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { listFiltersDblClick(); });
}

void FilterGallery::fill(const std::vector<std::string>& previewFiles) {
    clear();
    for (const std::string& file : previewFiles) {
        const QString path = QString::fromStdString(file);
        const QString tag = QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(previewIcon(path), QString(), this);
        item->setData(kTagRole, tag);
        item->setToolTip(tag.left(tag.indexOf(QLatin1String(".png"))));
        item->setSizeHint(QSize(kItemWidth + 8, kItemHeight + 8));
    }
}

QString FilterGallery::tag(const QListWidgetItem& item) {
    return item.data(kTagRole).toString();
}

void FilterGallery::listFiltersDblClick() {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !onApply) return;
    onApply(tag(*selected.front()));
}

} // namespace ornell
