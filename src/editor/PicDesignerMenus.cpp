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
QAction* entry(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
               std::function<void()> run) {
    // Every entry runs its command through runGuarded under its caption, with the menu as the
    // connection's context, so the connection ends with the menu.
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu,
                     [caption, run = std::move(run)] { runGuarded(caption.toStdString(), run); });
    return action;
}

} // namespace

// Undo, reset all, merge and crop keep their actions in members. updateActions enables undo and
// merge, and the buttons at the end share actions through setDefaultAction, following their
// enabled state.
void EditorWindow::createMenus() {
    QMenu* mnuFile = menuBar()->addMenu(lang(TextKey::BTN_FILE));
    entry(mnuFile, lang(TextKey::BTN_NEW_IMAGE), QKeySequence("Ctrl+N"), [this] {
        mnuNewClick();
    })->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    entry(mnuFile, lang(TextKey::STR_OPEN_PIC), QKeySequence("Ctrl+O"), [this] {
        btnOpenClick();
    })->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    entry(mnuFile, lang(TextKey::STR_SAVE_PIC), QKeySequence("Ctrl+S"), [this] {
        btnSaveClick();
    })->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    mnuFile->addSeparator();
    entry(mnuFile, QStringLiteral("Photo Collage"), {}, [] { startCollageMode(); });
    mnuFile->addSeparator();
    entry(mnuFile, lang(TextKey::BTN_QUIT), {}, [this] { close(); });

    QMenu* mnuEdit = menuBar()->addMenu(lang(TextKey::BTN_EDIT));
    actResetAll = entry(mnuEdit, lang(TextKey::BTN_RESET), QKeySequence("Ctrl+Alt+Z"),
                        [this] { actResetAllExecute(); });
    actUndo = entry(mnuEdit, lang(TextKey::BTN_UNDO_CHANGES), QKeySequence("Ctrl+Z"),
                    [this] { actUndoExecute(); });
    actUndo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    mnuEdit->addSeparator();
    // Ctrl+F1 and Ctrl+F2 step the zoom slider one level down or up.
    entry(mnuEdit, lang(TextKey::STR_ZOOMOUT), QKeySequence("Ctrl+F1"),
          [this] { btnZoomoutClick(); });
    entry(mnuEdit, lang(TextKey::STR_ZOOMIN), QKeySequence("Ctrl+F2"),
          [this] { btnZoomInClick(); });
    mnuEdit->addSeparator();
    actMergeLayers = entry(mnuEdit, lang(TextKey::BTN_MERGE_LAYERS), QKeySequence("Ctrl+M"),
                           [this] { actMergeLayersExecute(); });
    mnuEdit->addSeparator();
    actCropImage = entry(mnuEdit, lang(TextKey::BTN_CROP), QKeySequence("Ctrl+Alt+C"),
                         [this] { actCropImageExecute(); });
    entry(mnuEdit, lang(TextKey::BTN_ROTATE_RIGHT), {}, [this] { btnRotateRightClick(); });
    entry(mnuEdit, lang(TextKey::BTN_ROTATE_LEFT), {}, [this] { btnRotateLeftClick(); });
    entry(mnuEdit, lang(TextKey::BTN_FLIP_V), QKeySequence("Ctrl+Alt+V"),
          [this] { btnFlipVerticalClick(); });
    entry(mnuEdit, lang(TextKey::BTN_FLIP_H), QKeySequence("Ctrl+Alt+H"),
          [this] { btnFlipHorizontalClick(); });

    QMenu* mnuAdjust = menuBar()->addMenu(lang(TextKey::BTN_ADJUST_IMAGE));
    entry(mnuAdjust, lang(TextKey::BTN_RESIZE), {}, [this] { btnResizeClick(); });
    entry(mnuAdjust, lang(TextKey::BTN_IMAGE_BOLDER), {}, [this] { btnImageBolderClick(); });
    entry(mnuAdjust, lang(TextKey::BTN_ADD_SHADOW), {}, [this] { btnAddShadowClick(); });
    entry(mnuAdjust, lang(TextKey::BTN_INVERT), {}, [this] { btnInvertClick(); });

    QMenu* mnuHelp = menuBar()->addMenu(lang(TextKey::BTN_HELP));
    entry(mnuHelp, lang(TextKey::BTN_ABOUT), {}, [this] { btnAboutClick(); });
    entry(mnuHelp, lang(TextKey::BTN_LIKE_US), {},
          [] { openDocument(lang(TextKey::STR_FACEBOOK_URL)); });
    entry(mnuHelp, QStringLiteral("Visit Product Website"), {},
          [] { openDocument(lang(TextKey::STR_HOME_URL)); });

    // The buttons that share the actions.
    btnReset->setDefaultAction(actUndo);
    btnReset->setToolTip(lang(TextKey::BTN_UNDO_CHANGES));
    btnUndoFilter->setDefaultAction(actUndo);
    btnResetFilter->setDefaultAction(actResetAll);
    btnResetFilter->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnMergeAll->setDefaultAction(actMergeLayers);
}

// Only undo and merge depend on the state: undo needs a history entry, merge needs objects on the
// picture, and both are off in crop mode.
void EditorWindow::updateActions() {
    actUndo->setEnabled(!m_cropMode && !m_history.empty());
    actMergeLayers->setEnabled(!m_cropMode && EditorStore->childCount() > 0);
}

// Enters or leaves crop mode by switching the toolbar, the bottom panel, the filter tab and every
// menu-bar action at once.
void EditorWindow::setCropMode(bool on) {
    m_cropMode = on;
    vgToolbar->setEnabled(!on);
    vgSceneBottom->setEnabled(!on);
    tabImgFilter->setEnabled(!on);
    // The top-level actions stand for the menus themselves.
    for (QAction* menu : menuBar()->actions()) menu->setEnabled(!on);
    // Shortcuts live on the entries themselves.
    for (QAction* entry : menuBar()->findChildren<QAction*>()) entry->setEnabled(!on);
    // Leaving crop mode enabled every entry above, so updateActions must run last to turn undo and
    // merge back off where they have nothing to do.
    updateActions();
}

} // namespace ornell
