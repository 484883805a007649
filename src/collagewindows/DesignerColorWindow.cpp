/*
 * A frameless settings window that offers the colour grid and the spectrum, and emits colorChosen
 * with the colour taken from either one.
 */
#include "collagewindows/DesignerColorWindow.h"

#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "dialogs/Named.h"

#include <QVBoxLayout>

namespace ornell {

DesignerColorWindow::DesignerColorWindow(const std::string& dataFolder, QWidget* parent)
    : SettingsWindow("Fill Color", parent)
    , m_grid(named("colorGrid", new ColorGrid(this)))
    , m_spectrum(named("colorPicker", new ColorPickerImage(dataFolder, this))) {
    // Qt ignores the frameless hint beside a title bar's hints.
    setWindowFlags((windowFlags() & ~(Qt::WindowTitleHint | Qt::WindowCloseButtonHint)) |
                   Qt::FramelessWindowHint);
    body().addWidget(m_grid);
    body().addWidget(m_spectrum);
    connect(m_grid, &ColorGrid::selected, this, [this](int index) {
        // A cleared selection (an index below 0) emits nothing.
        if (index >= 0) emit colorChosen(m_grid->colorAt(index));
    });
    connect(m_spectrum, &ColorPickerImage::picked, this, [this](Color32 color) {
        // The grid's selection is cleared, so no swatch stays marked while the spectrum's colour
        // is the chosen one.
        m_grid->select(-1);
        emit colorChosen(color);
    });
}

} // namespace ornell
