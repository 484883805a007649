#pragma once

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace ornell {

// The one-click filter gallery: a grid of previews, three to a row, each item tagged with
// its preview file's name ("Blue Breeze.png"). A double-click asks for that filter.
class FilterGallery : public QListWidget {
public:
    static constexpr int kItemWidth = 64;
    static constexpr int kItemHeight = 60;

    explicit FilterGallery(QWidget* parent = nullptr);

    // One item per preview file, in the order given.
    void fill(const std::vector<std::string>& previewFiles);
    // The file name of an item.
    static QString tag(const QListWidgetItem& item);

    // Applies the selected item's filter; nothing when no item is selected.
    void listFiltersDblClick();

    std::function<void(const QString& fileName)> onApply;
};

} // namespace ornell
