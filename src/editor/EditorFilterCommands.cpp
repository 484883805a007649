// The one-click filter gallery: previews of the current picture, and a filter applied by
// name on a double-click.
#include "editor/EditorWindow.h"

#include "editor/FilterGallery.h"
#include "filters/FilterCatalogue.h"
#include "shell/Lang.h"

#include <QLabel>
#include <memory>

namespace ornell {

void EditorWindow::buildGallery() {
    connect(m_gallery, &FilterGallery::previewsShown, this, &EditorWindow::galleryFilled);
    // Until a picture is opened the previews show the built-in sample.
    m_gallery->showPicture(nullptr);
}

void EditorWindow::applyFilter(const QString& name) {
    if (m_busy || !ensurePicture([this, name] { applyFilter(name); })) return;
    const QString label = lang(TextKey::BTN_IMG_FILTER) + "-" + name;
    // The filter draws from its own copy of the generator, handed back once it is done.
    auto random = std::make_shared<Random>(m_random);
    transformPicture(
        label,
        [filter = name.toStdString(), random](const Bitmap32& picture) {
            return ApplyFilterByName(picture, filter, {*random});
        },
        [this, label, random] {
            m_random = *random;
            m_statusLabel->setText(label);
        });
}

} // namespace ornell
