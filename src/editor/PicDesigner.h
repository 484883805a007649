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

class TCropFrame;
class TDesignView;
class TFilterGallery;
class TImageObject;
class TSceneObject;
class TThreadedChecker;
class TTrackScale;

// The picture editor's main window. It holds the picture (the bitmap of the picture object
// on the design surface), the original picture, the overlay objects (the picture object's
// children), the history of earlier pictures and the zoom. Its parts live in files by
// concern: PicDesigner.cpp (composition and life), PicDesignerMenus.cpp, PicDesignerDocument.cpp
// (the document operations), PicDesignerFile.cpp, PicDesignerImage.cpp (picture commands)
// and PicDesignerFilters.cpp (the gallery).
class TfrmPicDesigner : public QMainWindow {
public:
    explicit TfrmPicDesigner(QWidget* parent = nullptr);
    ~TfrmPicDesigner() override;

    // The document.
    TImageObject* RootImage() const { return EditorStore; }
    const TBitmap32& RootBitmap() const;
    // Sets the picture from outside (a capture): objects deleted, the picture centred on the
    // page and selected; the original and the history stay. Nothing for none.
    void SetRootBitmap(const TBitmap32* bitmap);
    bool Saved() const { return m_saved; }
    const THistory& History() const { return m_history; }
    const TBitmap32& OriginalPicture() const { return m_original; }
    TDesignView* Designer() const { return vgSceneDesigner; }
    double Zoom() const;
    QString StatusText() const;

    // The operations every picture tool uses.
    void LoadNewPicture(const TBitmap32& bitmap);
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
    bool OpenPictureRoutine(const QString* path, TBitmap32& destination);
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
    TCropFrame* CropFrame() const { return m_cropFrame; }
    void btnInvertClick();
    void btnResizeClick();
    void btnImageBolderClick();
    void btnAddShadowClick();
    void btnAboutClick();

    // The gallery.
    TFilterGallery* Gallery() const { return listFilters; }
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
    void SetPicture(TBitmap32 bitmap);
    void SizePictureObjectToPicture();
    void GrowToObjects();
    void UpdateActions();
    void ShowStatus(TSceneObject* selected);
    void ShowCurrentPicture();
    void ShowOriginalPicture();
    void SetCropMode(bool on);
    void PlaceCropButtons();
    void RotateQuarter(bool clockwise);
    void Flip(int mode);
    // Whether an overlay object (not the picture object, not the page) is selected.
    TSceneObject* SelectedOverlay() const;
    void SceneDoubleClick(TSceneObject* object);
    void SceneContextMenu(TSceneObject* object, QMenu& menu);
    void ReplacePictureWithOpened(const TBitmap32& bitmap);

    // Composition.
    QWidget* vgToolbar;
    QWidget* rgtToolbar;
    QWidget* rgtProperty;
    QWidget* rgtEffet;
    QToolButton* btnSave;
    QToolButton* btnOpen;
    QToolButton* btnReset;
    TDesignView* vgSceneDesigner;
    TImageObject* EditorStore;
    QTabWidget* PageRight;
    QWidget* tabImgFilter;
    TFilterGallery* listFilters;
    QToolButton* btnUndoFilter;
    QToolButton* btnResetFilter;
    QWidget* TabHistory;
    QLabel* imgSource;
    QLabel* imgCurrent;
    QWidget* vgSceneBottom;
    QLabel* labelScale;
    TTrackScale* TrackScale;
    QLabel* txtInfo;
    QToolButton* btnMergeAll;
    QPushButton* btnCropNow;
    QPushButton* btnCropCancel;

    // State.
    bool m_saved = false;
    bool m_updatingToolbar = false;
    bool m_cropMode = false;
    bool m_shown = false;
    TCropFrame* m_cropFrame = nullptr;
    TBitmap32 m_original;
    THistory m_history;
    TRandom m_random;
    std::unique_ptr<TThreadedChecker> m_checker;
};

} // namespace ornell
