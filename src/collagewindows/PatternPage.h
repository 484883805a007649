#pragma once

#include "collage/PatternCollage.h"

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

class PatternCollageView;
class PatternSelector;
class RegionSelector;
class WorkerQueue;

// The "Pattern Collage" page: the collage view with its tool bar (delete, flip and turn the
// selected shape's picture, clear and reload the pictures), and on the right the region
// view of the selected shape's picture and the pattern selector.
class PatternPage : public QWidget {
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
    const Bitmap32& picture() const { return m_collage.Collage(); }

    // The image list's operations on this page. Adding fills the empty shapes in order and
    // reloading gives shape i the list's picture i, once a worker has read the pictures
    // (pendingPictures() until then); clearing, removing, replacing, reloading and loading
    // a pattern drop what is still being read.
    void addImages(const std::vector<std::string>& fileNames);
    int pendingPictures() const;
    void useImage(const std::string& fileName);
    void removeImageFile(const std::string& fileName);
    void replaceImageFile(const std::string& oldName, const std::string& newName);
    void clearImages();
    void reloadImages();

    // The tool bar.
    void deleteSelectedImage();
    void flipSelectedImage(bool horizontal);
    void rotateSelectedImage(bool clockwise);
    void setSelectedRegion(const Rect& region);

    // Loads a pattern file, then (with "Load Images After Selecting") the image list's
    // pictures into its shapes; shape 0 is selected.
    void loadPattern(const std::string& fileName);

    // The canvas and frame. A frame the engine refuses is reported and the current frame
    // stays; false then, with the reason in *why.
    bool setFrame(const Bitmap32& corner, const Bitmap32& edge, std::string* why);
    // Quantised to the frame; false when a side would exceed the limit (nothing changes).
    bool setCanvasSize(int width, int height);
    void setRoundedCorner(bool rounded);
    void setShadow(bool shadow);
    void setBackColor(Color32 color);
    void setTexture(const Bitmap32& texture);

    // The buttons and the region view as the selection now is.
    void updateForSelection();
    void setZoom(double zoom);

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
    void updateRegionView();
    void updatePageLabel();

    PatternCollage m_collage;
    std::function<std::vector<std::string>()> m_imageList;
    PatternCollageView* m_view = nullptr;
    QScrollArea* m_viewArea = nullptr;
    RegionSelector* m_regionSelector = nullptr;
    PatternSelector* m_selector = nullptr;
    QLabel* m_pageLabel = nullptr;
    QCheckBox* m_loadAfterSelecting = nullptr;
    std::vector<QToolButton*> m_selectionButtons;
    WorkerQueue* m_reader = nullptr;
    // Counts the changes that make pictures still being read unwanted.
    unsigned m_generation = 0;
};

} // namespace ornell
