#pragma once

#include "editor/PictureHistory.h"
#include "raster/Bitmap32.h"
#include "raster/Random.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace ornell {

class CropFrame;
class DesignView;
class FilterGallery;
class ImageObject;
class SceneObject;
class ThreadedChecker;
class ZoomSlider;

// The picture editor's main window. It holds the picture (the bitmap of the picture object
// on the design surface), the original picture, the overlay objects (the picture object's
// children), the history of earlier pictures and the zoom. Its parts live in files by
// concern: PicDesigner.cpp (composition and life), PicDesignerMenus.cpp, PicDesignerDocument.cpp
// (the document operations), PicDesignerFile.cpp, PicDesignerImage.cpp (picture commands)
// and PicDesignerFilters.cpp (the gallery).
class EditorWindow : public QMainWindow {
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The document.
    ImageObject* rootImage() const { return EditorStore; }
    const Bitmap32& rootBitmap() const;
    // Sets the picture from outside (a capture): objects deleted, the picture centred on the
    // page and selected; the original and the history stay. Nothing for none.
    void setRootBitmap(const Bitmap32* bitmap);
    bool saved() const { return m_saved; }
    const PictureHistory& history() const { return m_history; }
    const Bitmap32& originalPicture() const { return m_original; }
    DesignView* designer() const { return vgSceneDesigner; }
    double zoom() const;
    QString statusText() const;

    // The operations every picture tool uses.
    void loadNewPicture(const Bitmap32& bitmap);
    bool checkpoint();
    void actUndoExecute();
    void actResetAllExecute();
    void actMergeLayersExecute();
    void arrange();
    void fitToPage();
    void trackScaleChange();

    // File commands.
    void mnuNewClick();
    void btnOpenClick();
    // The open routine: a picture file (or, without a path, the one the user picks) into
    // `destination`, through the resize dialog when it is larger than the working limit.
    bool openPictureRoutine(const QString* path, Bitmap32& destination);
    // Opens the first of the files as if dropped on the picture.
    void openDroppedFiles(const QStringList& paths);
    void btnSaveClick();
    // Writes the picture with its objects to the name the save dialog gave, completed by
    // the chosen file type; true and Saved once the file was written.
    bool savePictureAs(const QString& name, int filterIndex);

    // Picture commands.
    void btnZoomInClick();
    void btnZoomoutClick();
    void btnRotateRightClick() { rotateQuarter(true); }
    void btnRotateLeftClick() { rotateQuarter(false); }
    void btnFlipVerticalClick();
    void btnFlipHorizontalClick();
    void actCropImageExecute();
    void btnCropNowClick();
    void btnCropCancelClick();
    bool cropMode() const { return m_cropMode; }
    CropFrame* cropFrame() const { return m_cropFrame; }
    void btnInvertClick();
    void btnResizeClick();
    void btnImageBolderClick();
    void btnAddShadowClick();
    void btnAboutClick();

    // The gallery.
    FilterGallery* gallery() const { return listFilters; }
    void applyFilterFromGallery(const QString& fileName);

    QAction* actUndo;
    QAction* actResetAll;
    QAction* actMergeLayers;
    QAction* actCropImage;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void formCreate();
    void createToolbar();
    void createDesigner();
    void createRightPages();
    void createBottomBar();
    void createMenus();
    void applyLanguage();
    void buildGallery();

    // Makes a bitmap the picture, keeping the picture object's size.
    void setPicture(Bitmap32 bitmap);
    void sizePictureObjectToPicture();
    void growToObjects();
    void updateActions();
    void showStatus(SceneObject* selected);
    void showCurrentPicture();
    void showOriginalPicture();
    void setCropMode(bool on);
    void placeCropButtons();
    void rotateQuarter(bool clockwise);
    void flip(int mode);
    // Whether an overlay object (not the picture object, not the page) is selected.
    SceneObject* selectedOverlay() const;
    void sceneDoubleClick(SceneObject* object);
    void sceneContextMenu(SceneObject* object, QMenu& menu);
    void replacePictureWithOpened(const Bitmap32& bitmap);

    // Composition.
    QWidget* vgToolbar;
    QWidget* rgtToolbar;
    QWidget* rgtProperty;
    QWidget* rgtEffet;
    QToolButton* btnSave;
    QToolButton* btnOpen;
    QToolButton* btnReset;
    DesignView* vgSceneDesigner;
    ImageObject* EditorStore;
    QTabWidget* PageRight;
    QWidget* tabImgFilter;
    FilterGallery* listFilters;
    QToolButton* btnUndoFilter;
    QToolButton* btnResetFilter;
    QWidget* TabHistory;
    QLabel* imgSource;
    QLabel* imgCurrent;
    QWidget* vgSceneBottom;
    QLabel* labelScale;
    ZoomSlider* TrackScale;
    QLabel* txtInfo;
    QToolButton* btnMergeAll;
    QPushButton* btnCropNow;
    QPushButton* btnCropCancel;

    // State.
    bool m_saved = false;
    bool m_updatingToolbar = false;
    bool m_cropMode = false;
    bool m_shown = false;
    CropFrame* m_cropFrame = nullptr;
    Bitmap32 m_original;
    PictureHistory m_history;
    Random m_random;
    std::unique_ptr<ThreadedChecker> m_checker;
};

} // namespace ornell
