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
    ImageObject* RootImage() const { return EditorStore; }
    const Bitmap32& RootBitmap() const;
    // Sets the picture from outside (a capture): objects deleted, the picture centred on the
    // page and selected; the original and the history stay. Nothing for none.
    void SetRootBitmap(const Bitmap32* bitmap);
    bool Saved() const { return m_saved; }
    const PictureHistory& history() const { return m_history; }
    const Bitmap32& OriginalPicture() const { return m_original; }
    DesignView* Designer() const { return vgSceneDesigner; }
    double Zoom() const;
    QString StatusText() const;

    // The operations every picture tool uses.
    void LoadNewPicture(const Bitmap32& bitmap);
    bool Checkpoint();
    void ActUndoExecute();
    void ActResetAllExecute();
    void ActMergeLayersExecute();
    void Arrange();
    void FitToPage();
    void TrackScaleChange();

    // File commands.
    void mnuNewClick();
    void btnOpenClick();
    // The open routine: a picture file (or, without a path, the one the user picks) into
    // `destination`, through the resize dialog when it is larger than the working limit.
    bool OpenPictureRoutine(const QString* path, Bitmap32& destination);
    // Opens the first of the files as if dropped on the picture.
    void OpenDroppedFiles(const QStringList& paths);
    void btnSaveClick();
    // Writes the picture with its objects to the name the save dialog gave, completed by
    // the chosen file type; true and Saved once the file was written.
    bool SavePictureAs(const QString& name, int filterIndex);

    // Picture commands.
    void btnZoomInClick();
    void btnZoomoutClick();
    void btnRotateRightClick() { RotateQuarter(true); }
    void btnRotateLeftClick() { RotateQuarter(false); }
    void btnFlipVerticalClick();
    void btnFlipHorizontalClick();
    void ActCropImageExecute();
    void btnCropNowClick();
    void btnCropCancelClick();
    bool CropMode() const { return m_cropMode; }
    CropFrame* cropFrame() const { return m_cropFrame; }
    void btnInvertClick();
    void btnResizeClick();
    void btnImageBolderClick();
    void btnAddShadowClick();
    void btnAboutClick();

    // The gallery.
    FilterGallery* Gallery() const { return listFilters; }
    void ApplyFilterFromGallery(const QString& fileName);

    QAction* actUndo;
    QAction* actResetAll;
    QAction* actMergeLayers;
    QAction* actCropImage;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void CreateToolbar();
    void CreateDesigner();
    void CreateRightPages();
    void CreateBottomBar();
    void CreateMenus();
    void ApplyLanguage();
    void BuildGallery();

    // Makes a bitmap the picture, keeping the picture object's size.
    void SetPicture(Bitmap32 bitmap);
    void SizePictureObjectToPicture();
    void GrowToObjects();
    void UpdateActions();
    void ShowStatus(SceneObject* selected);
    void ShowCurrentPicture();
    void ShowOriginalPicture();
    void SetCropMode(bool on);
    void PlaceCropButtons();
    void RotateQuarter(bool clockwise);
    void Flip(int mode);
    // Whether an overlay object (not the picture object, not the page) is selected.
    SceneObject* SelectedOverlay() const;
    void SceneDoubleClick(SceneObject* object);
    void SceneContextMenu(SceneObject* object, QMenu& menu);
    void ReplacePictureWithOpened(const Bitmap32& bitmap);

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
