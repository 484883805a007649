#include "editor/PicDesigner.h"

#include "shell/Application.h"
#include "shell/ThreadedChecker.h"

namespace ornell {

TfrmPicDesigner::TfrmPicDesigner(QWidget* parent)
    : QMainWindow(parent) {
    FormCreate();
}

// The checker is stopped and joined before the window goes.
TfrmPicDesigner::~TfrmPicDesigner() = default;

void TfrmPicDesigner::FormCreate() {
    setWindowTitle(QString::fromUtf8(kApplicationName));
    resize(1080, 707);
    setMinimumSize(800, 580);
    CentreOnScreen(*this);
    FChecker = StartThreadedChecker(this);
    SetApplicationTitle(QString::fromUtf8(kApplicationName));
}

} // namespace ornell
