// The one-click filter gallery: previews made once into the per-user data folder, and a
// filter applied by name on a double-click.
#include "editor/PicDesigner.h"

#include "common/Log.h"
#include "editor/FilterGallery.h"
#include "editor/Guarded.h"
#include "filters/FilterCatalogue.h"
#include "filters/FilterPreviews.h"
#include "scene/ImageObject.h"
#include "shell/Lang.h"

#include <QApplication>
#include <QLabel>

namespace ornell {
namespace {

// The busy cursor for as long as it lives, taken back also when the work fails.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

void EditorWindow::buildGallery() {
    runGuarded("Filter gallery", [this] {
        BusyCursor busy;
        const std::string folder = FilterPreviewFolder();
        if (folder.empty()) {
            LogLine("No folder for the filter previews");
            return;
        }
        listFilters->fill(PrepareFilterPreviews(folder, m_random));
    });
}

void EditorWindow::applyFilterFromGallery(const QString& fileName) {
    if (!checkpoint()) return;
    BusyCursor busy;
    const qsizetype png = fileName.indexOf(QLatin1String(".png"));
    const QString name = png >= 0 ? fileName.left(png) : fileName;
    txtInfo->setText(png >= 0 ? lang(TextKey::BTN_IMG_FILTER) + "-" + name
                              : lang(TextKey::BTN_IMG_FILTER));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    runGuarded("Filter", [&] {
        Bitmap32 result = ApplyFilterByName(rootBitmap(), name.toStdString(), {m_random});
        EditorStore->setSize(static_cast<float>(result.Width()),
                             static_cast<float>(result.Height()));
        setPicture(std::move(result));
    });
}

} // namespace ornell
