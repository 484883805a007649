#include "editor/FilterGallery.h"

#include "editor/GalleryPreviews.h"
#include "filters/FilterCatalogue.h"

#include <QKeyEvent>
#include <QPixmap>

namespace ornell {
namespace {

// Room for two lines of the name beneath each preview.
constexpr int kNameLines = 2;
constexpr int kSpacing = 8;
constexpr int kNameRole = Qt::UserRole;

// The name with an invisible break after each word of a joined name ("ArgentaFilter1",
// "ContrastDesatFilter2"), so that it wraps beneath its preview instead of being cut.
QString wrappableName(const QString& name) {
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool wordStarts = i > 0 && name[i - 1].isLower() && (c.isUpper() || c.isDigit());
        if (wordStarts) text += QChar(0x200B);
        text += c;
    }
    return text;
}

} // namespace

FilterGallery::FilterGallery(QWidget* parent)
    : QListWidget(parent)
    , m_previews(new GalleryPreviews(QSize(kItemWidth, kItemHeight), this)) {
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setFlow(QListView::LeftToRight);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setIconSize(QSize(kItemWidth, kItemHeight));
    const QSize grid(kItemWidth + kSpacing,
                     kItemHeight + kSpacing + kNameLines * fontMetrics().lineSpacing());
    setGridSize(grid);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet("QListWidget::item { border-radius: 3px; }"
                  "QListWidget::item:hover { background: #d8e6f8; }"
                  "QListWidget::item:selected { background: #3070e0; color: white; }");

    // Every item is there at once, so the list can be searched and used while the previews
    // are still being made.
    QPixmap blank(kItemWidth, kItemHeight);
    blank.fill(Qt::transparent);
    const QIcon placeholder(blank);
    for (const std::string_view filter : PreviewFilterNames()) {
        const QString name =
            QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size()));
        auto* item = new QListWidgetItem(placeholder, wrappableName(name), this);
        item->setData(kNameRole, name);
        item->setToolTip(name);
        item->setData(Qt::AccessibleTextRole, name);
        item->setSizeHint(grid);
    }

    connect(this, &QListWidget::itemDoubleClicked, this, &FilterGallery::applySelected);
    connect(m_previews, &GalleryPreviews::previewReady, this, &FilterGallery::showPreview);
    connect(m_previews, &GalleryPreviews::finished, this, &FilterGallery::previewsShown);
}

FilterGallery::~FilterGallery() = default;

void FilterGallery::showPicture(std::shared_ptr<const Bitmap32> picture) {
    m_previews->render(std::move(picture));
}

bool FilterGallery::rendering() const {
    return m_previews->rendering();
}

void FilterGallery::showPreview(int index, const QImage& cell) {
    // A filter that failed on this picture keeps the preview it had.
    if (QListWidgetItem* shown = item(index); shown && !cell.isNull())
        shown->setIcon(QIcon(QPixmap::fromImage(cell)));
}

void FilterGallery::filterByName(const QString& text) {
    const QString wanted = text.trimmed();
    QListWidgetItem* firstMatch = nullptr;
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* candidate = item(row);
        const bool matches = filterName(*candidate).contains(wanted, Qt::CaseInsensitive);
        candidate->setHidden(!matches);
        if (matches && !firstMatch) firstMatch = candidate;
    }
    const QList<QListWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty() && !selected.front()->isHidden()) return;
    if (firstMatch && !wanted.isEmpty())
        setCurrentItem(firstMatch);
    else
        clearSelection();
}

QString FilterGallery::filterName(const QListWidgetItem& item) {
    return item.data(kNameRole).toString();
}

void FilterGallery::keyPressEvent(QKeyEvent* event) {
    // Enter applies the chosen filter too, so the gallery works without a mouse.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        applySelected();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FilterGallery::applySelected() {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || selected.front()->isHidden()) return;
    emit filterChosen(filterName(*selected.front()));
}

} // namespace ornell
