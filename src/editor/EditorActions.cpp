// The commands of the editor: their menu entries, shortcuts and buttons, and which of them
// are available when.
#include "editor/EditorWindow.h"

#include "dialogs/AddNoiseDialog.h"
#include "dialogs/AntialiasDialog.h"
#include "dialogs/BrightnessContrastDialog.h"
#include "dialogs/ColorBalanceDialog.h"
#include "dialogs/CurvesDialog.h"
#include "dialogs/DrawObjectDialog.h"
#include "dialogs/EffectBrushDialog.h"
#include "dialogs/EmbossDialog.h"
#include "dialogs/FillLightDialog.h"
#include "dialogs/HueSaturationDialog.h"
#include "dialogs/ImageWarpDialog.h"
#include "dialogs/LevelsDialog.h"
#include "dialogs/MotionBlurDialog.h"
#include "dialogs/PencilSketchDialog.h"
#include "dialogs/PictureSelectionDialog.h"
#include "dialogs/SkinPolishDialog.h"
#include "dialogs/SkinWhiteningDialog.h"
#include "dialogs/SoftFocusDialog.h"
#include "dialogs/SplitBlurDialog.h"
#include "editor/EditorDocument.h"
#include "editor/EditorSettings.h"
#include "editor/FilterGallery.h"
#include "editor/NetworkChecks.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/DesktopServices.h"
#include "shell/KeyboardAccess.h"
#include "shell/Lang.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace ornell {

void EditorWindow::createActions() {
    // Every command goes through makeCommand with its caption, shortcut and callback; an empty
    // QKeySequence means no shortcut.
    auto command = [this](const QString& caption, const QKeySequence& shortcut,
                          std::function<void()> run) {
        return makeCommand(caption, shortcut, std::move(run));
    };
    m_newAction =
        command(lang(TextKey::BTN_NEW_IMAGE), QKeySequence::New, [this] { newPicture(); });
    m_openAction =
        command(lang(TextKey::STR_OPEN_PIC), QKeySequence::Open, [this] { openPicture(); });
    m_saveAction = command(lang(TextKey::STR_SAVE_PIC), QKeySequence::Save, [this] { save(); });
    m_saveAsAction =
        command(lang(TextKey::STR_SAVE_AS), QKeySequence::SaveAs, [this] { saveAsChosen(); });
    m_screenCaptureAction = command(lang(TextKey::BTN_SCREEN_CAPTURE), QKeySequence("Ctrl+Alt+S"),
                                    [this] { captureScreen(); });
    // The collage callback captures nothing, since startCollageMode is called without the window.
    m_collageAction = command(lang(TextKey::STR_PHOTO_COLLAGE), {}, [] { startCollageMode(); });
    m_quitAction = command(lang(TextKey::BTN_QUIT), QKeySequence::Quit, [this] { close(); });
    m_resetAllAction =
        command(lang(TextKey::BTN_RESET), QKeySequence("Ctrl+Alt+Z"), [this] { resetAll(); });
    m_undoAction = command(lang(TextKey::BTN_UNDO_CHANGES), QKeySequence::Undo, [this] { undo(); });
    m_redoAction = command(lang(TextKey::BTN_REDO), QKeySequence::Redo, [this] { redo(); });
    // setShortcuts replaces the list, so Redo ends up with Ctrl+Shift+Z and Ctrl+Y and not the
    // QKeySequence::Redo passed above.
    m_redoAction->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    m_zoomOutAction =
        command(lang(TextKey::STR_ZOOMOUT), QKeySequence("Ctrl+F1"), [this] { zoomOut(); });
    // Ctrl+F1 is repeated because setShortcuts replaces the shortcut given to command; the
    // platform's ZoomOut sequence joins it.
    m_zoomOutAction->setShortcuts({QKeySequence("Ctrl+F1"), QKeySequence::ZoomOut});
    m_zoomInAction =
        command(lang(TextKey::STR_ZOOMIN), QKeySequence("Ctrl+F2"), [this] { zoomIn(); });
    // Ctrl+= sits beside the platform ZoomIn sequence, reaching zoom-in without Shift on layouts
    // where + is a shifted key.
    m_zoomInAction->setShortcuts(
        {QKeySequence("Ctrl+F2"), QKeySequence::ZoomIn, QKeySequence("Ctrl+=")});
    m_fitAction =
        command(lang(TextKey::STR_ZOOM_FIT), QKeySequence("Ctrl+0"), [this] { fitToPage(); });
    m_actualSizeAction = command(lang(TextKey::STR_ZOOM_ACTUAL), QKeySequence("Ctrl+1"),
                                 [this] { zoomToActualSize(); });
    m_mergeAction = command(lang(TextKey::BTN_MERGE_LAYERS), QKeySequence("Ctrl+M"),
                            [this] { mergeObjects(); });
    m_cropAction =
        command(lang(TextKey::BTN_CROP), QKeySequence("Ctrl+Alt+C"), [this] { startCrop(); });
    m_rotateRightAction = command(lang(TextKey::BTN_ROTATE_RIGHT), {}, [this] { rotateRight(); });
    m_rotateLeftAction = command(lang(TextKey::BTN_ROTATE_LEFT), {}, [this] { rotateLeft(); });
    m_flipVerticalAction =
        command(lang(TextKey::BTN_FLIP_V), QKeySequence("Ctrl+Alt+V"), [this] { flipVertical(); });
    m_flipHorizontalAction = command(lang(TextKey::BTN_FLIP_H), QKeySequence("Ctrl+Alt+H"),
                                     [this] { flipHorizontal(); });
    m_resizeAction = command(lang(TextKey::BTN_RESIZE), {}, [this] { resizePicture(); });
    m_borderAction = command(lang(TextKey::BTN_IMAGE_BOLDER), {}, [this] { addBorder(); });
    m_shadowAction = command(lang(TextKey::BTN_ADD_SHADOW), {}, [this] { addShadow(); });
    m_invertAction = command(lang(TextKey::BTN_INVERT), {}, [this] { invert(); });
    m_aboutAction = command(lang(TextKey::BTN_ABOUT), {}, [this] { showAbout(); });
    // Both link addresses come from the language table, like the captions.
    m_likeUsAction = command(lang(TextKey::BTN_LIKE_US), {},
                             [] { openDocument(lang(TextKey::STR_FACEBOOK_URL)); });
    m_websiteAction = command(lang(TextKey::STR_VISIT_WEBSITE), {},
                              [] { openDocument(lang(TextKey::STR_HOME_URL)); });

    // The preview tools: each entry opens its dialog over the picture.
    auto tool = [&](TextKey caption, std::function<std::unique_ptr<ToolDialog>()> make) {
        // The caption is looked up once and used both for the menu entry and as the label passed
        // to openPreviewTool.
        const QString label = lang(caption);
        QAction* action = command(
            label, {}, [this, label, make = std::move(make)] { openPreviewTool(label, make); });
        // Every preview tool joins m_pictureActions, so updateActions disables it while the window
        // is busy or cropping.
        m_pictureActions.push_back(action);
        return action;
    };
    m_hueSaturationAction =
        tool(TextKey::BTN_HUE, [this] { return std::make_unique<HueSaturationDialog>(this); });
    m_colorBalanceAction = tool(TextKey::BTN_COLOR_BLANCE,
                                [this] { return std::make_unique<ColorBalanceDialog>(this); });
    m_curvesAction =
        tool(TextKey::BTN_CURVES_TOOL, [this] { return std::make_unique<CurvesDialog>(this); });
    // Levels stays open beside the window, which goes on working meanwhile.
    m_levelsAction = command(lang(TextKey::BTN_INDEXS_TOOL), {}, [this] {
        openModelessTool(lang(TextKey::BTN_INDEXS_TOOL),
                         [this] { return std::make_unique<LevelsDialog>(this); });
    });
    // Levels is built with command rather than tool, so it is added to m_pictureActions by hand to
    // be disabled like the other tools.
    m_pictureActions.push_back(m_levelsAction);
    m_brightnessContrastAction = tool(
        TextKey::BTN_BRIGHT, [this] { return std::make_unique<BrightnessContrastDialog>(this); });
    // The workspace tools work on a copy of the picture in their own window.
    auto workspaceTool = [&](TextKey caption,
                             std::function<std::unique_ptr<WorkspaceDialog>()> make) {
        const QString label = lang(caption);
        // Same pattern as tool, but the factory makes a WorkspaceDialog and goes to
        // openWorkspaceTool.
        QAction* action = command(
            label, {}, [this, label, make = std::move(make)] { openWorkspaceTool(label, make); });
        m_pictureActions.push_back(action);
        return action;
    };
    auto beautifyTool = [&](TextKey caption,
                            std::function<std::unique_ptr<WorkspaceDialog>()> make) {
        // Besides m_pictureActions, each action is kept in m_beautifyActions, which createMenus
        // turns into the Beautify menu in this order.
        m_beautifyActions.push_back(workspaceTool(caption, std::move(make)));
    };
    beautifyTool(TextKey::STR_FILL_LIGHT,
                 [this] { return std::make_unique<FillLightDialog>(this); });
    beautifyTool(TextKey::STR_SOFT_FOCUS,
                 [this] { return std::make_unique<SoftFocusDialog>(this); });
    // One effect-brush entry for each of the four paint kinds; kind is captured by value so each
    // entry opens its own kind, captioned by PaintKindTitle.
    for (const PaintKind kind :
         {PaintKind::SoftFocus, PaintKind::Colour, PaintKind::Mosaic, PaintKind::Scrawl})
        beautifyTool(PaintKindTitle(kind),
                     [this, kind] { return std::make_unique<EffectBrushDialog>(kind, this); });
    beautifyTool(TextKey::BTN_IMAGE_WRAP,
                 [this] { return std::make_unique<ImageWarpDialog>(this); });
    beautifyTool(TextKey::STR_SKIN_POLISH,
                 [this] { return std::make_unique<SkinPolishDialog>(this); });
    beautifyTool(TextKey::BTN_CHANGE_SKIN,
                 [this] { return std::make_unique<SkinWhiteningDialog>(this); });
    // The draw-object window draws its objects into its copy of the picture.
    m_drawObjectAction = workspaceTool(TextKey::STR_SPEICAL_OBJ,
                                       [this] { return std::make_unique<DrawObjectDialog>(this); });
    // Picture Selection cuts the picture down to what the user selects.
    m_pictureSelectionAction = workspaceTool(TextKey::STR_PIC_SELECTION, [this] {
        return std::make_unique<PictureSelectionDialog>(this);
    });
    // These six preview tools are kept in m_filterActions in this order for the Filter menu, and
    // each is also in m_pictureActions through tool; the noise tool is given the window's
    // m_random.
    m_filterActions = {
        tool(TextKey::BTN_PENCIL_TOOL,
             [this] { return std::make_unique<PencilSketchDialog>(this); }),
        tool(TextKey::BTN_EMBOSS_TOOL, [this] { return std::make_unique<EmbossDialog>(this); }),
        tool(TextKey::BTN_ADD_NOISE,
             [this] { return std::make_unique<AddNoiseDialog>(m_random, this); }),
        tool(TextKey::BTN_ANTI_ALIAS, [this] { return std::make_unique<AntialiasDialog>(this); }),
        tool(TextKey::BTN_SPLIT_BLUR, [this] { return std::make_unique<SplitBlurDialog>(this); }),
        tool(TextKey::BTN_MOTION_BLUR, [this] { return std::make_unique<MotionBlurDialog>(this); }),
    };

    // The desktop's icon theme first, so the editor looks like the programs beside it.
    const auto icon = [this](const char* themeName, QStyle::StandardPixmap fallback) {
        // Where the theme has no icon of that name, the style's standard icon of the given kind is
        // used.
        return QIcon::fromTheme(QString::fromLatin1(themeName), style()->standardIcon(fallback));
    };
    m_newAction->setIcon(icon("document-new", QStyle::SP_FileIcon));
    m_openAction->setIcon(icon("document-open", QStyle::SP_DialogOpenButton));
    m_saveAction->setIcon(icon("document-save", QStyle::SP_DialogSaveButton));
    m_saveAsAction->setIcon(icon("document-save-as", QStyle::SP_DialogSaveButton));
    m_undoAction->setIcon(icon("edit-undo", QStyle::SP_ArrowBack));
    m_redoAction->setIcon(icon("edit-redo", QStyle::SP_ArrowForward));
    m_resetAllAction->setIcon(icon("document-revert", QStyle::SP_BrowserReload));
    m_zoomInAction->setIcon(QIcon::fromTheme("zoom-in"));
    m_zoomOutAction->setIcon(QIcon::fromTheme("zoom-out"));
    m_fitAction->setIcon(QIcon::fromTheme("zoom-fit-best"));
    m_actualSizeAction->setIcon(QIcon::fromTheme("zoom-original"));

    // Full size is a checkable setting rather than a command: it starts from the stored
    // alwaysKeepFullSize value and writes every toggle straight back.
    m_fullSizeAction = new QAction(lang(TextKey::STR_ALWAYS_FULL_SIZE), this);
    m_fullSizeAction->setCheckable(true);
    m_fullSizeAction->setChecked(alwaysKeepFullSize());
    connect(m_fullSizeAction, &QAction::toggled, this, [](bool on) { setAlwaysKeepFullSize(on); });

    // The plain commands join the tools here; quit, screen capture, collage, zoom, full size and
    // the help links are left out, so updateActions never disables them.
    m_pictureActions.insert(m_pictureActions.end(),
                            {m_newAction, m_openAction, m_resetAllAction, m_undoAction,
                             m_redoAction, m_saveAsAction, m_mergeAction, m_cropAction,
                             m_rotateRightAction, m_rotateLeftAction, m_flipVerticalAction,
                             m_flipHorizontalAction, m_resizeAction, m_borderAction, m_shadowAction,
                             m_invertAction, m_saveAction});

    // The buttons that share the actions.
    m_saveButton->setDefaultAction(m_saveAction);
    // Set after setDefaultAction, which copies the action's tool tip onto the button, so this text
    // replaces it.
    m_saveButton->setToolTip(lang(TextKey::BTN_SAVE));
    m_openButton->setDefaultAction(m_openAction);
    m_undoButton->setDefaultAction(m_undoAction);
    m_redoButton->setDefaultAction(m_redoAction);
    // The gallery's undo and reset buttons share the same actions as m_undoButton and the Edit
    // menu, so all of them follow one enabled state.
    m_galleryUndoButton->setDefaultAction(m_undoAction);
    m_galleryResetButton->setDefaultAction(m_resetAllAction);
    m_mergeButton->setDefaultAction(m_mergeAction);
}

void EditorWindow::createMenus() {
    // Relies on the actions from createActions existing already.
    QMenu* file = menuBar()->addMenu(lang(TextKey::BTN_FILE));
    file->addActions({m_newAction, m_openAction});
    m_recentMenu = file->addMenu(lang(TextKey::STR_RECENT_FILES));
    // The recent files submenu is filled each time it is about to open, so it shows the list as it
    // is then.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &EditorWindow::fillRecentMenu);
    file->addActions({m_saveAction, m_saveAsAction});
    file->addSeparator();
    file->addAction(m_screenCaptureAction);
    file->addSeparator();
    file->addAction(m_collageAction);
    file->addSeparator();
    file->addAction(m_quitAction);

    QMenu* edit = menuBar()->addMenu(lang(TextKey::BTN_EDIT));
    edit->addActions({m_resetAllAction, m_undoAction, m_redoAction});
    edit->addSeparator();
    edit->addActions({m_copyAction, m_pasteAction, m_pasteAsObjectAction, m_duplicateAction,
                      m_deleteObjectAction});
    edit->addSeparator();
    edit->addActions({m_zoomOutAction, m_zoomInAction, m_fitAction, m_actualSizeAction});
    edit->addSeparator();
    edit->addAction(m_fullSizeAction);
    edit->addSeparator();
    edit->addAction(m_mergeAction);
    edit->addSeparator();
    edit->addActions({m_cropAction, m_pictureSelectionAction, m_rotateRightAction,
                      m_rotateLeftAction, m_flipVerticalAction, m_flipHorizontalAction});

    // The object menu comes from createObjectMenu, with the draw-object tool appended after a
    // separator before it goes on the bar.
    QMenu* objects = createObjectMenu();
    objects->addSeparator();
    objects->addAction(m_drawObjectAction);
    menuBar()->addMenu(objects);

    QMenu* adjust = menuBar()->addMenu(lang(TextKey::BTN_ADJUST_IMAGE));
    adjust->addActions({m_resizeAction, m_borderAction, m_shadowAction, m_hueSaturationAction,
                        m_colorBalanceAction, m_curvesAction, m_levelsAction,
                        m_brightnessContrastAction, m_invertAction});

    QMenu* beautify = menuBar()->addMenu(lang(TextKey::BTN_BEAUTIFY));
    // The Beautify and Filter menus list their tools in the order createActions collected them.
    for (QAction* action : m_beautifyActions) beautify->addAction(action);

    QMenu* filters = menuBar()->addMenu(lang(TextKey::BTN_FILTER));
    for (QAction* action : m_filterActions) filters->addAction(action);

    QMenu* help = menuBar()->addMenu(lang(TextKey::BTN_HELP));
    help->addActions({m_aboutAction, m_likeUsAction, m_websiteAction});
    help->addSeparator();
    // The consent entry is made by NetworkChecks with the Help menu as parent, so a choice there
    // answers the same question as the consent bar.
    help->addAction(m_networkChecks->createConsentAction(help));

    // Runs last, once every menu is on the bar.
    assignMnemonics(menuBar());
}

void EditorWindow::updateActions() {
    // Editing is allowed only when no work is running and no crop is under way.
    const bool editable = !m_busy && !isCropping();
    for (QAction* action : m_pictureActions) action->setEnabled(editable);
    m_gallery->setEnabled(editable);
    // These come after the loop because undo, redo and merge are in m_pictureActions and have just
    // been enabled; they also need something in the document to act on.
    m_undoAction->setEnabled(editable && m_document->canUndo());
    m_redoAction->setEnabled(editable && m_document->canRedo());
    m_mergeAction->setEnabled(editable && m_document->hasObjects());
    updateObjectActions();
}

void EditorWindow::setCropMode(bool on) {
    // Entering crop mode disables the toolbar, bottom bar, filter page, each top-level menu and
    // every action that is a direct child of the window; leaving enables them all again.
    m_toolbar->setEnabled(!on);
    m_bottomBar->setEnabled(!on);
    m_filterPage->setEnabled(!on);
    for (QAction* menu : menuBar()->actions()) menu->setEnabled(!on);
    for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        action->setEnabled(!on);
    // Leaving crop mode has just enabled every direct-child action, so updateActions narrows the
    // picture actions, undo, redo and merge again from the document and the busy and crop state.
    updateActions();
}

} // namespace ornell
