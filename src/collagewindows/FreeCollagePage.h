#pragma once

#include "collage/FreeCollage.h"

#include "collagewindows/PicturePage.h"

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QScrollArea;
class QToolButton;

namespace ornell {

class BackgroundSelector;
class FreeBackgroundSettings;
class FreeCanvasSettings;
class FreeCollageView;
class FreeImageSettings;

// The buttons of the free collage page's tool bar.
enum class FreeTool {
    SelectAll,
    ClearAll,
    Random,
    DeleteSelected,
    FlipHorizontal,
    FlipVertical,
    Duplicate,
    BringUp,
    SetBack,
    Image,
    Background,
    Canvas,
};

// The "Free Collage" page: the canvas view with its tool bar (selecting, stacking, mirroring,
// duplicating and scattering the pictures, and the image, background and canvas settings
// windows) and on the right the background pictures of the data folder's "Backgrounds".
class FreeCollagePage : public QWidget, public PicturePage {
    Q_OBJECT

public:
    // `dataFolder` ends in "/".
    explicit FreeCollagePage(const std::string& dataFolder, QWidget* parent = nullptr);

    FreeCollage& collage() { return m_collage; }
    FreeCollageView& view() { return *m_view; }
    QScrollArea& viewArea() { return *m_viewArea; }
    BackgroundSelector& backgroundSelector() { return *m_backgrounds; }
    QToolButton& toolButton(FreeTool tool) { return *m_buttons.at(tool); }
    const Bitmap32& picture() const override { return m_collage.Picture(); }

    // The image list's operations on this page. Files that cannot be read are reported
    // through problem(); those added before stay.
    void addImages(const std::vector<std::string>& fileNames) override;
    void useImage(const std::string& fileName) override;
    void removeImageFile(const std::string& fileName) override;
    void replaceImageFile(const std::string& oldName, const std::string& newName) override;
    void clearImages() override;
    void setZoom(double zoom) override;
    double zoom() const override;

    // Runs a change of the collage, shows the outcome and brings the buttons up to date; an
    // error it throws is reported through problem(). The settings windows change the
    // collage through this.
    void change(const std::function<void(FreeCollage&)>& apply);
    // The picture of a file covers the canvas; false (nothing changes, the reason in *why
    // and the log) when it cannot be read.
    bool useBackgroundFile(const std::string& fileName, std::string* why = nullptr);

    // Made on first use and kept.
    FreeImageSettings& imageSettings();
    FreeBackgroundSettings& backgroundSettings();
    FreeCanvasSettings& canvasSettings();

    // The buttons as the pictures and their marks now are.
    void updateButtons();

signals:
    // Something the user asked for could not be done (a file that cannot be read).
    void problem(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeToolBar();
    QWidget* makeSidePanel();
    void chooseBackground(const QString& fileName);

    std::string m_dataFolder;
    FreeCollage m_collage;
    FreeCollageView* m_view = nullptr;
    QScrollArea* m_viewArea = nullptr;
    BackgroundSelector* m_backgrounds = nullptr;
    std::map<FreeTool, QToolButton*> m_buttons;
    FreeImageSettings* m_imageSettings = nullptr;
    FreeBackgroundSettings* m_backgroundSettings = nullptr;
    FreeCanvasSettings* m_canvasSettings = nullptr;
    bool m_shownBefore = false;
};

} // namespace ornell
