#pragma once

#include "collagewindows/PickerCells.h"

#include <QImage>
#include <string>
#include <vector>

namespace ornell {

// The pattern selector of the pattern page: previews of the pattern files of a folder,
// eight to a page in two columns, and a click on one chooses it. Previews are read again
// each time a page is drawn, so a pattern saved meanwhile shows as it is now.
class PatternSelector : public PickerCells {
    Q_OBJECT

public:
    PatternSelector(const std::string& folder, QWidget* parent = nullptr);

    // Back to page 0 with nothing chosen; the folder is read again.
    void Refresh();
    // Ignored outside 0 .. PageCount() - 1.
    void SetPage(int page);
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    int Chosen() const { return m_chosen; }
    const std::vector<std::string>& Files() const { return m_files; }
    // The page as drawn: the previews on the button face.
    const QImage& PageImage() const { return m_pageImage; }

signals:
    void patternChosen(int index, const QString& fileName);

protected:
    void paintCells(QPainter& painter) override;

private:
    void scan();
    void drawPage();
    void choose(int cell);

    std::string m_folder;
    std::vector<std::string> m_files;
    int m_pageCount = 0;
    int m_page = 0;
    int m_chosen = -1;
    QImage m_pageImage;
};

} // namespace ornell
