// How long a preview tool keeps the user waiting on a 24-megapixel photograph shown in a
// 1280 x 800 view: from a slider's change to the preview drawn over the picture, and the
// full-size result of hue/saturation when it is confirmed, beside a plain copy of the same
// picture for scale.
#include "dialogs/AddNoiseDialog.h"
#include "dialogs/AntialiasDialog.h"
#include "dialogs/BrightnessContrastDialog.h"
#include "dialogs/ColorBalanceDialog.h"
#include "dialogs/EmbossDialog.h"
#include "dialogs/HueSaturationDialog.h"
#include "dialogs/MotionBlurDialog.h"
#include "dialogs/PencilSketchDialog.h"
#include "dialogs/SplitBlurDialog.h"
#include "editor/PreviewSession.h"
#include "raster/Random.h"
#include "scene/ImageObject.h"

#include "PhotoLike.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace ornell::bench {
namespace {

const Bitmap32& TwentyFourMegapixels() {
    static const Bitmap32 picture = test::MakePhotoLike(6000, 4000, 3);
    return picture;
}

// The operation a tool hands over after its first control moved to `value` (as a user lets
// go of a slider, or types into a number box); Emboss hands over on its Apply button.
PictureOperation HandedOver(ToolDialog& tool, int value) {
    PictureOperation operation;
    QObject::connect(&tool, &ToolDialog::handedOver,
                     [&](const PictureOperation& handed) { operation = handed; });
    if (auto* slider = tool.findChild<QSlider*>()) {
        slider->setSliderDown(true);
        slider->setSliderPosition(std::clamp(value, slider->minimum(), slider->maximum()));
        slider->setSliderDown(false);
    } else if (auto* box = tool.findChild<QSpinBox*>()) {
        box->setValue(std::clamp(value, box->minimum(), box->maximum()));
    }
    if (auto* apply = tool.findChild<QPushButton*>("applyButton")) apply->click();
    return operation;
}

using MakeTool = std::function<std::unique_ptr<ToolDialog>()>;

void BM_Preview(benchmark::State& state, const MakeTool& make) {
    ImageObject picture;
    picture.setBitmap(TwentyFourMegapixels());
    const double scale = PreviewSession::previewScale(QSize(6000, 4000), QSize(1280, 800), 1);
    PreviewSession session(picture, scale);
    const std::unique_ptr<ToolDialog> tool = make();
    QEventLoop loop;
    QObject::connect(&session, &PreviewSession::previewShown, &loop, &QEventLoop::quit);
    // The first preview also makes the view-sized copy, once per opening of a tool.
    session.show(HandedOver(*tool, 5));
    loop.exec();
    int value = 10;
    for (auto _ : state) {
        const PictureOperation operation = HandedOver(*tool, value);
        value = value == 10 ? 20 : 10;
        session.show(operation);
        loop.exec();
    }
    state.counters["preview px"] = static_cast<double>(session.shown().PixelCount());
}

Random& NoiseRandom() {
    static Random random(1);
    return random;
}

BENCHMARK_CAPTURE(BM_Preview, BrightnessContrast,
                  [] { return std::make_unique<BrightnessContrastDialog>(); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Preview, HueSaturation, [] { return std::make_unique<HueSaturationDialog>(); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Preview, ColorBalance, [] { return std::make_unique<ColorBalanceDialog>(); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Preview, PencilSketch, [] { return std::make_unique<PencilSketchDialog>(); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Preview, Emboss, [] { return std::make_unique<EmbossDialog>(); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Preview, AddNoise,
                  [] { return std::make_unique<AddNoiseDialog>(NoiseRandom()); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Preview, Antialias, [] { return std::make_unique<AntialiasDialog>(); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Preview, SplitBlur, [] { return std::make_unique<SplitBlurDialog>(); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Preview, MotionBlur, [] { return std::make_unique<MotionBlurDialog>(); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_HueSaturationFullSize(benchmark::State& state) {
    HueSaturationDialog tool;
    const PictureOperation operation = HandedOver(tool, 40);
    for (auto _ : state) benchmark::DoNotOptimize(operation(TwentyFourMegapixels(), 1).Bits());
}
BENCHMARK(BM_HueSaturationFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyPicture(benchmark::State& state) {
    for (auto _ : state) {
        Bitmap32 copy = TwentyFourMegapixels();
        benchmark::DoNotOptimize(copy.Bits());
    }
}
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ornell::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
