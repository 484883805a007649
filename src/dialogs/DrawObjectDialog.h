#pragma once

#include "dialogs/DrawObject.h"
#include "dialogs/WorkspaceDialog.h"

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace ornell {

class DrawObjectLayer;
class DrawObjectProperties;

// The draw-object window: drawing objects placed over a copy of the picture, chosen from the
// Add menu or the context menu at the pointer (new objects elsewhere go to (20, 20)), selected,
// moved, turned, ordered, copied and pasted as text through the clipboard, and deleted. OK
// draws them into the work picture in their stacking order, which is what the editor keeps;
// Cancel leaves the picture as it came.
class DrawObjectDialog : public WorkspaceDialog {
    Q_OBJECT

public:
    explicit DrawObjectDialog(QWidget* parent = nullptr);

    DrawObjectLayer* layer() const { return m_layer; }
    // The work picture with the objects drawn on it.
    Bitmap32 result() const;
    // Where picture objects get their pictures: by default the user chooses a file. Nothing
    // means the user cancelled.
    void setPictureSource(std::function<std::optional<Bitmap32>()> source);

    void addObject(DrawObjectKind kind);
    void copyObjects();
    void pasteObjects();
    void deleteSelected();
    void extendLine();
    void changeImage();
    // Opens the slider window that turns the current object.
    void rotate();

    void done(int result) override;

protected:
    void pictureLoaded() override;

private:
    void createActions();
    void createMenus();
    void enableActions();
    void showContextMenu(QPointF at, QPoint globalPosition);
    void showCurrent();
    QAction* command(const QString& caption, const char* role, const QKeySequence& keys,
                     std::function<void()> run);

    DrawObjectLayer* m_layer;
    DrawObjectProperties* m_properties;
    std::function<std::optional<Bitmap32>()> m_pictureSource;
    QPointF m_contextPoint;
    std::vector<QAction*> m_addActions;
    QAction* m_okAction = nullptr;
    QAction* m_cancelAction = nullptr;
    QAction* m_frontAction = nullptr;
    QAction* m_backAction = nullptr;
    QAction* m_extendAction = nullptr;
    QAction* m_rotateAction = nullptr;
    QAction* m_changeImageAction = nullptr;
    QAction* m_selectAllAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QMenu* m_popup = nullptr;
};

} // namespace ornell
