// How the editor feels on real photos: from opening a 24-megapixel JPEG to its first fitted
// paint, a repaint while panning at 100 % and while fitted, and the gallery's previews of a
// 12-megapixel photo, in a 1280 x 800 window on the offscreen screen.
#include "editor/EditorDocument.h"
#include "editor/EditorSettings.h"
#include "editor/EditorWindow.h"
#include "editor/FilterGallery.h"
#include "editor/PictureHistory.h"
#include "raster/ImageIO.h"
#include "scene/DesignView.h"

#include "PhotoLike.h"
#include "TempDir.h"

#include <QApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace ornell::bench {
namespace {

const test::TempDir& Scratch() {
    static const test::TempDir folder;
    return folder;
}

// A 24-megapixel photograph as a camera's JPEG.
const std::string& TwentyFourMegapixelJpeg() {
    static const std::string path = [] {
        const std::string file = Scratch() / "photo.jpg";
        SaveJPEG(file, test::MakePhotoLike(6000, 4000, 3));
        return file;
    }();
    return path;
}

// Runs the event loop until `done` holds.
template <class Done> void WaitUntil(Done done) {
    while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

std::unique_ptr<EditorWindow> ShownEditor() {
    auto editor =
        std::make_unique<EditorWindow>(std::make_unique<PictureHistory>(Scratch() / "history/"));
    editor->resize(1280, 800);
    editor->show();
    QApplication::processEvents();
    return editor;
}

void Paint(EditorWindow& editor) {
    editor.designView().viewport()->repaint();
}

void BM_OpenToFittedFirstPaint(benchmark::State& state) {
    const std::string& file = TwentyFourMegapixelJpeg();
    const auto editor = ShownEditor();
    for (auto _ : state) {
        editor->openFile(QString::fromStdString(file));
        WaitUntil([&] { return !editor->isBusy(); });
        Paint(*editor);
    }
}
BENCHMARK(BM_OpenToFittedFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Repaint(benchmark::State& state, bool actualSize) {
    const auto editor = ShownEditor();
    editor->openFile(QString::fromStdString(TwentyFourMegapixelJpeg()));
    WaitUntil([&] { return !editor->isBusy(); });
    if (actualSize) editor->zoomToActualSize();
    Paint(*editor);
    QScrollBar& across = *editor->designView().horizontalScrollBar();
    int step = 40;
    for (auto _ : state) {
        // Panning: each paint shows a part of the picture 40 pixels on.
        if (across.value() + step > across.maximum() || across.value() + step < 0) step = -step;
        across.setValue(across.value() + step);
        Paint(*editor);
    }
}
BENCHMARK_CAPTURE(BM_Repaint, PanningAt100Percent, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Repaint, Fitted, false)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GalleryPreviewsOfA12MegapixelPhoto(benchmark::State& state) {
    const auto photo = std::make_shared<const Bitmap32>(test::MakePhotoLike(4000, 3000, 3));
    const auto editor = ShownEditor();
    FilterGallery& gallery = editor->gallery();
    WaitUntil([&] { return !gallery.rendering(); });
    for (auto _ : state) {
        gallery.showPicture(photo);
        WaitUntil([&] { return !gallery.rendering(); });
    }
}
BENCHMARK(BM_GalleryPreviewsOfA12MegapixelPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ornell::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The photos open at full size, as a user who keeps them so has it, in settings of this
    // run only.
    qputenv("ORNELL_SETTINGS_DIR", QByteArray::fromStdString(ornell::bench::Scratch().Path()));
    QApplication application(argc, argv);
    ornell::setAlwaysKeepFullSize(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
