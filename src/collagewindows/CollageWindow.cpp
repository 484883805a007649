#include "collagewindows/CollageWindow.h"

#include "shell/Application.h"

namespace ornell {

TfrmPhotoJoin::TfrmPhotoJoin(QWidget* parent)
    : QMainWindow(parent) {
    FormCreate();
}

void TfrmPhotoJoin::FormCreate() {
    setWindowTitle(QString::fromUtf8(kCollageTitle));
    resize(1024, 640);
    setMinimumSize(896, 475);
    CentreOnScreen(*this);
}

} // namespace ornell
