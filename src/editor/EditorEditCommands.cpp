// The gate every picture tool passes, the way commands change the picture in the
// background, and undo, redo, reset and merge.
#include "editor/EditorWindow.h"

#include "editor/EditorDocument.h"
#include "rasterqt/BitmapImage.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/BackgroundTask.h"
#include "shell/Lang.h"

namespace ornell {
namespace {

// What a command worked out on a worker: the new picture, the picture ready to be drawn and
// the undo step of the picture before; no picture when nothing changed.
struct TransformedPicture {
    std::optional<Bitmap32> picture;
    QImage display;
    HistoryEntry step;
};

// A picture read back from the history, ready to be drawn, and the picture it replaces,
// stored for the way back.
struct RestoredPicture {
    Bitmap32 picture;
    QImage display;
    HistoryEntry other;
};

} // namespace

bool EditorWindow::ensurePicture(const std::function<void()>& again) {
    if (!m_document->isEmpty()) return true;
    if (m_document->hasObjects()) {
        mergeObjects();
        return !m_document->isEmpty();
    }
    openPictureThen(again);
    return false;
}

void EditorWindow::withCheckpoint(const std::function<void()>& tool) {
    if (m_busy) return;
    if (m_document->isEmpty()) {
        // No picture yet: one is opened, or the objects become one. There is nothing to
        // remember, so the tool runs without an undo step.
        if (ensurePicture(tool)) runCommand(lang(TextKey::STR_WORKING), tool);
        return;
    }
    storeCheckpointThen(tool);
}

void EditorWindow::keepPictureThen(const std::function<void()>& replace) {
    if (m_document->isEmpty())
        runCommand(lang(TextKey::STR_WORKING), replace);
    else
        storeCheckpointThen(replace);
}

void EditorWindow::storeCheckpointThen(const std::function<void()>& next) {
    beginWork(lang(TextKey::STR_WORKING));
    const PictureHistory& history = m_document->history();
    m_work = runInBackground<HistoryEntry>(
        this, [&history, picture = m_document->sharedPicture()] { return history.store(*picture); },
        [this, next](TaskOutcome<HistoryEntry> stored) {
            endWork();
            if (!stored.value) {
                tellFailure(
                    lang(TextKey::STR_CHECKPOINT_FAILED).arg(QString::fromStdString(stored.error)));
                return;
            }
            tellHistoryTrimmed(m_document->addCheckpoint(std::move(*stored.value)));
            runCommand(lang(TextKey::STR_WORKING), next);
        });
}

void EditorWindow::transformPicture(const QString& label,
                                    std::function<Bitmap32(const Bitmap32&)> transform,
                                    std::function<void()> after) {
    if (m_busy || m_document->isEmpty()) return;
    beginWork(label);
    const PictureHistory& history = m_document->history();
    m_work = runInBackground<TransformedPicture>(
        this,
        [&history, picture = m_document->sharedPicture(), transform = std::move(transform)] {
            Bitmap32 result = transform(*picture);
            if (result == *picture) return TransformedPicture{};
            QImage display = ToPremultipliedImage(result);
            return TransformedPicture{std::move(result), std::move(display),
                                      history.store(*picture)};
        },
        [this, label, after = std::move(after)](TaskOutcome<TransformedPicture> outcome) {
            endWork();
            if (!outcome.value) {
                tellFailure(lang(TextKey::STR_COMMAND_FAILED)
                                .arg(label, QString::fromStdString(outcome.error)));
                return;
            }
            std::size_t dropped = 0;
            if (outcome.value->picture) {
                dropped = m_document->addCheckpoint(std::move(outcome.value->step));
                m_document->replacePicture(std::move(*outcome.value->picture),
                                           std::move(outcome.value->display));
            }
            if (after) after();
            tellHistoryTrimmed(dropped);
        });
}

void EditorWindow::finishTool(bool accepted, const Bitmap32& source) {
    if (accepted) {
        if (m_document->picture() == source) m_document->discardCheckpoint();
        return;
    }
    // The tool's starting picture is the newest undo step, so giving it back is an undo
    // that needs no reading.
    m_document->undoTo(source);
    arrange();
}

void EditorWindow::undo() {
    stepThroughHistory(false);
}

void EditorWindow::redo() {
    stepThroughHistory(true);
}

void EditorWindow::stepThroughHistory(bool forward) {
    if (m_busy || isCropping()) return;
    if (forward ? !m_document->canRedo() : !m_document->canUndo()) {
        updateActions();
        return;
    }
    if (forward ? !m_document->redoIsPicture() : !m_document->undoIsPicture()) {
        stepObjects(forward);
        return;
    }
    const PictureHistory& history = m_document->history();
    beginWork(lang(forward ? TextKey::BTN_REDO : TextKey::BTN_UNDO_CHANGES));
    // The picture shown now is stored for the way back before the other one is read, and
    // both happen on the worker; a failure of either leaves picture and history as they were.
    m_work = runInBackground<RestoredPicture>(
        this,
        [&history, current = m_document->sharedPicture(),
         file = forward ? history.redoFiles().front() : history.files().back()] {
            Bitmap32 picture = PictureHistory::readEntry(file);
            QImage display = ToPremultipliedImage(picture);
            return RestoredPicture{std::move(picture), std::move(display), history.store(*current)};
        },
        [this, forward](TaskOutcome<RestoredPicture> restored) {
            endWork();
            if (!restored.value) {
                tellFailure(lang(forward ? TextKey::STR_REDO_FAILED : TextKey::STR_UNDO_FAILED)
                                .arg(QString::fromStdString(restored.error)));
                return;
            }
            RestoredPicture& r = *restored.value;
            if (forward)
                tellHistoryTrimmed(m_document->redoStep(std::move(r.picture), std::move(r.display),
                                                        std::move(r.other)));
            else
                m_document->undoStep(std::move(r.picture), std::move(r.display),
                                     std::move(r.other));
            arrange();
        });
}

void EditorWindow::resetAll() {
    if (m_busy || isCropping()) return;
    m_document->resetAll();
    m_designView->select(&m_document->pictureObject());
    m_designView->refresh();
    arrange();
}

void EditorWindow::mergeObjects() {
    if (m_busy || isCropping()) return;
    if (m_document->isEmpty() && !m_document->hasObjects()) {
        openPicture();
        return;
    }
    m_designView->clearSelection();
    m_document->mergeObjects();
    m_designView->select(&m_document->pictureObject());
}

} // namespace ornell
