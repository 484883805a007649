#pragma once

#include "collage/PatternCollage.h"

#include "collagewindows/PicturePage.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace ornell {

class FrameWindow;
class PatternBackgroundSettings;
class PatternCanvasSettings;
class PatternCollageView;
class PatternSelector;
class RegionSelector;
class WorkerQueue;

// The "Pattern Collage" page: the collage view with its tool bar (delete, flip and turn the
// selected shape's picture, clear and reload the pictures, and the frame, canvas and
// background windows), and on the right the region view of the selected shape's picture
// and the pattern selector.
class PatternPage : public QWidget, public PicturePage {
    Q_OBJECT

public:
    // `patternsFolder` is where the selector finds pattern files; `imageList` gives the
    // image list's files in order (for "Load Images After Selecting" and reloading).
    PatternPage(const std::string& patternsFolder,
                std::function<std::vector<std::string>()> imageList, QWidget* parent = nullptr);

    PatternCollage& collage() { return m_collage; }
    PatternCollageView& view() { return *m_view; }
    RegionSelector& regionSelector() { return *m_regionSelector; }
    PatternSelector& selector() { return *m_selector; }
    QScrollArea& viewArea() { return *m_viewArea; }
    QCheckBox& loadImagesAfterSelecting() { return *m_loadAfterSelecting; }
    const QLabel& pageLabel() const { return *m_pageLabel; }
    const Bitmap32& picture() const override { return m_collage.Collage(); }

    // The image list's operations on this page. Adding fills the empty shapes in order and
    // reloading gives shape i the list's picture i, once a worker has read the pictures
    // (pendingPictures() until then); clearing, removing, replacing, reloading and loading
    // a pattern drop what is still being read.
    void addImages(const std::vector<std::string>& fileNames) override;
    int pendingPictures() const;
    void useImage(const std::string& fileName) override;
    void removeImageFile(const std::string& fileName) override;
    void replaceImageFile(const std::string& oldName, const std::string& newName) override;
    void clearImages() override;
    void reloadImages();

    // The tool bar.
    void deleteSelectedImage();
    void flipSelectedImage(bool horizontal);
    void rotateSelectedImage(bool clockwise);
    void setSelectedRegion(const Rect& region);

    // Loads a pattern file, then (with "Load Images After Selecting") the image list's
    // pictures into its shapes; shape 0 is selected.
    void loadPattern(const std::string& fileName);
    // Reads the patterns folder again (after a pattern was saved there), from page 1.
    void refreshPatterns();

    // The canvas and frame. A frame the engine refuses is reported and the current frame
    // stays; false then, with the reason in *why.
    bool setFrame(const Bitmap32& corner, const Bitmap32& edge, std::string* why);
    // Quantised to the frame; false when a side would exceed the limit (nothing changes).
    bool setCanvasSize(int width, int height);
    bool setCanvasWidth(int width);
    bool setCanvasHeight(int height);
    void setRoundedCorner(bool rounded);
    void setShadow(bool shadow);
    void setBackColor(Color32 color);
    void setTexture(const Bitmap32& texture);

    // The buttons and the region view as the selection now is.
    void updateForSelection();
    void setZoom(double zoom) override;
    double zoom() const override;

    // The settings windows of the tool bar's "Frames", "Canvas" and "Background" buttons,
    // made on first use (the frame window then applies frame 1 again) and kept. The data
    // folder they read is the one holding the patterns folder.
    FrameWindow& frameWindow();
    PatternCanvasSettings& canvasSettings();
    PatternBackgroundSettings& backgroundSettings();
    QToolButton& framesButton() { return *m_framesButton; }
    QToolButton& canvasButton() { return *m_canvasButton; }
    QToolButton& backgroundButton() { return *m_backgroundButton; }

signals:
    // The canvas changed size (the settings that show it follow).
    void canvasResized();

private:
    struct ReadPicture {
        std::string fileName;
        std::optional<Bitmap32> picture;
    };

    QWidget* makeToolBar();
    // Reads the first `count` files on the worker, then applies them unless a change made
    // them unwanted meanwhile.
    void readPictures(const std::vector<std::string>& fileNames, std::size_t count,
                      void (PatternPage::*apply)(std::vector<ReadPicture>));
    void fillEmptyShapes(std::vector<ReadPicture> pictures);
    void setShapesInOrder(std::vector<ReadPicture> pictures);
    QWidget* makeSidePanel(const std::string& patternsFolder);
    // After the pictures changed: show the collage, refresh the region view.
    void showChangedPictures();
    // Runs a change of the canvas size; when it succeeded, shows the canvas and tells.
    bool changeCanvas(const std::function<bool()>& change);
    void updateRegionView();
    void updatePageLabel();

    std::string m_dataFolder;
    PatternCollage m_collage;
    std::function<std::vector<std::string>()> m_imageList;
    PatternCollageView* m_view = nullptr;
    QScrollArea* m_viewArea = nullptr;
    RegionSelector* m_regionSelector = nullptr;
    PatternSelector* m_selector = nullptr;
    QLabel* m_pageLabel = nullptr;
    QCheckBox* m_loadAfterSelecting = nullptr;
    std::vector<QToolButton*> m_selectionButtons;
    QToolButton* m_framesButton = nullptr;
    QToolButton* m_canvasButton = nullptr;
    QToolButton* m_backgroundButton = nullptr;
    FrameWindow* m_frameWindow = nullptr;
    PatternCanvasSettings* m_canvasSettings = nullptr;
    PatternBackgroundSettings* m_backgroundSettings = nullptr;
    WorkerQueue* m_reader = nullptr;
    // Counts the changes that make pictures still being read unwanted.
    unsigned m_generation = 0;
};

} // namespace ornell
