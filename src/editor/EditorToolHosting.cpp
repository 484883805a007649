// The editor's side of the tools that take parameters: a preview tool shows its results over
// the picture while it is open and, confirmed, has its last result made at full size; a
// workspace tool works on its own copy of the picture, which OK makes the picture.
#include "editor/EditorWindow.h"

#include "dialogs/ToolDialog.h"
#include "dialogs/WorkspaceDialog.h"
#include "editor/EditorDocument.h"
#include "editor/PreviewSession.h"
#include "rasterqt/BitmapImage.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/BackgroundTask.h"
#include "shell/Lang.h"

#include <QMouseEvent>
#include <cmath>

namespace ornell {
namespace {

// The whole picture as a confirmed tool makes it, ready to be drawn.
struct CommittedPicture {
    Bitmap32 picture;
    QImage display;
};

} // namespace

double EditorWindow::previewScale() const {
    const Bitmap32& picture = m_document->picture();
    return PreviewSession::previewScale(QSize(picture.Width(), picture.Height()),
                                        m_designView->viewport()->size(), zoom());
}

void EditorWindow::finishPreviewTool(bool accepted, PreviewSession& session, const QString& label) {
    if (accepted && session.lastOperation()) {
        commitPicture(label, [operation = session.lastOperation()](const Bitmap32& whole) {
            return operation(whole, 1);
        });
        return;
    }
    // Cancelled, or confirmed without any result: the picture is as it was before.
    session.clear();
    m_document->discardCheckpoint();
}

void EditorWindow::openPreviewTool(const QString& label,
                                   const std::function<std::unique_ptr<ToolDialog>()>& makeDialog) {
    withCheckpoint([this, label, makeDialog] {
        PreviewSession session(m_document->pictureObject(), previewScale());
        const std::unique_ptr<ToolDialog> dialog = makeDialog();
        connect(&session, &PreviewSession::sourceReady, dialog.get(),
                &ToolDialog::setSourcePicture);
        connect(dialog.get(), &ToolDialog::handedOver, &session, &PreviewSession::show);
        m_previewSession = &session;
        const bool accepted = dialog->exec() == QDialog::Accepted;
        m_previewSession = nullptr;
        finishPreviewTool(accepted, session, label);
    });
}

void EditorWindow::openModelessTool(
    const QString& label, const std::function<std::unique_ptr<ToolDialog>()>& makeDialog) {
    if (m_modelessTool) {
        m_modelessTool->raise();
        m_modelessTool->activateWindow();
        return;
    }
    if (m_busy ||
        !ensurePicture([this, label, makeDialog] { openModelessTool(label, makeDialog); }))
        return;
    // The window owns the tool until it closes; then it goes by itself. The picture may change
    // while it is open, so the undo step is stored with its result, not before.
    ToolDialog* tool = makeDialog().release();
    tool->setAttribute(Qt::WA_DeleteOnClose);
    auto* session = new PreviewSession(m_document->pictureObject(), previewScale(), tool);
    m_modelessTool = tool;
    m_previewSession = session;
    connect(session, &PreviewSession::sourceReady, tool, &ToolDialog::setSourcePicture);
    connect(tool, &ToolDialog::handedOver, session, &PreviewSession::show);
    connect(tool, &ToolDialog::pickingChanged, this, [this](bool picking) {
        m_designView->viewport()->setCursor(picking ? Qt::CrossCursor : Qt::ArrowCursor);
    });
    connect(tool, &QDialog::finished, this, [this, label, session](int result) {
        m_modelessTool = nullptr;
        m_previewSession = nullptr;
        m_designView->viewport()->unsetCursor();
        const PictureOperation operation = session->lastOperation();
        session->clear();
        if (result == QDialog::Accepted && operation)
            transformPicture(label,
                             [operation](const Bitmap32& whole) { return operation(whole, 1); });
    });
    tool->show();
}

void EditorWindow::pickFromPicture(const QPoint& viewPoint) {
    const ImageObject& object = m_document->pictureObject();
    const QPointF local = object.mapFromScene(m_designView->mapToScene(viewPoint));
    const Bitmap32& picture = m_document->picture();
    const int x = static_cast<int>(std::floor(local.x()));
    const int y = static_cast<int>(std::floor(local.y()));
    if (m_modelessTool && picture.Contains(x, y)) m_modelessTool->pick(picture.Pixel(x, y));
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // While the open tool's eyedropper is on, a click on the picture picks its colour.
    if (watched == m_designView->viewport() && event->type() == QEvent::MouseButtonPress &&
        m_modelessTool && m_modelessTool->isPicking()) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            pickFromPicture(press->position().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::openWorkspaceTool(
    const QString& label, const std::function<std::unique_ptr<WorkspaceDialog>()>& makeDialog) {
    withCheckpoint([this, label, makeDialog] {
        const std::unique_ptr<WorkspaceDialog> dialog = makeDialog();
        dialog->load(m_document->picture());
        if (dialog->exec() != QDialog::Accepted) {
            m_document->discardCheckpoint();
            return;
        }
        commitPicture(label, [work = dialog->workPicture()](const Bitmap32&) { return work; });
    });
}

void EditorWindow::commitPicture(const QString& label,
                                 std::function<Bitmap32(const Bitmap32&)> transform) {
    beginWork(label);
    m_work = runInBackground<CommittedPicture>(
        this,
        [picture = m_document->sharedPicture(), transform = std::move(transform)] {
            Bitmap32 result = transform(*picture);
            QImage display = ToPremultipliedImage(result);
            return CommittedPicture{std::move(result), std::move(display)};
        },
        [this, label](TaskOutcome<CommittedPicture> outcome) {
            endWork();
            m_document->pictureObject().setPreview({});
            if (!outcome.value) {
                m_document->discardCheckpoint();
                tellFailure(lang(TextKey::STR_COMMAND_FAILED)
                                .arg(label, QString::fromStdString(outcome.error)));
                return;
            }
            if (outcome.value->picture == m_document->picture()) {
                m_document->discardCheckpoint();
                return;
            }
            m_document->replacePicture(std::move(outcome.value->picture),
                                       std::move(outcome.value->display));
        });
}

} // namespace ornell
