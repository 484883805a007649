// The one-click filter gallery: previews made once into the per-user data folder, and a
// filter applied by name on a double-click.
#include "editor/EditorWindow.h"

#include "common/Log.h"
#include "editor/EditorDocument.h"
#include "editor/FilterGallery.h"
#include "filters/FilterCatalogue.h"
#include "filters/FilterPreviews.h"
#include "shell/BackgroundTask.h"
#include "shell/Lang.h"

#include <QLabel>
#include <memory>

namespace ornell {

void EditorWindow::buildGallery() {
    // The first start makes the previews, which takes a while: in the background.
    runInBackground<std::vector<FilterGallery::Preview>>(
        this,
        [random = m_random]() mutable {
            std::vector<FilterGallery::Preview> previews;
            const std::string folder = FilterPreviewFolder();
            if (folder.empty()) throw std::runtime_error("no folder for the filter previews");
            for (const std::string& file : PrepareFilterPreviews(folder, random))
                previews.push_back(FilterGallery::loadPreview(file));
            return previews;
        },
        [this](TaskOutcome<std::vector<FilterGallery::Preview>> previews) {
            if (!previews.value) {
                // The gallery is optional: without it every other command still works.
                LogLine("Filter gallery: " + previews.error);
                return;
            }
            m_gallery->fill(*previews.value);
            emit galleryFilled();
        });
}

void EditorWindow::applyFilter(const QString& fileName) {
    if (m_busy || !ensurePicture([this, fileName] { applyFilter(fileName); })) return;
    const qsizetype png = fileName.indexOf(QLatin1String(".png"));
    const QString name = png >= 0 ? fileName.left(png) : fileName;
    const QString label =
        png >= 0 ? lang(TextKey::BTN_IMG_FILTER) + "-" + name : lang(TextKey::BTN_IMG_FILTER);
    // The filter draws from its own copy of the generator, handed back once it is done.
    auto random = std::make_shared<Random>(m_random);
    transformPicture(
        label,
        [name = name.toStdString(), random](const Bitmap32& picture) {
            return ApplyFilterByName(picture, name, {*random});
        },
        [this, label, random] {
            m_random = *random;
            m_statusLabel->setText(label);
        });
}

} // namespace ornell
