// The file commands: new, open (also by drop and from the command line), save, the Help
// menu's notice, and the recovery of a picture an editor left behind when it ended
// unexpectedly.
#include "editor/EditorWindow.h"

#include "dialogs/PicBackgroundDialog.h"
#include "dialogs/PicResizeDialog.h"
#include "editor/AbandonedHistory.h"
#include "editor/EditorDocument.h"
#include "editor/PictureFiles.h"
#include "editor/ZoomSlider.h"
#include "rasterqt/BitmapImage.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/Application.h"
#include "shell/BackgroundTask.h"
#include "shell/DesktopServices.h"
#include "shell/Lang.h"
#include "shell/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>

namespace ornell {
namespace {

// A picture read from a file by a worker, ready to be drawn.
struct OpenedPicture {
    Bitmap32 picture;
    QImage display;
};

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

void EditorWindow::newPicture() {
    if (m_busy) return;
    PicBackgroundDialog dialog(this);
    BackgroundChoice choice;
    choice.fill = BackgroundFill::Color;
    choice.width = static_cast<int>(m_designView->page()->width()) - 20;
    choice.height = static_cast<int>(m_designView->page()->height()) - 20;
    dialog.setChoice(choice);
    if (dialog.exec() != QDialog::Accepted) return;
    m_document->loadNewPicture(makeBackground(dialog.choice()));
}

void EditorWindow::openPicture() {
    openPictureThen({});
}

void EditorWindow::openPictureThen(const std::function<void()>& then) {
    if (m_busy) return;
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), QString(), QString::fromLatin1(kOpenFilter));
    if (!file.isEmpty()) openFileThen(file, then);
}

void EditorWindow::openFile(const QString& path) {
    openFileThen(path, {});
}

void EditorWindow::openDroppedFiles(const QStringList& paths) {
    if (!paths.isEmpty()) openFile(paths.front());
}

void EditorWindow::openFileThen(const QString& path, const std::function<void()>& then) {
    if (m_busy) return;
    beginWork(lang(TextKey::STR_OPENING).arg(QFileInfo(path).fileName()));
    m_work = runInBackground<OpenedPicture>(
        this,
        [path] {
            Bitmap32 picture = loadPictureFile(path);
            if (picture.Width() <= 1 || picture.Height() <= 1)
                throw std::runtime_error(lang(TextKey::STR_PICTURE_TOO_SMALL)
                                             .arg(picture.Width())
                                             .arg(picture.Height())
                                             .toStdString());
            QImage display = ToPremultipliedImage(picture);
            return OpenedPicture{std::move(picture), std::move(display)};
        },
        [this, path, then](TaskOutcome<OpenedPicture> opened) {
            endWork();
            if (!opened.value) {
                tellFailure(lang(TextKey::STR_OPEN_FAILED)
                                .arg(shownPath(path), QString::fromStdString(opened.error)));
                return;
            }
            takeOpenedPicture(std::move(opened.value->picture), std::move(opened.value->display),
                              then);
        });
}

void EditorWindow::takeOpenedPicture(Bitmap32 picture, QImage display,
                                     const std::function<void()>& then) {
    if (picture.Width() > kWorkingLimit || picture.Height() > kWorkingLimit) {
        PicResizeDialog dialog(this);
        dialog.load(picture);
        if (dialog.exec() != QDialog::Accepted) return;
        picture = dialog.previewBitmap();
        display = {};
    }
    m_document->loadNewPicture(std::move(picture), std::move(display));
    m_designView->select(&m_document->pictureObject());
    m_zoomSlider->setLevel(10);
    applyZoom();
    if (then) then();
}

void EditorWindow::save() {
    if (m_busy) return;
    m_designView->clearSelection();
    QString chosenType;
    const QStringList types = QString::fromLatin1(kSaveFilters).split(";;");
    const QString name = QFileDialog::getSaveFileName(
        this, QString(), specialFolder(kDesktopFolder), types.join(";;"), &chosenType);
    if (name.isEmpty()) return;
    saveAs(name, static_cast<int>(types.indexOf(chosenType)) + 1);
}

void EditorWindow::saveAs(const QString& name, int typeIndex) {
    if (m_busy) return;
    m_designView->clearSelection();
    const QString path = completeSaveName(name, typeIndex);
    const ImageObject& object = m_document->pictureObject();
    const Bitmap32& picture = m_document->picture();
    // Without objects and beyond the picture nothing is drawn over it, so the picture itself
    // is written, exactly.
    const bool plain = !m_document->hasObjects() &&
                       object.width() == static_cast<float>(picture.Width()) &&
                       object.height() == static_cast<float>(picture.Height());
    const std::shared_ptr<const Bitmap32> rendered =
        plain ? m_document->sharedPicture()
              : std::make_shared<const Bitmap32>(m_document->render());
    beginWork(lang(TextKey::STR_SAVING).arg(QFileInfo(path).fileName()));
    m_work = runInBackground<bool>(
        this,
        [path, rendered] {
            writePictureFile(path, *rendered);
            return true;
        },
        [this, path](TaskOutcome<bool> written) {
            endWork();
            if (!written.value) {
                tellFailure(lang(TextKey::STR_SAVE_FAILED)
                                .arg(shownPath(path), QString::fromStdString(written.error)));
                return;
            }
            m_document->markSaved();
        });
}

void EditorWindow::showAbout() {
    inform(this, QString::fromUtf8(kApplicationName));
}

void EditorWindow::offerRecovery() {
    const std::string root =
        std::filesystem::path(m_document->history().folder()).parent_path().parent_path();
    const std::vector<AbandonedHistory> abandoned = findAbandonedHistories(root);
    if (abandoned.empty()) return;
    if (ask(this, lang(TextKey::STR_RECOVER_QUERY))) {
        const std::string& file = abandoned.front().newestFile;
        try {
            m_document->loadNewPicture(PictureHistory::readEntry(file));
            m_designView->select(&m_document->pictureObject());
            m_zoomSlider->setLevel(10);
            applyZoom();
        } catch (const std::exception& error) {
            tellFailure(lang(TextKey::STR_OPEN_FAILED)
                            .arg(QString::fromStdString(file), QString::fromUtf8(error.what())));
        }
    }
    for (const AbandonedHistory& history : abandoned) removeAbandonedHistory(history);
}

} // namespace ornell
