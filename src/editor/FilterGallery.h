#pragma once

#include <QImage>
#include <QListWidget>
#include <string>
#include <vector>

namespace ornell {

// The one-click filter gallery: a grid of previews, three to a row, each item tagged with
// its preview file's name ("Blue Breeze.png") and named for screen readers by its filter. A
// double-click asks for that filter.
class FilterGallery : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kItemWidth = 64;
    static constexpr int kItemHeight = 60;

    // A preview file made ready to be shown: its path and its picture fitted in a cell.
    struct Preview {
        QString path;
        QImage cell;
    };
    // Reads and fits a preview file; any thread may call it.
    static Preview loadPreview(const std::string& file);

    explicit FilterGallery(QWidget* parent = nullptr);

    // One item per preview, in the order given.
    void fill(const std::vector<Preview>& previews);
    // The file name of an item.
    static QString tag(const QListWidgetItem& item);
    // The filter an item applies.
    static QString filterName(const QListWidgetItem& item);

    // Asks for the selected item's filter; nothing when no item is selected.
    void applySelected();

signals:
    void filterChosen(const QString& fileName);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ornell
