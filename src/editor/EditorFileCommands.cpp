// The file commands: new, open (also by drop, from the recent files and from the command
// line), save and save as, the question before unsaved changes would be lost, the Help
// menu's notice, and the recovery of a picture an editor left behind when it ended
// unexpectedly.
#include "editor/EditorWindow.h"

#include "dialogs/PicBackgroundDialog.h"
#include "dialogs/PicResizeDialog.h"
#include "editor/AbandonedHistory.h"
#include "editor/EditorDocument.h"
#include "editor/EditorSettings.h"
#include "editor/PictureFiles.h"
#include "rasterqt/BitmapImage.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/Application.h"
#include "shell/BackgroundTask.h"
#include "shell/Lang.h"
#include "shell/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QStandardPaths>
#include <filesystem>

namespace ornell {
namespace {

// A picture read from a file by a worker, ready to be drawn.
struct OpenedPicture {
    // The display image is made on the worker, so the window thread does not have to convert the
    // picture.
    Bitmap32 picture;
    QImage display;
};

// Paths shown in messages and tooltips use the platform's separators.
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Where the open and save dialogs start: the folder of the picture being edited, else the
// user's pictures folder.
QString startFolder(const QString& opened) {
    if (!opened.isEmpty()) return QFileInfo(opened).absolutePath();
    // The Pictures location may be reported even when that folder does not exist, so the home
    // folder is the fallback.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

bool isJpegName(const QString& path) {
    // The comparison ignores case: "Photo.JPG" gives "jpg" and counts as a JPEG.
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == "jpg" || extension == "jpeg";
}

} // namespace

// proceed runs at once, after discarding, or only once a save succeeds, because saveThen passes it
// on as its continuation. Cancel, a refused overwrite or a failed save drops it.
void EditorWindow::whenChangesSettled(const std::function<void()>& proceed) {
    if (!m_document->hasUnsavedChanges()) {
        proceed();
        return;
    }
    switch (askToSave(this, lang(TextKey::STR_UNSAVED_CHANGES_QUERY))) {
    case UnsavedChoice::Save:
        saveThen(proceed);
        return;
    case UnsavedChoice::Discard:
        proceed();
        return;
    case UnsavedChoice::Cancel:
        return;
    }
}

void EditorWindow::newPicture() {
    if (m_busy) return;
    whenChangesSettled([this] {
        PicBackgroundDialog dialog(this);
        BackgroundChoice choice;
        choice.fill = BackgroundFill::Color;
        // The proposed size is the viewport less 20 pixels each way, so an 820 by 620 viewport
        // proposes 800 by 600.
        choice.width = m_designView->viewport()->width() - 20;
        choice.height = m_designView->viewport()->height() - 20;
        dialog.setChoice(choice);
        if (dialog.exec() != QDialog::Accepted) return;
        // The path is empty, so the document counts as a new picture with no file.
        replaceDocument(makeBackground(dialog.choice()), {}, QString(), {});
    });
}

void EditorWindow::openPicture() {
    openPictureThen({});
}

void EditorWindow::openPictureThen(const std::function<void()>& then) {
    if (m_busy) return;
    whenChangesSettled([this, then] {
        const QString file = QFileDialog::getOpenFileName(
            this, QString(), startFolder(m_document->filePath()), QString::fromLatin1(kOpenFilter));
        // A cancelled dialog gives an empty name, and nothing opens.
        if (!file.isEmpty()) openFileThen(file, then);
    });
}

void EditorWindow::openFile(const QString& path) {
    openFileThen(path, {});
}

void EditorWindow::openDroppedFiles(const QStringList& paths) {
    if (paths.isEmpty() || m_busy) return;
    // Only the first dropped path is opened; the others are ignored.
    whenChangesSettled([this, path = paths.front()] { openFile(path); });
}

void EditorWindow::openFileThen(const QString& path, const std::function<void()>& then) {
    if (m_busy) return;
    beginWork(lang(TextKey::STR_OPENING).arg(QFileInfo(path).fileName()));
    m_work = runInBackground<OpenedPicture>(
        this,
        [path] {
            Bitmap32 picture = loadPictureFile(path);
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
            // then is passed along, so whatever asked for a picture resumes once this one is
            // taken.
            takeOpenedPicture(std::move(opened.value->picture), std::move(opened.value->display),
                              path, then);
        });
}

void EditorWindow::takeOpenedPicture(Bitmap32 picture, QImage display, const QString& path,
                                     const std::function<void()>& then) {
    const int limit = editorWorkingLimit();
    // The resize dialog appears if either side is over the limit. For example, with a limit of
    // 4000, a 6000 by 3000 picture asks.
    if (picture.Width() > limit || picture.Height() > limit) {
        PicResizeDialog dialog(this);
        dialog.setWorkingLimit(limit);
        dialog.load(picture);
        dialog.offerFullSize();
        // Cancel keeps the picture that was there.
        if (dialog.exec() != QDialog::Accepted) return;
        if (dialog.alwaysKeepFullSize()) setAlwaysKeepFullSize(true);
        if (!dialog.keptFullSize()) {
            picture = dialog.previewBitmap();
            // The premade display showed the full-size picture and no longer matches the reduced
            // one.
            display = {};
        }
    }
    replaceDocument(std::move(picture), std::move(display), path, then);
}

void EditorWindow::replaceDocument(Bitmap32 picture, QImage display, const QString& path,
                                   const std::function<void()>& then) {
    // std::function needs a copyable callable. The shared_ptr lets the lambda be copied while the
    // picture is moved into it only once.
    auto incoming = std::make_shared<OpenedPicture>(OpenedPicture{std::move(picture), display});
    // keepPictureThen first stores the current picture as a checkpoint, when there is one, so
    // opening can be undone.
    keepPictureThen([this, incoming, path, then] {
        m_document->loadNewPicture(std::move(incoming->picture), std::move(incoming->display),
                                   path);
        m_lastAction.clear();
        m_designView->select(&m_document->pictureObject());
        fitToPage();
        if (!path.isEmpty()) addRecentFile(path);
        if (then) then();
    });
}

void EditorWindow::save() {
    if (m_busy) return;
    saveThen({});
}

void EditorWindow::saveAsChosen() {
    if (m_busy) return;
    saveAsThen({});
}

void EditorWindow::saveThen(const std::function<void()>& then) {
    const QString path = m_document->filePath();
    // It writes back only to a file of a type it can write. A new picture, or a type it cannot
    // write, goes to the save-as dialog.
    if (path.isEmpty() || !CanWritePictureAs(path.toStdString())) {
        saveAsThen(then);
        return;
    }
    // The overwrite question is asked until the user agrees once. Declining drops then.
    if (!m_overwriteAgreed &&
        !ask(this, lang(TextKey::STR_OVERWRITE_ORIGINAL_QUERY).arg(QFileInfo(path).fileName())))
        return;
    m_overwriteAgreed = true;
    writePicture(path, then);
}

void EditorWindow::saveAsThen(const std::function<void()>& then) {
    m_designView->clearSelection();
    const QStringList types = QString::fromLatin1(kSaveFilters).split(";;");
    QString proposed = m_document->filePath();
    // A photo of a type we cannot write (HEIC, AVIF, GIF...) is proposed as a JPEG.
    if (!proposed.isEmpty() && !CanWritePictureAs(proposed.toStdString()))
        proposed = QFileInfo(proposed).dir().filePath(QFileInfo(proposed).completeBaseName() +
                                                      QStringLiteral(".jpg"));
    if (proposed.isEmpty()) proposed = startFolder({});
    // A JPEG name starts the dialog on the second filter, and anything else on the first.
    QString chosenType = types[isJpegName(proposed) ? 1 : 0];
    const QString name =
        QFileDialog::getSaveFileName(this, QString(), proposed, types.join(";;"), &chosenType);
    if (name.isEmpty()) return;
    // If the chosen filter is not in the list, indexOf gives -1, so the index passed is 0.
    const QString path = completeSaveName(name, static_cast<int>(types.indexOf(chosenType)) + 1);
    // Quality is asked only for JPEG names, from 1 to 100 and starting at the last value used.
    // Cancelling abandons the save, and a chosen value is remembered.
    if (isJpegName(path)) {
        bool chosen = false;
        const int quality =
            QInputDialog::getInt(this, lang(TextKey::STR_SAVE_AS), lang(TextKey::STR_JPEG_QUALITY),
                                 jpegSaveQuality(), 1, 100, 1, &chosen);
        if (!chosen) return;
        setJpegSaveQuality(quality);
    }
    writePicture(path, then);
}

void EditorWindow::saveAs(const QString& name, int typeIndex) {
    if (m_busy) return;
    // Neither a dialog nor the overwrite question comes first.
    writePicture(completeSaveName(name, typeIndex), {});
}

void EditorWindow::writePicture(const QString& path, const std::function<void()>& then) {
    if (m_busy) return;
    m_designView->clearSelection();
    const ImageObject& object = m_document->pictureObject();
    const Bitmap32& picture = m_document->picture();
    // Without objects and beyond the picture nothing is drawn over it, so the picture itself
    // is written, exactly.
    const bool plain = !m_document->hasObjects() &&
                       object.width() == static_cast<float>(picture.Width()) &&
                       object.height() == static_cast<float>(picture.Height());
    // Without objects, the document's picture is shared as is. Otherwise it is rendered here on
    // the window thread, and the worker holds its own reference. Example: a 100 by 80 picture in a
    // 100 by 80 object with no children is plain; after growing to 120 by 80 it is rendered.
    const std::shared_ptr<const Bitmap32> rendered =
        plain ? m_document->sharedPicture()
              : std::make_shared<const Bitmap32>(m_document->render());
    PictureWriteOptions options;
    options.quality = jpegSaveQuality();
    // A photo keeps its camera data (taken upright, as it is now shown).
    if (QFileInfo(m_document->filePath()).isFile())
        options.metadataFrom = m_document->filePath().toStdString();
    beginWork(lang(TextKey::STR_SAVING).arg(QFileInfo(path).fileName()));
    m_work = runInBackground<bool>(
        this,
        [path, rendered, options] {
            // The result is only a success marker: a failure of writePictureFile comes back as an
            // outcome without a value.
            writePictureFile(path, *rendered, options);
            return true;
        },
        [this, path, then](TaskOutcome<bool> written) {
            endWork();
            if (!written.value) {
                tellFailure(lang(TextKey::STR_SAVE_FAILED)
                                .arg(shownPath(path), QString::fromStdString(written.error)));
                return;
            }
            // The absolute path is stored, so the document's path and its later comparisons use
            // one form.
            m_document->markSaved(QFileInfo(path).absoluteFilePath());
            // The file is ours now: the next save replaces it without asking.
            m_overwriteAgreed = true;
            addRecentFile(path);
            if (then) then();
        });
}

void EditorWindow::fillRecentMenu() {
    // The menu is rebuilt from the list each time. Each entry captures its own path and checks
    // m_busy when chosen, not when built.
    m_recentMenu->clear();
    const QStringList files = recentFiles();
    for (const QString& path : files) {
        QAction* entry = m_recentMenu->addAction(QFileInfo(path).fileName());
        entry->setToolTip(shownPath(path));
        connect(entry, &QAction::triggered, this, [this, path] {
            if (!m_busy) whenChangesSettled([this, path] { openFile(path); });
        });
    }
    m_recentMenu->setToolTipsVisible(true);
    // An empty list shows a single disabled entry in its place.
    if (files.isEmpty())
        m_recentMenu->addAction(lang(TextKey::STR_RECENT_FILES))->setEnabled(false);
}

void EditorWindow::showAbout() {
    inform(this, QString::fromUtf8(kApplicationName));
}

void EditorWindow::offerRecovery() {
    // findAbandonedHistories searches the folder two levels above this editor's history folder.
    const std::string root =
        std::filesystem::path(m_document->history().folder()).parent_path().parent_path();
    const std::vector<AbandonedHistory> abandoned = findAbandonedHistories(root);
    if (abandoned.empty()) return;
    if (ask(this, lang(TextKey::STR_RECOVER_QUERY))) {
        // Only the newest file of the first history found is offered for recovery.
        const std::string& file = abandoned.front().newestFile;
        try {
            // The file is read here on the window thread, with no checkpoint, and an empty file
            // path makes the recovered picture a new one. readEntry can throw, which the catch
            // below reports.
            m_document->loadNewPicture(PictureHistory::readEntry(file));
            m_designView->select(&m_document->pictureObject());
            fitToPage();
        } catch (const std::exception& error) {
            tellFailure(lang(TextKey::STR_OPEN_FAILED)
                            .arg(QString::fromStdString(file), QString::fromUtf8(error.what())));
        }
    }
    // Every history found is removed, whether it was recovered, declined or failed to load.
    for (const AbandonedHistory& history : abandoned) removeAbandonedHistory(history);
}

} // namespace ornell
