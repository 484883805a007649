// The file commands: new, open (also by drop and from the command line), save, and the
// Help menu's notice.
#include "editor/PicDesigner.h"

#include "common/Log.h"
#include "dialogs/PicBackground.h"
#include "dialogs/PicResize.h"
#include "editor/PictureFiles.h"
#include "editor/TrackScale.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "scene/SceneRender.h"
#include "shell/Application.h"
#include "shell/DesktopServices.h"
#include "shell/MessageBoxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QRadioButton>
#include <QSpinBox>

namespace ornell {

// Offers a background 20 units smaller than the page on each axis. A cancelled dialog leaves the
// current picture alone.
void EditorWindow::mnuNewClick() {
    PicBackgroundDialog dialog(this);
    dialog.chkColor->setChecked(true);
    dialog.edtNewWidth->setValue(static_cast<int>(vgSceneDesigner->page()->width()) - 20);
    dialog.edtNewHeight->setValue(static_cast<int>(vgSceneDesigner->page()->height()) - 20);
    if (dialog.exec() != QDialog::Accepted) return;
    loadNewPicture(makeBackground(dialog.choice()));
}

// With no path, a file dialog asks, and cancelling answers false. A read failure becomes an empty
// bitmap, so it fails the same one-pixel check as a too-small picture. destination is written only
// when true is answered.
bool EditorWindow::openPictureRoutine(const QString* path, Bitmap32& destination) {
    QString file = path ? *path : QString();
    if (!path) {
        file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QString::fromLatin1(kOpenFilter));
        if (file.isEmpty()) return false;
    }
    const Bitmap32 decoded = readPictureFile(file).value_or(Bitmap32());
    if (decoded.Width() <= 1 || decoded.Height() <= 1) {
        LogLine("Cannot open the picture " + file.toStdString());
        return false;
    }
    QApplication::processEvents();
    // Pictures beyond kWorkingLimit on either side go through the resize dialog, and cancelling it
    // opens nothing.
    if (decoded.Width() > kWorkingLimit || decoded.Height() > kWorkingLimit) {
        PicResizeDialog dialog(this);
        dialog.load(decoded);
        if (dialog.exec() != QDialog::Accepted) return false;
        destination = dialog.previewBitmap();
        return true;
    }
    destination = decoded;
    return true;
}

void EditorWindow::replacePictureWithOpened(const Bitmap32& bitmap) {
    loadNewPicture(bitmap);
    vgSceneDesigner->select(EditorStore);
    // Level 10 is 100%. trackScaleChange then applies the scale, updates the label and arranges
    // the picture.
    TrackScale->setLevel(10);
    trackScaleChange();
}

void EditorWindow::btnOpenClick() {
    Bitmap32 opened;
    if (openPictureRoutine(nullptr, opened)) replacePictureWithOpened(opened);
}

void EditorWindow::openDroppedFiles(const QStringList& paths) {
    if (paths.isEmpty()) return;
    Bitmap32 opened;
    // Only the first dropped path is tried.
    if (openPictureRoutine(&paths.front(), opened)) replacePictureWithOpened(opened);
}

void EditorWindow::btnSaveClick() {
    vgSceneDesigner->clearSelection();
    QString filter;
    const QStringList filters = QString::fromLatin1(kSaveFilters).split(";;");
    const QString name = QFileDialog::getSaveFileName(
        this, QString(), specialFolder(kDesktopFolder), filters.join(";;"), &filter);
    if (name.isEmpty()) return;
    // The chosen filter's position plus one is the type completeSaveName expects, 1 for PNG to 3
    // for BMP. An unmatched filter gives -1 + 1 = 0, which keeps the name as typed.
    savePictureAs(name, static_cast<int>(filters.indexOf(filter)) + 1);
}

// m_saved is set only once the file was written without an exception.
bool EditorWindow::savePictureAs(const QString& name, int filterIndex) {
    vgSceneDesigner->clearSelection();
    const QString path = completeSaveName(name, filterIndex);
    try {
        writePictureFile(path, renderObject(*EditorStore, true));
    } catch (const std::exception& error) {
        // Saved stays as it was: the picture is not on disk.
        LogLine("Save failed: " + std::string(error.what()));
        return false;
    }
    m_saved = true;
    return true;
}

void EditorWindow::btnAboutClick() {
    inform(this, QString::fromUtf8(kApplicationName));
}

} // namespace ornell
