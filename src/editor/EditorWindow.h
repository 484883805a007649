#pragma once

#include "dialogs/ObjectDefaults.h"
#include "dialogs/ToolDialog.h"
#include "raster/Bitmap32.h"
#include "raster/Random.h"

#include <QFuture>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QKeySequence;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

namespace ornell {

class CropFrame;
class DecorationPanel;
class DesignView;
class PreviewSession;
class WorkspaceDialog;
class EditorDocument;
class FilterGallery;
class ImageObject;
class ObjectEffectBar;
class ObjectPropertyBar;
class ShapeObject;
class ShapePropertyDialog;
class TextObject;
class PictureHistory;
class PictureThumbnail;
class SceneObject;
class NetworkChecks;
class ZoomSlider;
struct HistoryEntry;

// The picture editor's main window: the design surface showing the document's picture and
// overlay objects, the filter gallery and the comparison of the original with the current
// picture, the zoom, and the commands. The document (EditorDocument) holds the picture; this
// window observes it, places it on the page and runs the commands. Long work (filters,
// opening, saving, storing undo steps) runs on a worker: meanwhile the window paints and
// answers but takes no picture edits, and shows progress when it takes longer than half a
// second. A failure is told in a message box with its reason; the picture and its history
// are then as they were.
//
// Its parts live in files by concern: EditorWindow.cpp (composition, life, status, work),
// EditorActions.cpp (menus and which commands are available), EditorView.cpp (placing and
// zooming the picture), EditorFileCommands.cpp, EditorPictureCommands.cpp and
// EditorFilterCommands.cpp; ObjectCommands.cpp and ObjectEditing.cpp hold the overlay
// objects' commands (add, the property and effect bars, z-order, delete, the clipboard, the
// dialogs a double-click opens).
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // A window whose history lives in the per-user cache folder.
    explicit EditorWindow(QWidget* parent = nullptr);
    // A window whose history is the given one.
    explicit EditorWindow(std::unique_ptr<PictureHistory> history, QWidget* parent = nullptr);
    ~EditorWindow() override;

    EditorDocument& document() const { return *m_document; }
    DesignView& designView() const { return *m_designView; }
    FilterGallery& gallery() const { return *m_gallery; }
    double zoom() const;
    QString statusText() const;
    // True while long work runs; picture edits are ignored meanwhile.
    bool isBusy() const { return m_busy; }
    bool isCropping() const { return m_cropFrame != nullptr; }
    CropFrame* cropFrame() const { return m_cropFrame; }

    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    QAction* resetAllAction() const { return m_resetAllAction; }
    QAction* mergeAction() const { return m_mergeAction; }
    QAction* cropAction() const { return m_cropAction; }

    // The overlay objects' commands. The add commands are in menu order: text, image, then
    // the shapes of addCommands().
    const std::vector<QAction*>& addObjectActions() const { return m_addObjectActions; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* pasteAction() const { return m_pasteAction; }
    QAction* pasteAsObjectAction() const { return m_pasteAsObjectAction; }
    QAction* duplicateAction() const { return m_duplicateAction; }
    QAction* deleteObjectAction() const { return m_deleteObjectAction; }
    QAction* bringToFrontAction() const { return m_bringToFrontAction; }
    QAction* sendToBackAction() const { return m_sendToBackAction; }
    ObjectPropertyBar& propertyBar() const { return *m_propertyBar; }
    ObjectEffectBar& effectBar() const { return *m_effectBar; }
    // The shape property dialog: made on first use, kept for the window's life.
    ShapePropertyDialog* shapeDialog() const { return m_shapeDialog; }

    // Adds a shape as its add command says (a symbol after the user chose one), on top of
    // the objects, and selects it.
    void addShape(AddedShape shape);

    // The gate of every picture tool: makes sure there is a picture (with none, the objects
    // are merged into one, or without objects the open command runs and then the tool runs
    // again), stores an undo step of it on a worker, and then runs `tool`. Nothing runs when
    // the step cannot be stored (that is told) or while other work runs.
    void withCheckpoint(const std::function<void()>& tool);
    // Opens a preview tool (after the gate above): its results show over the picture while
    // it is open; OK makes the last one at full size on a worker (and no undo step when it
    // changes nothing, or when nothing was handed over); anything else leaves the picture
    // and the history as they were.
    void openPreviewTool(const QString& label,
                         const std::function<std::unique_ptr<ToolDialog>()>& makeDialog);
    // Opens a workspace tool (after the gate above) on a copy of the picture; OK makes its
    // work picture the picture (no undo step when it changed nothing), anything else leaves
    // the picture and the history as they were.
    void openWorkspaceTool(const QString& label,
                           const std::function<std::unique_ptr<WorkspaceDialog>()>& makeDialog);
    // Opens the modeless preview tool, or brings it to the front when it is open. The window
    // goes on working while it is open: when the picture changes meanwhile, the tool's copy
    // and preview follow, so no edit is lost. OK makes its last result at full size with one
    // undo step (none when nothing changed); anything else leaves the picture as it is.
    void openModelessTool(const QString& label,
                          const std::function<std::unique_ptr<ToolDialog>()>& makeDialog);
    ToolDialog* modelessTool() const { return m_modelessTool; }
    // The preview of the tool that is open, or none.
    PreviewSession* previewSession() const { return m_previewSession; }

    // Sets the picture from outside (a capture), once unsaved changes are settled: objects
    // deleted, the picture fitted on the page and selected; the original and the history
    // stay, and the picture that goes becomes an undo step.
    void setPictureFromOutside(const Bitmap32& picture);

    // Runs `proceed` once the picture's unsaved changes are settled: at once when there are
    // none; otherwise after the user chose Discard, or Save and the picture was saved.
    // Nothing runs when the user cancels or the save fails.
    void whenChangesSettled(const std::function<void()>& proceed);

    // Offers to restore the picture of an editor that ended without closing (its newest
    // undo step), then clears what such editors left behind.
    void offerRecovery();

public slots:
    // Edit.
    void undo();
    void redo();
    void resetAll();
    void mergeObjects();
    // View.
    void arrange();
    // The whole picture in the view, never enlarged beyond 100 %.
    void fitToPage();
    void zoomToActualSize();
    void zoomIn();
    void zoomOut();
    // 5 % to 800 %, about the middle of the view.
    void setZoom(double zoom);
    // The same, keeping the picture's point under `viewPoint` where it is.
    void setZoomAt(double zoom, QPoint viewPoint);
    // File.
    void newPicture();
    void openPicture();
    void openFile(const QString& path);
    void openDroppedFiles(const QStringList& paths);
    // Writes the picture back to the file it was opened from (asking once before the
    // original is replaced), or asks for a name when it has none.
    void save();
    // Asks for a name, proposing the opened file's.
    void saveAsChosen();
    // Hides the editor while the user captures the screen, then shows it again.
    void captureScreen();
    // Writes the picture with its objects to `name` completed by the chosen file type
    // (1 PNG, 2 JPEG, 3 BMP) in the background; saved once the file is written.
    void saveAs(const QString& name, int typeIndex);
    void showAbout();
    // Picture.
    void rotateRight();
    void rotateLeft();
    void flipVertical();
    void flipHorizontal();
    void startCrop();
    void cropNow();
    void cancelCrop();
    void invert();
    void resizePicture();
    void addBorder();
    void addShadow();
    // A one-click filter of the gallery, by its name ("Blue Breeze").
    void applyFilter(const QString& name);
    // Overlay objects.
    void addImageObject();
    // What the Pictures tab hands over, added as its own objects: a symbol outline as a path,
    // a decoration picture as an image, both left where they land (no arrange).
    void addDecorationSymbol(const QString& outline);
    void addDecorationPicture(const QImage& picture);
    // The selected object on the clipboard: an overlay object as an object (and a picture
    // of it), the picture object as the picture rendered with its objects.
    void copyObject();
    // Our object from the clipboard, beside where it was copied from (offset by its size);
    // another program's picture as a new picture, once unsaved changes are settled. Text
    // and anything else do nothing.
    void pasteObject();
    // A picture from the clipboard as an image object.
    void pasteAsObject();
    void duplicateObject();
    void deleteObject();
    void bringToFront();
    void sendToBack();
    // What a double-click on an overlay object opens: the text dialog for text, a picture
    // for an image, the shape property dialog for other shapes. Anything but OK puts the
    // object back exactly as it was.
    void editObject(ornell::SceneObject* object);

signals:
    void busyChanged(bool busy);
    // The gallery shows its previews.
    void galleryFilled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createToolbar();
    void createDesignView();
    void createSidePages();
    void createBottomBar();
    void createCropButtons();
    void createActions();
    void createMenus();
    void createObjectActions();
    void createObjectBars();
    QMenu* createObjectMenu();
    void updateObjectActions();
    // The property and effect bars show the selected object.
    void showSelectedObject();
    // Edits the selected overlay object with `edit` as one undoable edit; edits with the same
    // non-empty join key in a row, on the same selection, make one step.
    void editSelected(const QString& joinKey, const std::function<void(SceneObject&)>& edit);
    void editSelectedShape(const QString& joinKey, const std::function<void(ShapeObject&)>& edit);
    void switchEffect(const QString& kind, bool on);
    void placeNewObject(std::unique_ptr<SceneObject> object, bool arrangeAfter);
    // Places the object with each coordinate drawn from 0 … positionRange − 1.
    void placeAtRandom(std::unique_ptr<SceneObject> object, int positionRange, bool arrangeAfter);
    void pasteObjectText(const QString& text);
    // Moves the selected overlay object in the z-order.
    void restack(void (SceneObject::*move)(SceneObject*));
    // Object undo and redo, which need no worker.
    void stepObjects(bool forward);
    void editText(TextObject& text);
    void editShape(ShapeObject& shape);
    // Runs a property dialog on an object: OK keeps its edits as one step, anything else puts
    // back the object as it was before.
    void editWithDialog(SceneObject& object, QDialog& dialog);
    void changeObjectPicture(ImageObject& image);
    // A picture file the user chose, decoded; none when cancelled or unreadable (told).
    std::optional<Bitmap32> chooseObjectPicture();
    void connectDocument();
    void applyLanguage();
    void buildGallery();

    // Long work: the window is busy from begin to end; progress shows after half a second.
    void beginWork(const QString& label);
    void endWork();
    // Runs a command so that an error is told, not lost.
    void runCommand(const QString& name, const std::function<void()>& command);
    // An action whose command runs so that its failure is told.
    QAction* makeCommand(const QString& caption, const QKeySequence& shortcut,
                         std::function<void()> run);
    void tellFailure(const QString& text);
    void tellHistoryTrimmed(std::size_t dropped);
    // Writes the picture to `path`, then runs `then` once it is saved.
    void writePicture(const QString& path, const std::function<void()>& then);
    void saveThen(const std::function<void()>& then);
    void saveAsThen(const std::function<void()>& then);
    void showTitle();
    // The invitation to open a picture while there is none.
    void showEmptyPage();
    void fillRecentMenu();

    // True when there is a picture; with none the objects become one, or the open command
    // runs and `again` runs once a picture was opened.
    bool ensurePicture(const std::function<void()>& again);
    // The picture as `transform` makes it, worked out on a worker together with the undo
    // step; nothing is stored or changed when the transform changes nothing. `after` runs
    // once the new picture is there.
    void transformPicture(const QString& label, std::function<Bitmap32(const Bitmap32&)> transform,
                          std::function<void()> after = {});
    // Ends a dialog tool: OK keeps its result (and no undo step when it changed nothing),
    // anything else gives back the picture the tool started from.
    void finishTool(bool accepted, const Bitmap32& source);
    // The picture as `transform` makes it, worked out on a worker, with the undo step stored
    // before the tool opened; no step stays when the transform changes nothing.
    void commitPicture(const QString& label, std::function<Bitmap32(const Bitmap32&)> transform);
    // Ends a preview tool: OK commits its last operation, anything else gives the picture back.
    void finishPreviewTool(bool accepted, PreviewSession& session, const QString& label);
    // The size factor of the previews of a tool opened now.
    double previewScale() const;
    // Gives the open tool the colour of the picture's pixel under a point of the view.
    void pickFromPicture(const QPoint& viewPoint);
    void openPictureThen(const std::function<void()>& then);
    void openFileThen(const QString& path, const std::function<void()>& then);
    void takeOpenedPicture(Bitmap32 picture, QImage display, const QString& path,
                           const std::function<void()>& then);
    // A new document with this picture (from `path`, or empty); the picture that was there
    // first becomes an undo step.
    void replaceDocument(Bitmap32 picture, QImage display, const QString& path,
                         const std::function<void()>& then);
    // Runs `replace` once the picture there (if any) is stored as an undo step, so that a
    // picture that is replaced as a whole comes back with undo.
    void keepPictureThen(const std::function<void()>& replace);
    // Stores the picture as an undo step on a worker, then runs `next`; nothing runs when the
    // step cannot be stored (that is told).
    void storeCheckpointThen(const std::function<void()>& next);

    void updateActions();
    // Size and zoom of the picture (or the selected object's size) and the last action.
    void showPictureStatus();
    void zoomBySteps(int steps, QPoint viewPoint);
    void setCropMode(bool on);
    void placeCropButtons();
    // Undo (back) or redo (forward) on a worker.
    void stepThroughHistory(bool forward);
    void rotateQuarter(bool clockwise);
    void flip(int mode);
    SceneObject* selectedOverlay() const;
    void onObjectDoubleClicked(SceneObject* object);
    void fillContextMenu(SceneObject* object, QMenu* menu);

    std::unique_ptr<EditorDocument> m_document;

    // Composition.
    QWidget* m_toolbar = nullptr;
    QWidget* m_commandRow = nullptr;
    QWidget* m_propertyRow = nullptr;
    QWidget* m_effectRow = nullptr;
    QToolButton* m_saveButton = nullptr;
    QToolButton* m_openButton = nullptr;
    QToolButton* m_undoButton = nullptr;
    QToolButton* m_redoButton = nullptr;
    DesignView* m_designView = nullptr;
    QTabWidget* m_sidePages = nullptr;
    QWidget* m_filterPage = nullptr;
    FilterGallery* m_gallery = nullptr;
    DecorationPanel* m_decorations = nullptr;
    QLineEdit* m_gallerySearch = nullptr;
    QToolButton* m_galleryUndoButton = nullptr;
    QToolButton* m_galleryResetButton = nullptr;
    QWidget* m_comparePage = nullptr;
    QLabel* m_originalCaption = nullptr;
    QLabel* m_currentCaption = nullptr;
    PictureThumbnail* m_originalView = nullptr;
    PictureThumbnail* m_currentView = nullptr;
    QWidget* m_bottomBar = nullptr;
    QLabel* m_zoomLabel = nullptr;
    ZoomSlider* m_zoomSlider = nullptr;
    QLabel* m_statusLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QTimer* m_progressDelay = nullptr;
    QToolButton* m_mergeButton = nullptr;
    QPushButton* m_cropButton = nullptr;
    QPushButton* m_cropCancelButton = nullptr;

    // Commands.
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_screenCaptureAction = nullptr;
    QAction* m_collageAction = nullptr;
    QAction* m_quitAction = nullptr;
    QAction* m_resetAllAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_fitAction = nullptr;
    QAction* m_actualSizeAction = nullptr;
    QAction* m_fullSizeAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_mergeAction = nullptr;
    QAction* m_cropAction = nullptr;
    QAction* m_rotateRightAction = nullptr;
    QAction* m_rotateLeftAction = nullptr;
    QAction* m_flipVerticalAction = nullptr;
    QAction* m_flipHorizontalAction = nullptr;
    QAction* m_resizeAction = nullptr;
    QAction* m_borderAction = nullptr;
    QAction* m_shadowAction = nullptr;
    QAction* m_invertAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_likeUsAction = nullptr;
    QAction* m_websiteAction = nullptr;
    QAction* m_hueSaturationAction = nullptr;
    QAction* m_colorBalanceAction = nullptr;
    QAction* m_curvesAction = nullptr;
    QAction* m_levelsAction = nullptr;
    QAction* m_brightnessContrastAction = nullptr;
    std::vector<QAction*> m_addObjectActions;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_pasteAsObjectAction = nullptr;
    QAction* m_duplicateAction = nullptr;
    QAction* m_deleteObjectAction = nullptr;
    QAction* m_bringToFrontAction = nullptr;
    QAction* m_sendToBackAction = nullptr;
    ObjectPropertyBar* m_propertyBar = nullptr;
    ObjectEffectBar* m_effectBar = nullptr;
    ShapePropertyDialog* m_shapeDialog = nullptr;
    // Counts selections, so that a run of edits joins one undo step only on one selection.
    int m_selectionSerial = 0;
    // The artistic filters of the filter menu, in menu order.
    std::vector<QAction*> m_filterActions;
    std::vector<QAction*> m_beautifyActions;
    QAction* m_drawObjectAction = nullptr;
    QAction* m_pictureSelectionAction = nullptr;
    // The commands that change the picture, switched off while work runs or a crop is on.
    std::vector<QAction*> m_pictureActions;

    // State.
    bool m_busy = false;
    bool m_closeWhenDone = false;
    bool m_shown = false;
    double m_zoom = 1;
    // The original file may be replaced by Save without asking again.
    bool m_overwriteAgreed = false;
    QString m_workLabel;
    QString m_lastAction;
    CropFrame* m_cropFrame = nullptr;
    PreviewSession* m_previewSession = nullptr;
    QPointer<ToolDialog> m_modelessTool;
    Random m_random;
    QFuture<void> m_work;
    std::unique_ptr<NetworkChecks> m_networkChecks;
};

} // namespace ornell
