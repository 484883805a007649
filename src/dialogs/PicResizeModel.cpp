#include "dialogs/PicResizeModel.h"

#include "rasterqt/BitmapImage.h"
#include "raster/Rotate.h"

#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

int ClampBox(int value) {
    return std::clamp(value, kResizeBoxMinimum, kResizeBoxMaximum);
}

// round(value × numerator ÷ denominator), ties to even.
int Proportion(int value, int numerator, int denominator) {
    if (denominator <= 0) return value;
    return static_cast<int>(std::nearbyint(static_cast<double>(value) * numerator / denominator));
}

} // namespace

void TPicResizeModel::Load(TBitmap32 picture) {
    FPreview = std::move(picture);
    ResetBoxes();
}

bool TPicResizeModel::TooLarge() const {
    return FPreview.Width() > kWorkingLimit || FPreview.Height() > kWorkingLimit;
}

void TPicResizeModel::SetNewWidth(int value) {
    FNewWidth = ClampBox(value);
    if (ConstrainProportions)
        FNewHeight = ClampBox(Proportion(FNewWidth, FPreview.Height(), FPreview.Width()));
    FSizeChanged = true;
}

void TPicResizeModel::SetNewHeight(int value) {
    FNewHeight = ClampBox(value);
    if (ConstrainProportions)
        FNewWidth = ClampBox(Proportion(FNewHeight, FPreview.Width(), FPreview.Height()));
    FSizeChanged = true;
}

void TPicResizeModel::ResetBoxes() {
    const int w = FPreview.Width(), h = FPreview.Height();
    int width = kWorkingLimit;
    int height = Proportion(kWorkingLimit, h, w);
    if (height > kWorkingLimit) {
        height = kWorkingLimit;
        width = Proportion(kWorkingLimit, w, h);
    }
    // Each box is set through its handler, but the suggestion stands as computed: the
    // handler's own rounding could push the other side back over the limit (1025 × 200
    // would come back as 1025 wide).
    SetNewWidth(width);
    SetNewHeight(height);
    FNewWidth = ClampBox(width);
    FNewHeight = ClampBox(height);
}

bool TPicResizeModel::Resize() {
    Load(StretchSmooth(FPreview, FNewWidth, FNewHeight));
    FSizeChanged = false;
    return !TooLarge();
}

bool TPicResizeModel::Ok() {
    if (TooLarge() || FSizeChanged) return Resize();
    return true;
}

void TPicResizeModel::Rotate(bool clockwise) {
    if (FPreview.Empty()) return;
    Load(RotateQuarterTurn(FPreview, clockwise));
}

int FitPreviewZoom(int width, int height, int viewWidth, int viewHeight, int current) {
    if (width <= viewWidth && height <= viewHeight) return current;
    const double s =
        static_cast<double>(width) / viewWidth > static_cast<double>(height) / viewHeight
            ? static_cast<double>(viewWidth) / width
            : static_cast<double>(viewHeight) / height;
    return std::clamp(static_cast<int>(std::nearbyint(100 * s)), 5, 100);
}

} // namespace ornell
