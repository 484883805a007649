#pragma once

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

namespace ornell {

// The pattern selector of the pattern page: previews of the pattern files of a folder,
// eight to a page in two columns, and a click on one chooses it. Previews are read again
// each time a page is drawn, so a pattern saved meanwhile shows as it is now.
class PatternSelector : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColumns = 2;
    static constexpr int kRows = 4;
    static constexpr int kPerPage = kColumns * kRows;
    static constexpr int kCellSize = 60;
    static constexpr int kGap = 4;

    PatternSelector(const std::string& folder, QWidget* parent = nullptr);

    // Back to page 0 with nothing chosen; the folder is read again.
    void Refresh();
    // Ignored outside 0 .. PageCount() - 1.
    void SetPage(int page);
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    int Chosen() const { return m_chosen; }
    const std::vector<std::string>& Files() const { return m_files; }
    // The cell of the current page under a view point, or -1.
    int CellAt(QPoint point) const;
    QRect CellRect(int cell) const;
    // The page as drawn: the previews on the button face.
    const QImage& PageImage() const { return m_pageImage; }

    QSize sizeHint() const override;

signals:
    void patternChosen(int index, const QString& fileName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void scan();
    void drawPage();

    std::string m_folder;
    std::vector<std::string> m_files;
    int m_pageCount = 0;
    int m_page = 0;
    int m_chosen = -1;
    int m_hover = -1;
    QImage m_pageImage;
};

} // namespace ornell
