#pragma once

#include <QImage>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QListView;
class QModelIndex;

namespace ornell {

class DecorationCells;
class DecorationCellPainter;

// The editor's "Pictures" tab: a box choosing the built-in symbols or a decoration category,
// and the list of what it holds, three to a row. A category's pictures come from its pack in
// the per-user data folder, fetched first when missing; the first five categories offer each
// picture also flipped left to right. A double-click hands the item to the editor, which
// adds it to the picture.
class DecorationPanel : public QWidget {
    Q_OBJECT

public:
    // Fetches a missing pack from `address` into `packPath`; true once it is there.
    using Fetch = std::function<bool(const QUrl& address, const QString& packPath)>;

    static constexpr int kSymbolSide = 48;
    static constexpr int kPictureSide = 96;
    // The categories whose pictures are offered twice, as stored and mirrored.
    static constexpr int kMirroredCategories = 5;

    // Fetching asks the user first (the download dialog) unless another `fetch` is given.
    explicit DecorationPanel(QWidget* parent = nullptr, Fetch fetch = {});
    ~DecorationPanel() override;

    QComboBox* categoryBox() const { return m_categoryBox; }
    QListView* list() const { return m_list; }
    // The categories after the symbols entry, in box order.
    const QStringList& categories() const { return m_categories; }
    // The side of a list item now.
    int itemSide() const;
    int itemCount() const;
    // What went wrong with the last pack, or an empty text.
    QString problem() const;

    // Hands item `row` over as a double-click does.
    void choose(int row);

signals:
    void symbolChosen(const QString& pathText);
    void pictureChosen(const QImage& picture);

private:
    void showCategory(int entry);
    void loadSymbols();
    void loadCategory(const QString& category, bool mirrored);
    void report(const QString& text);

    Fetch m_fetch;
    QStringList m_categories;
    QComboBox* m_categoryBox;
    QListView* m_list;
    QLabel* m_problem;
    DecorationCells* m_cells;
    DecorationCellPainter* m_painter;
};

} // namespace ornell
