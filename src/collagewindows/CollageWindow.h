#pragma once

#include "collagewindows/CollageSaving.h"
#include "raster/Bitmap32.h"

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace ornell {

class FreeCollagePage;
class ImageJointPage;
class ImageManager;
class ImageThumbnail;
class PatternDesignerPage;
class PatternPage;
class PicturePage;

// The photo collage's main window: the image list on the left, the four pages on the right
// (pattern collage, free collage, image joint and pattern designer), and below them the
// zoom and the Load and Save commands, which act on the active page. The built-in patterns,
// frames and backgrounds are unpacked into the data folder on first use; a page whose
// content cannot be had is hidden.
class CollageWindow : public QMainWindow {
    Q_OBJECT

public:
    // `dataFolder` (ending in "/") holds the collage's content folders; by default the
    // per-user data folder.
    explicit CollageWindow(QWidget* parent = nullptr, const std::string& dataFolder = {});

    ImageManager& imageManager() { return *m_imageManager; }
    PatternPage& patternPage() { return *m_patternPage; }
    FreeCollagePage& freePage() { return *m_freePage; }
    ImageJointPage& jointPage() { return *m_jointPage; }
    PatternDesignerPage& designerPage() { return *m_designerPage; }
    // The active page when it makes a picture (not the designer); none otherwise.
    PicturePage* activePicturePage() const;
    QTabWidget& pages() { return *m_pages; }
    QToolButton& addImagesButton() { return *m_addButton; }

    // "Add Images" with these files: the image list takes them, then the active page.
    void addImages(const std::vector<std::string>& fileNames);
    // The thumbnail shows another file (refused as ImageManager::LoadFile says); the pages
    // replace the old file by the new one in any case.
    void replaceThumbnailFile(ImageThumbnail& thumbnail, const std::string& newName);
    // Writes the active page's picture under the name the type's extension rules give;
    // false, with a message in the status bar, when nothing was written.
    bool savePicture(const std::string& chosenName, CollageFileType type);
    // Makes the pieces the pattern collage's frame; a refused frame is reported in the
    // status bar and the current one stays.
    bool applyFrame(const Bitmap32& corner, const Bitmap32& edge);
    // The built-in frame number n from the data folder.
    bool applyBuiltinFrame(int n);
    QString statusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void formCreate();
    QWidget* makeImageListPanel(QWidget* parent);
    QWidget* makeBottomBar(QWidget* parent);
    void connectImageList();
    void showFirstRunHint();
    void askForImages();
    void load();
    void askToSave();
    void clearImages();
    void replaceImage(ImageThumbnail* thumbnail);
    // The left panel and the zoom follow the page that became active.
    void showPage(int index);
    // What every picture page does with a change of the image list.
    void forEachPicturePage(const std::function<void(PicturePage&)>& change);
    void report(const QString& message);

    std::string m_dataFolder;
    ImageManager* m_imageManager = nullptr;
    PatternPage* m_patternPage = nullptr;
    FreeCollagePage* m_freePage = nullptr;
    ImageJointPage* m_jointPage = nullptr;
    PatternDesignerPage* m_designerPage = nullptr;
    std::vector<PicturePage*> m_picturePages;
    QWidget* m_imageListPanel = nullptr;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_zoom = nullptr;
    QToolButton* m_addButton = nullptr;
    bool m_hintShown = false;
};

} // namespace ornell
