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

void EditorWindow::mnuNewClick() {
    PicBackgroundDialog dialog(this);
    dialog.chkColor->setChecked(true);
    dialog.edtNewWidth->setValue(static_cast<int>(vgSceneDesigner->Page()->Width()) - 20);
    dialog.edtNewHeight->setValue(static_cast<int>(vgSceneDesigner->Page()->Height()) - 20);
    if (dialog.exec() != QDialog::Accepted) return;
    LoadNewPicture(MakeBackground(dialog.Choice()));
}

bool EditorWindow::OpenPictureRoutine(const QString* path, Bitmap32& destination) {
    QString file = path ? *path : QString();
    if (!path) {
        file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QString::fromLatin1(kOpenFilter));
        if (file.isEmpty()) return false;
    }
    const Bitmap32 decoded = ReadPictureFile(file).value_or(Bitmap32());
    if (decoded.Width() <= 1 || decoded.Height() <= 1) {
        LogLine("Cannot open the picture " + file.toStdString());
        return false;
    }
    QApplication::processEvents();
    if (decoded.Width() > kWorkingLimit || decoded.Height() > kWorkingLimit) {
        PicResizeDialog dialog(this);
        dialog.Load(decoded);
        if (dialog.exec() != QDialog::Accepted) return false;
        destination = dialog.PreviewBitmap();
        return true;
    }
    destination = decoded;
    return true;
}

void EditorWindow::ReplacePictureWithOpened(const Bitmap32& bitmap) {
    LoadNewPicture(bitmap);
    vgSceneDesigner->Select(EditorStore);
    TrackScale->SetValue(10);
    TrackScaleChange();
}

void EditorWindow::btnOpenClick() {
    Bitmap32 opened;
    if (OpenPictureRoutine(nullptr, opened)) ReplacePictureWithOpened(opened);
}

void EditorWindow::OpenDroppedFiles(const QStringList& paths) {
    if (paths.isEmpty()) return;
    Bitmap32 opened;
    if (OpenPictureRoutine(&paths.front(), opened)) ReplacePictureWithOpened(opened);
}

void EditorWindow::btnSaveClick() {
    vgSceneDesigner->ClearSelection();
    QString filter;
    const QStringList filters = QString::fromLatin1(kSaveFilters).split(";;");
    const QString name = QFileDialog::getSaveFileName(
        this, QString(), SpecialFolder(kDesktopFolder), filters.join(";;"), &filter);
    if (name.isEmpty()) return;
    SavePictureAs(name, static_cast<int>(filters.indexOf(filter)) + 1);
}

bool EditorWindow::SavePictureAs(const QString& name, int filterIndex) {
    vgSceneDesigner->ClearSelection();
    const QString path = CompleteSaveName(name, filterIndex);
    try {
        WritePictureFile(path, RenderObject(*EditorStore, true));
    } catch (const std::exception& error) {
        // Saved stays as it was: the picture is not on disk.
        LogLine("Save failed: " + std::string(error.what()));
        return false;
    }
    m_saved = true;
    return true;
}

void EditorWindow::btnAboutClick() {
    Inform(this, QString::fromUtf8(kApplicationName));
}

} // namespace ornell
