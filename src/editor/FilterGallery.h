#pragma once

#include "raster/Bitmap32.h"

#include <QListWidget>
#include <memory>

namespace ornell {

class GalleryPreviews;

// The one-click filter gallery: one item per filter of the catalogue, in preview order, each
// showing the filter applied to a small copy of the current picture with the filter's name
// beneath (also its tooltip and its name for screen readers). The previews are made on
// workers; the items are there from the start and take their previews as they arrive. A
// double-click or Enter asks for the selected item's filter.
class FilterGallery : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kItemWidth = 64;
    static constexpr int kItemHeight = 60;

    explicit FilterGallery(QWidget* parent = nullptr);
    ~FilterGallery() override;

    // Makes the previews of `picture` anew (none: the built-in sample) in the background;
    // those of the picture shown before stop and never arrive after this call.
    void showPicture(std::shared_ptr<const Bitmap32> picture);
    // True until every preview of the last picture arrived.
    bool rendering() const;

    // Shows only the items whose filter name holds `text`, letter case aside (all for an
    // empty text). When the selected item goes out of sight, the first match is selected,
    // so that Enter applies it.
    void filterByName(const QString& text);

    // The filter an item applies.
    static QString filterName(const QListWidgetItem& item);

    // Asks for the selected item's filter; nothing when no item is selected or it is hidden.
    void applySelected();

signals:
    void filterChosen(const QString& name);
    // Every preview of the last picture is shown.
    void previewsShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPreview(int index, const QImage& cell);

    GalleryPreviews* m_previews = nullptr;
};

} // namespace ornell
