#include "editor/FilterGallery.h"

#include "editor/PictureFiles.h"
#include "rasterqt/BitmapImage.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>

namespace ornell {
namespace {

constexpr int kMargin = 5;
constexpr int kTagRole = Qt::UserRole;

} // namespace

// The preview scaled to fit its cell less the margin, centred on a transparent cell.
FilterGallery::Preview FilterGallery::loadPreview(const std::string& file) {
    const QString path = QString::fromStdString(file);
    QImage cell(kItemWidth, kItemHeight, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    if (const auto picture = readPictureFile(path)) {
        const QImage image = ToPremultipliedImage(*picture).scaled(
            cell.width() - 2 * kMargin, cell.height() - 2 * kMargin, Qt::KeepAspectRatio,
            Qt::SmoothTransformation);
        QPainter(&cell).drawImage((cell.width() - image.width()) / 2,
                                  (cell.height() - image.height()) / 2, image);
    }
    return {path, cell};
}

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
    connect(this, &QListWidget::itemDoubleClicked, this, &FilterGallery::applySelected);
}

void FilterGallery::keyPressEvent(QKeyEvent* event) {
    // Enter applies the chosen filter too, so the gallery works without a mouse.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        applySelected();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FilterGallery::fill(const std::vector<Preview>& previews) {
    clear();
    for (const Preview& preview : previews) {
        const QString fileName = QFileInfo(preview.path).fileName();
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(preview.cell)), QString(), this);
        item->setData(kTagRole, fileName);
        const QString name = filterName(*item);
        item->setToolTip(name);
        item->setData(Qt::AccessibleTextRole, name);
        item->setSizeHint(QSize(kItemWidth + 8, kItemHeight + 8));
    }
}

QString FilterGallery::tag(const QListWidgetItem& item) {
    return item.data(kTagRole).toString();
}

QString FilterGallery::filterName(const QListWidgetItem& item) {
    const QString fileName = tag(item);
    return fileName.left(fileName.indexOf(QLatin1String(".png")));
}

void FilterGallery::applySelected() {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return;
    emit filterChosen(tag(*selected.front()));
}

} // namespace ornell
