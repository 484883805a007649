#pragma once

#include "collage/PatternDesigner.h"

#include <QWidget>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace ornell {

class DesignerColorWindow;
class PatternDesignerView;

// The "Pattern Designer" page: the design canvas with its tool bars (shape style and edge
// count; clear, delete, duplicate, flip and turn; the fill colour; the canvas size and the
// selected handle's position) and a status bar with the pointer's press and position and
// the extent of the drag. Patterns are kept in pattern files through askToLoad() and
// askToSave(), for the window's Load... and Save As... buttons.
class PatternDesignerPage : public QWidget {
    Q_OBJECT

public:
    // `dataFolder` (ending in "/") holds the "Patterns" folder and the colour spectrum.
    explicit PatternDesignerPage(const std::string& dataFolder, QWidget* parent = nullptr);
    ~PatternDesignerPage() override;

    PatternDesigner& designer() { return m_designer; }
    PatternDesignerView& view() { return *m_view; }
    QScrollArea& viewArea() { return *m_viewArea; }
    std::string patternsFolder() const { return m_dataFolder + "Patterns/"; }

    // The open and save dialogs in the patterns folder.
    void askToLoad();
    void askToSave();
    // Replaces the design by a pattern file; false, with the reason told, when the file is
    // not taken.
    bool loadPattern(const std::string& fileName);
    // Writes the design under PatternSaveName(chosenName); false, with the reason told,
    // when nothing was written. After a save patternSaved() announces the file.
    bool savePattern(const std::string& chosenName);

    // The tool bar. Its buttons perform an operation of the designer (clear, delete,
    // duplicate, flip, turn) with the hourglass, then show the canvas and the controls.
    void setShapeStyle(int item);
    void setFillColor(Color32 color);
    void perform(void (PatternDesigner::*operation)());
    // The colour window, made on first use; null before.
    DesignerColorWindow* colorWindow() const { return m_colorWindow; }
    void openColorWindow();

    // The status bar's three panels (press, pointer, extent) and the last message told.
    QString statusPanel(int index) const;
    QString message() const;

signals:
    // A pattern file was written: the pattern selector should read its folder again.
    void patternSaved(const QString& fileName);

private:
    QWidget* makeShapeBar();
    QWidget* makeSizeBar();
    QWidget* makeStatusBar();
    // A labelled edit on the bar; the label and the edit join `group` when one is given.
    QLineEdit* addEdit(QWidget* bar, const char* role, const QString& label,
                       std::vector<QWidget*>* group = nullptr);
    // After a press, and while a handle is dragged: the handle edits follow the selected
    // handle, and are disabled without one.
    void showHandle();
    // After the selection may have changed: the buttons that act on it.
    void showSelection();
    void showCanvasSize();
    void showFillColor();
    void applyEdgeCount(const QString& text);
    void applyCanvasSide(QLineEdit* edit, void (PatternDesigner::*set)(int));
    void applyHandleEdit(QLineEdit* edited);
    void pointerPressed(QPoint at);
    void pointerMoved(QPoint at);
    void tell(const QString& message);

    std::string m_dataFolder;
    PatternDesigner m_designer;
    PatternDesignerView* m_view = nullptr;
    QScrollArea* m_viewArea = nullptr;
    QComboBox* m_shapeStyle = nullptr;
    QLabel* m_edgeLabel = nullptr;
    QLineEdit* m_edgeCount = nullptr;
    std::vector<QToolButton*> m_selectionButtons;
    std::vector<QToolButton*> m_flipButtons;
    QToolButton* m_fillSwatch = nullptr;
    QLineEdit* m_canvasWidth = nullptr;
    QLineEdit* m_canvasHeight = nullptr;
    std::vector<QWidget*> m_handleControls;
    QLineEdit* m_handleX = nullptr;
    QLineEdit* m_handleY = nullptr;
    QLabel* m_panels[3] = {};
    QLabel* m_message = nullptr;
    QPoint m_pressPoint;
    DesignerColorWindow* m_colorWindow = nullptr;
};

} // namespace ornell
