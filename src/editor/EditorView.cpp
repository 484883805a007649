// Placing the picture on the page: arrange, fit and zoom, and what the status bar says.
#include "editor/EditorWindow.h"

#include "dialogs/ZoomLevels.h"
#include "editor/EditorDocument.h"
#include "editor/ZoomSlider.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/Application.h"
#include "shell/Lang.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

// The room left around the picture when it is larger than the view.
constexpr double kPageMargin = 5;
// Taken off the page's minimum size in arrange, in page units.
constexpr double kZoomSlack = 1e-3;

QSizeF pageSize(const DesignView& view) {
    return QSizeF(view.page()->width(), view.page()->height());
}

QPoint viewCentre(const DesignView& view) {
    return view.viewport()->rect().center();
}

} // namespace

double EditorWindow::zoom() const {
    return m_zoom;
}

// The page first grows to the objects, then gets a minimum size taken from the shown picture, and
// only then is the picture placed against the resulting page size.
void EditorWindow::arrange() {
    ImageObject& picture = m_document->pictureObject();
    m_document->growToObjects();
    // An empty document keeps a small page of its own to place objects on.
    if (m_document->isEmpty())
        picture.setSize(std::max(picture.width(), 32.0f), std::max(picture.height(), 32.0f));
    const double shownWidth = picture.width() * picture.scaleX();
    const double shownHeight = picture.height() * picture.scaleY();
    // A picture larger than the view makes the page larger, and the view scrolls over it. The
    // rounding error of a fitted zoom does not count, so a fitted picture never scrolls.
    m_designView->setPageMinimumSize(QSizeF(shownWidth + 2 * kPageMargin - kZoomSlack,
                                            shownHeight + 2 * kPageMargin - kZoomSlack));
    const QSizeF page = pageSize(*m_designView);
    // The picture is centred on an axis where it fits with its margins, and otherwise sits at the
    // margin: on a 900-wide page, a 600-wide picture goes to x = 150, and a 895-wide one to x = 5
    // because 895 + 10 > 900.
    picture.setPos(
        shownWidth + 2 * kPageMargin > page.width() ? kPageMargin : (page.width() - shownWidth) / 2,
        shownHeight + 2 * kPageMargin > page.height() ? kPageMargin
                                                      : (page.height() - shownHeight) / 2);
    picture.update();
    showPictureStatus();
}

void EditorWindow::setZoom(double zoom) {
    setZoomAt(zoom, viewCentre(*m_designView));
}

void EditorWindow::setZoomAt(double zoom, QPoint viewPoint) {
    // Every zoom path, including slider, wheel and buttons, ends up in this clamp to the slider's
    // range.
    zoom = std::clamp(zoom, ZoomSlider::kMinimum, ZoomSlider::kMaximum);
    ImageObject& picture = m_document->pictureObject();
    // The picture's point under viewPoint stays there.
    const QPointF held = picture.mapFromScene(m_designView->mapToScene(viewPoint));
    m_zoom = zoom;
    picture.setScaleFactors(static_cast<float>(zoom), static_cast<float>(zoom));
    arrange();
    // Scrolling brings the held picture point back under viewPoint, so a wheel zoom stays anchored
    // at the cursor.
    m_designView->scrollSceneTo(picture.mapToScene(held), viewPoint);
    m_zoomSlider->showZoom(zoom);
    m_zoomLabel->setText(
        QStringLiteral("%1: %2%").arg(lang(TextKey::STR_SCALE)).arg(std::nearbyint(zoom * 100)));
    showPictureStatus();
    m_designView->refresh();
}

void EditorWindow::fitToPage() {
    m_document->growToObjects();
    const ImageObject& picture = m_document->pictureObject();
    // The room to fit into is the largest viewport less the 5-pixel margin on each side; the
    // picture size is rounded up, so fractional sizes never overflow it.
    const QSize area = m_designView->maximumViewportSize() -
                       QSize(2 * static_cast<int>(kPageMargin), 2 * static_cast<int>(kPageMargin));
    // Tiny viewports could ask for less than the slider allows, so the fit is held at the minimum.
    setZoom(std::max(fitZoom(QSize(static_cast<int>(std::ceil(picture.width())),
                                   static_cast<int>(std::ceil(picture.height()))),
                             area),
                     ZoomSlider::kMinimum));
}

void EditorWindow::zoomToActualSize() {
    setZoom(1);
}

void EditorWindow::zoomIn() {
    setZoom(std::min(zoomStepIn(zoom()), ZoomSlider::kMaximum));
}

void EditorWindow::zoomOut() {
    setZoom(std::max(zoomStepOut(zoom()), ZoomSlider::kMinimum));
}

// Steps are applied one at a time from the current zoom; -2 applies zoomStepOut twice. Clamping
// happens only once, in setZoomAt.
void EditorWindow::zoomBySteps(int steps, QPoint viewPoint) {
    double target = zoom();
    for (; steps > 0; --steps) target = zoomStepIn(target);
    for (; steps < 0; ++steps) target = zoomStepOut(target);
    setZoomAt(target, viewPoint);
}

void EditorWindow::showPictureStatus() {
    // While work runs, the status keeps the work label that beginWork put there.
    if (m_busy || !m_statusLabel) return;
    const SceneObject* selected = selectedOverlay();
    const Bitmap32& picture = m_document->picture();
    QString text;
    // A selected overlay shows its own rounded size; otherwise the picture's size and zoom; an
    // empty document shows the application name.
    if (selected)
        text = QStringLiteral("%1 x %2")
                   .arg(std::nearbyint(selected->width()))
                   .arg(std::nearbyint(selected->height()));
    else if (!m_document->isEmpty())
        text = lang(TextKey::STR_ZOOM_STATUS)
                   .arg(picture.Width())
                   .arg(picture.Height())
                   .arg(std::nearbyint(zoom() * 100));
    else
        text = QString::fromUtf8(kApplicationName);
    // The last finished command is appended after a dot separator.
    if (!m_lastAction.isEmpty()) text += QStringLiteral(" · ") + m_lastAction;
    m_statusLabel->setText(text);
}

void EditorWindow::setPictureFromOutside(const Bitmap32& picture) {
    // The picture is replaced only after pending changes are settled and the current picture is
    // kept, in that order, and the new one is then fitted and selected.
    whenChangesSettled([this, picture] {
        keepPictureThen([this, picture] {
            m_document->setPictureFromOutside(picture);
            fitToPage();
            m_designView->select(&m_document->pictureObject());
        });
    });
}

} // namespace ornell
