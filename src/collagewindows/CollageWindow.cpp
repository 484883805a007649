#include "collagewindows/CollageWindow.h"

#include "shell/Application.h"

namespace ornell {

CollageWindow::CollageWindow(QWidget* parent)
    : QMainWindow(parent) {
    formCreate();
}

void CollageWindow::formCreate() {
    setWindowTitle(QString::fromUtf8(kCollageTitle));
    resize(1024, 640);
    setMinimumSize(896, 475);
    centreOnScreen(*this);
}

} // namespace ornell
