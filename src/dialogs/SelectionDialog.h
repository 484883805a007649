#pragma once

#include "dialogs/SelectionKind.h"
#include "dialogs/WorkspaceDialog.h"

#include <QVector>

class QAbstractButton;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace ornell {

class SelectionTool;

// The window of a tool that works inside a selection the user draws on its picture: the
// choice of selection (none, ellipse, rectangle, rounded rectangle, lasso; Reset clears a
// lasso), a list of zooms, Apply, and what the tool adds. Choosing a selection starts again
// from the picture as last applied; OK applies, then hands the picture over.
class SelectionDialog : public WorkspaceDialog {
    Q_OBJECT

public:
    SelectionKind selectionKind() const { return m_kind; }
    // As the selection buttons do.
    void chooseSelection(SelectionKind kind);
    // The current selection's tool, or null for none.
    SelectionTool* selectionTool() const { return m_tool; }
    // The picture as last applied.
    const Bitmap32& startPicture() const { return m_start; }
    // The zooms of the list, in percent.
    static const QVector<int>& zoomPercents();

    void accept() override;

protected:
    SelectionDialog(TextKey title, int startZoomIndex, QWidget* parent);

    void pictureLoaded() override;
    // Whether a selection may be made on the picture.
    virtual bool allowsSelection() const { return true; }
    // What Apply does; it then turns the selection off.
    virtual void applySelection(Bitmap32& start) = 0;
    // The work picture changed as a whole, or the selection must be shown again.
    void showWork();
    void showSelection();
    // Where the tool puts controls of its own, after the selection buttons.
    void addControl(QWidget* control);

private:
    void apply();
    void takeZoom(int index);
    void showZoom(double zoom);

    Bitmap32 m_start;
    SelectionKind m_kind = SelectionKind::None;
    SelectionTool* m_tool = nullptr;
    QWidget* m_panel;
    QVector<QRadioButton*> m_kindButtons;
    QPushButton* m_resetButton;
    QComboBox* m_zoomBox;
    int m_startZoomIndex;
};

} // namespace ornell
