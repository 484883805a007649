// The menus and shortcuts of the editor, and which commands are available when.
#include "editor/PicDesigner.h"

#include "editor/Guarded.h"
#include "scene/ImageObject.h"
#include "shell/DesktopServices.h"
#include "shell/Lang.h"

#include <QAction>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace ornell {
namespace {

// A menu entry with its caption, shortcut and command.
QAction* Entry(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
               std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu,
                     [caption, run = std::move(run)] { RunGuarded(caption.toStdString(), run); });
    return action;
}

} // namespace

void EditorWindow::CreateMenus() {
    QMenu* mnuFile = menuBar()->addMenu(Lang(TextKey::BTN_FILE));
    Entry(mnuFile, Lang(TextKey::BTN_NEW_IMAGE), QKeySequence("Ctrl+N"), [this] {
        mnuNewClick();
    })->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    Entry(mnuFile, Lang(TextKey::STR_OPEN_PIC), QKeySequence("Ctrl+O"), [this] {
        btnOpenClick();
    })->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Entry(mnuFile, Lang(TextKey::STR_SAVE_PIC), QKeySequence("Ctrl+S"), [this] {
        btnSaveClick();
    })->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    mnuFile->addSeparator();
    Entry(mnuFile, QStringLiteral("Photo Collage"), {}, [] { StartCollageMode(); });
    mnuFile->addSeparator();
    Entry(mnuFile, Lang(TextKey::BTN_QUIT), {}, [this] { close(); });

    QMenu* mnuEdit = menuBar()->addMenu(Lang(TextKey::BTN_EDIT));
    actResetAll = Entry(mnuEdit, Lang(TextKey::BTN_RESET), QKeySequence("Ctrl+Alt+Z"),
                        [this] { ActResetAllExecute(); });
    actUndo = Entry(mnuEdit, Lang(TextKey::BTN_UNDO_CHANGES), QKeySequence("Ctrl+Z"),
                    [this] { ActUndoExecute(); });
    actUndo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    mnuEdit->addSeparator();
    Entry(mnuEdit, Lang(TextKey::STR_ZOOMOUT), QKeySequence("Ctrl+F1"),
          [this] { btnZoomoutClick(); });
    Entry(mnuEdit, Lang(TextKey::STR_ZOOMIN), QKeySequence("Ctrl+F2"),
          [this] { btnZoomInClick(); });
    mnuEdit->addSeparator();
    actMergeLayers = Entry(mnuEdit, Lang(TextKey::BTN_MERGE_LAYERS), QKeySequence("Ctrl+M"),
                           [this] { ActMergeLayersExecute(); });
    mnuEdit->addSeparator();
    actCropImage = Entry(mnuEdit, Lang(TextKey::BTN_CROP), QKeySequence("Ctrl+Alt+C"),
                         [this] { ActCropImageExecute(); });
    Entry(mnuEdit, Lang(TextKey::BTN_ROTATE_RIGHT), {}, [this] { btnRotateRightClick(); });
    Entry(mnuEdit, Lang(TextKey::BTN_ROTATE_LEFT), {}, [this] { btnRotateLeftClick(); });
    Entry(mnuEdit, Lang(TextKey::BTN_FLIP_V), QKeySequence("Ctrl+Alt+V"),
          [this] { btnFlipVerticalClick(); });
    Entry(mnuEdit, Lang(TextKey::BTN_FLIP_H), QKeySequence("Ctrl+Alt+H"),
          [this] { btnFlipHorizontalClick(); });

    QMenu* mnuAdjust = menuBar()->addMenu(Lang(TextKey::BTN_ADJUST_IMAGE));
    Entry(mnuAdjust, Lang(TextKey::BTN_RESIZE), {}, [this] { btnResizeClick(); });
    Entry(mnuAdjust, Lang(TextKey::BTN_IMAGE_BOLDER), {}, [this] { btnImageBolderClick(); });
    Entry(mnuAdjust, Lang(TextKey::BTN_ADD_SHADOW), {}, [this] { btnAddShadowClick(); });
    Entry(mnuAdjust, Lang(TextKey::BTN_INVERT), {}, [this] { btnInvertClick(); });

    QMenu* mnuHelp = menuBar()->addMenu(Lang(TextKey::BTN_HELP));
    Entry(mnuHelp, Lang(TextKey::BTN_ABOUT), {}, [this] { btnAboutClick(); });
    Entry(mnuHelp, Lang(TextKey::BTN_LIKE_US), {},
          [] { OpenDocument(Lang(TextKey::STR_FACEBOOK_URL)); });
    Entry(mnuHelp, QStringLiteral("Visit Product Website"), {},
          [] { OpenDocument(Lang(TextKey::STR_HOME_URL)); });

    // The buttons that share the actions.
    btnReset->setDefaultAction(actUndo);
    btnReset->setToolTip(Lang(TextKey::BTN_UNDO_CHANGES));
    btnUndoFilter->setDefaultAction(actUndo);
    btnResetFilter->setDefaultAction(actResetAll);
    btnResetFilter->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnMergeAll->setDefaultAction(actMergeLayers);
}

void EditorWindow::UpdateActions() {
    actUndo->setEnabled(!m_cropMode && !m_history.Empty());
    actMergeLayers->setEnabled(!m_cropMode && EditorStore->ChildCount() > 0);
}

void EditorWindow::SetCropMode(bool on) {
    m_cropMode = on;
    vgToolbar->setEnabled(!on);
    vgSceneBottom->setEnabled(!on);
    tabImgFilter->setEnabled(!on);
    for (QAction* menu : menuBar()->actions()) menu->setEnabled(!on);
    // Shortcuts live on the entries themselves.
    for (QAction* entry : menuBar()->findChildren<QAction*>()) entry->setEnabled(!on);
    UpdateActions();
}

} // namespace ornell
