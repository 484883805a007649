/*
 * Lays out the three background sources and routes each one into the page. A file goes through
 * FreeCollagePage::useBackgroundFile, and a colour goes through FreeCollagePage::change with
 * SetBackColor. After a choice takes effect, the other sources' highlights are cleared, so only
 * the source in use stays marked.
 */
#include "collagewindows/FreeBackgroundSettings.h"

#include "collagewindows/BackgroundSelector.h"
#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "collagewindows/FreeCollagePage.h"
#include "common/Text.h"
#include "dialogs/Named.h"
#include "shell/KeyboardAccess.h"

#include <QFileDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

namespace ornell {

namespace {

// The file types the dialog offers; other extensions are not read.
bool IsOfferedImageFile(const std::string& fileName) {
    // Lowercased, so "photo.JPG" passes like "photo.jpg"; a name with no extension gives an empty
    // string and is refused.
    const std::string extension = AsciiLower(std::filesystem::path(fileName).extension().string());
    return extension == ".bmp" || extension == ".jpg" || extension == ".png";
}

} // namespace

FreeBackgroundSettings::FreeBackgroundSettings(FreeCollagePage& page, const std::string& dataFolder,
                                               QWidget* parent)
    : SettingsWindow("Background", parent)
    , m_page(page)
    , m_imageButton(
          named("imageBackground", new QPushButton("Select an image as background", this)))
    , m_colorGrid(named("colorGrid", new ColorGrid(this)))
    , m_colorPicker(named("colorPicker", new ColorPickerImage(dataFolder, this))) {
    // Keeps the button from becoming the default button when it takes focus.
    m_imageButton->setAutoDefault(false);
    connect(m_imageButton, &QPushButton::clicked, this, &FreeBackgroundSettings::askForImageFile);
    connect(m_colorGrid, &ColorGrid::selected, this, &FreeBackgroundSettings::useGridColor);
    connect(m_colorPicker, &ColorPickerImage::picked, this,
            &FreeBackgroundSettings::usePickedColor);
    body().addWidget(m_imageButton);
    body().addWidget(m_colorGrid);
    body().addWidget(m_colorPicker);
    nameControlsForAccessibility(this);
}

void FreeBackgroundSettings::askForImageFile() {
    const QString fileName =
        QFileDialog::getOpenFileName(this, "Select an image as background", QString(),
                                     "All Files (*.bmp *.jpg *.png *.BMP *.JPG *.PNG)");
    // A cancelled dialog gives an empty name and changes nothing.
    if (!fileName.isEmpty()) useImageFile(fileName.toStdString());
}

bool FreeBackgroundSettings::useImageFile(const std::string& fileName) {
    if (!IsOfferedImageFile(fileName)) return false;
    std::string why;
    // On a read failure the page's reason is shown, and the grid and selector keep their
    // highlights.
    if (!m_page.useBackgroundFile(fileName, &why)) {
        tell(QString::fromStdString(why));
        return false;
    }
    m_page.backgroundSelector().clearChoice();
    m_colorGrid->select(-1);
    return true;
}

void FreeBackgroundSettings::useGridColor(int index) {
    // A negative index means no colour is chosen, so nothing is applied.
    if (index < 0) return;
    m_page.change([color = m_colorGrid->colorAt(index)](FreeCollage& c) { c.SetBackColor(color); });
    m_page.backgroundSelector().clearChoice();
}

void FreeBackgroundSettings::usePickedColor(Color32 color) {
    // The picked colour is none of the palette's, so the grid's highlight is cleared as well as
    // the selector's.
    m_page.change([color](FreeCollage& c) { c.SetBackColor(color); });
    m_colorGrid->select(-1);
    m_page.backgroundSelector().clearChoice();
}

} // namespace ornell
