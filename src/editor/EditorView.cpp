// Placing the picture on the page: arrange, fit and zoom.
#include "editor/EditorWindow.h"

#include "editor/EditorDocument.h"
#include "editor/ZoomSlider.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/Lang.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

QSizeF pageSize(const DesignView& view) {
    return QSizeF(view.page()->width(), view.page()->height());
}

} // namespace

double EditorWindow::zoom() const {
    return m_document->pictureObject().scaleX();
}

void EditorWindow::arrange() {
    ImageObject& picture = m_document->pictureObject();
    m_document->growToObjects();
    picture.setSize(std::max(picture.width(), 32.0f), std::max(picture.height(), 32.0f));
    const QSizeF page = pageSize(*m_designView);
    const double shownWidth = picture.width() * picture.scaleX();
    const double shownHeight = picture.height() * picture.scaleY();
    picture.setPos(shownWidth > page.width() ? 5 : (page.width() - shownWidth) / 2,
                   shownHeight > page.height() ? 5 : (page.height() - shownHeight) / 2);
    picture.update();
}

void EditorWindow::fitToPage() {
    ImageObject& picture = m_document->pictureObject();
    m_document->growToObjects();
    const QSizeF page = pageSize(*m_designView);
    const double width = picture.width(), height = picture.height();
    if ((width > page.width() || height > page.height()) && page.width() > 0 && page.height() > 0) {
        const double d = width / page.width() > height / page.height() ? page.width() / width
                                                                       : page.height() / height;
        m_zoomSlider->setLevel(d * 10);
    }
    picture.setPos((page.width() - std::abs(width * picture.scaleX())) / 2,
                   (page.height() - std::abs(height * picture.scaleY())) / 2);
    picture.update();
}

void EditorWindow::applyZoom() {
    const float factor = static_cast<float>(m_zoomSlider->level()) / 10;
    m_document->pictureObject().setScaleFactors(factor, factor);
    m_zoomLabel->setText(QStringLiteral("%1: %2%")
                             .arg(lang(TextKey::STR_SCALE))
                             .arg(std::nearbyint(m_zoomSlider->level() * 10)));
    arrange();
    m_designView->refresh();
}

void EditorWindow::zoomIn() {
    if (m_zoomSlider->level() < ZoomSlider::kMaximum)
        m_zoomSlider->setLevel(m_zoomSlider->level() + 1);
}

void EditorWindow::zoomOut() {
    if (m_zoomSlider->level() > ZoomSlider::kMinimum)
        m_zoomSlider->setLevel(m_zoomSlider->level() - 1);
}

void EditorWindow::centreOnPage() {
    ImageObject& picture = m_document->pictureObject();
    const QSizeF page = pageSize(*m_designView);
    picture.setPos(0, 0);
    if (picture.width() <= page.width()) picture.setX((page.width() - picture.width()) / 2);
    if (picture.height() < page.height()) picture.setY((page.height() - picture.height()) / 2);
}

void EditorWindow::setPictureFromOutside(const Bitmap32& picture) {
    m_document->setPictureFromOutside(picture);
    centreOnPage();
    m_designView->select(&m_document->pictureObject());
}

} // namespace ornell
