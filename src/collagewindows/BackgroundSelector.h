#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QToolButton;

namespace ornell {

class PickerCells;

// The background pictures of the free collage page: the .bmp, .jpg, .jpeg and .png files of
// one folder (not its subfolders), sorted by name, eight to a page, with buttons for the
// previous and next page and for reading the folder again, and the page number "n/m".
// A press on a picture chooses it; a file that cannot be read shows an empty cell and
// cannot be chosen.
class BackgroundSelector : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundSelector(const std::string& folder, QWidget* parent = nullptr);

    // Reads the folder again and returns to the first page with nothing chosen.
    void refresh();
    // Ignored outside 0 .. pageCount() - 1.
    void setPage(int page);
    int page() const { return m_page; }
    // At least one, empty as it may be.
    int pageCount() const;
    const std::vector<std::string>& files() const { return m_files; }
    // The chosen file's index, or -1.
    int chosen() const { return m_chosen; }
    void clearChoice();

    PickerCells& cells() { return *m_cells; }
    const QLabel& pageLabel() const { return *m_pageLabel; }
    QToolButton& previousButton() { return *m_previous; }
    QToolButton& nextButton() { return *m_next; }
    QToolButton& refreshButton() { return *m_refresh; }

signals:
    void backgroundChosen(const QString& fileName);

private:
    void scan();
    // The thumbnails of the current page and the page label.
    void showPage();
    void choose(int cell);

    std::string m_folder;
    std::vector<std::string> m_files;
    int m_page = 0;
    int m_chosen = -1;
    PickerCells* m_cells = nullptr;
    QLabel* m_pageLabel = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_refresh = nullptr;
};

} // namespace ornell
