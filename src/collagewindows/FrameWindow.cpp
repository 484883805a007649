/*
 * Builds the frame chooser and turns a chosen icon into the collage's frame. Icon index i maps to
 * frame number i + 1, whose two PNG pieces are read from the data folder's "Frames" and handed to
 * the page.
 */
#include "collagewindows/FrameWindow.h"

#include "collagewindows/BusyCursor.h"
#include "collagewindows/GridFolders.h"
#include "collagewindows/ImageGrid.h"
#include "collagewindows/PatternPage.h"
#include "dialogs/Named.h"
#include "raster/ImageIO.h"

#include <QVBoxLayout>

namespace ornell {

// For example, number 3 and "Top" give dataFolder + "Frames/Frame3 Top.png".
std::string BuiltinFramePiece(const std::string& dataFolder, int number, const char* piece) {
    return dataFolder + "Frames/Frame" + std::to_string(number) + " " + piece + ".png";
}

FrameWindow::FrameWindow(const std::string& dataFolder, PatternPage& page, QWidget* parent)
    : SettingsWindow("Frame", parent)
    , m_dataFolder(dataFolder)
    , m_page(page)
    , m_frames(named("frames", new ImageGrid(this))) {
    AddContentFolder(*m_frames, dataFolder, "GUI/Frame Icons", "ZEP_GUI", "Icons");
    body().addWidget(m_frames);
    connect(m_frames, &ImageGrid::selected, this, [this](int index) {
        if (index >= 0) applyFrame(index);
    });
    // Selecting icon 0 applies frame 1 through the connection above, so the connection has to be
    // made first.
    m_frames->select(0);
}

bool FrameWindow::applyFrame(int index) {
    BusyCursor busy;
    const int number = index + 1;
    const auto corner = LoadPicture(BuiltinFramePiece(m_dataFolder, number, "TopLeft"));
    const auto edge = LoadPicture(BuiltinFramePiece(m_dataFolder, number, "Top"));
    // Both pieces are needed; if either is missing, the page is not touched.
    if (!corner || !edge) {
        tell(QString("Frame %1 cannot be read; the current frame stays.").arg(number));
        return false;
    }
    std::string why;
    if (m_page.setFrame(*corner, *edge, &why)) return true;
    tell("This frame cannot be used, the current one stays: " + QString::fromStdString(why));
    return false;
}

} // namespace ornell
