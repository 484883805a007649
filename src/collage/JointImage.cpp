#include "collage/JointImage.h"

#include "collage/BitmapPainter.h"
#include "collage/PictureFiles.h"
#include "collage/ShapeGeometry.h"
#include "raster/Rotate.h"
#include "raster/Rounding.h"

#include <stdexcept>
#include <string>

namespace ornell {

TJointImage::TJointImage(const std::string& fileName)
    : FFileName(fileName) {
    SetSource(ReadCollagePictureOrThrow(fileName, "TJointImage.Create"));
}

TJointImage::TJointImage(const TBitmap32* image) {
    if (!image || image->Empty())
        throw std::invalid_argument("TPositionedImage.Create() -- Parameter AImage is nil.");
    SetSource(*image);
}

void TJointImage::TakeSource(TBitmap32 source) {
    FSource = std::move(source);
    FAspect = static_cast<float>(FSource.Height()) / static_cast<float>(FSource.Width());
}

void TJointImage::SetSource(TBitmap32 source) {
    TakeSource(std::move(source));
    FScaled = FSource;
    FScaled.DrawMode = TDrawMode::dmBlend;
    FWidth = FSource.Width();
    FHeight = FSource.Height();
    FRect = {0, 0, FWidth, FHeight};
}

void TJointImage::Rescale(int w, int h) {
    if (w > kMaxJointSide || h > kMaxJointSide)
        throw std::length_error("a joined picture of " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels is larger than the joint allows (" +
                                std::to_string(kMaxJointSide) + " a side)");
    FWidth = w;
    FHeight = h;
    FScaled.SetSize(w, h);
    FScaled.Clear(0);
    FScaled.DrawMode = TDrawMode::dmBlend;
    StretchBilinear(FScaled, FScaled.BoundsRect(), FSource, FSource.BoundsRect());
}

void TJointImage::ScaleToWidth(int w) {
    if (w <= 0) return;
    Rescale(w, RoundToInt(static_cast<double>(w) * FAspect));
}

void TJointImage::ScaleToHeight(int h) {
    if (h <= 0) return;
    Rescale(RoundToInt(h / static_cast<double>(FAspect)), h);
}

void TJointImage::ReloadFile(const std::string& fileName) {
    std::optional<TBitmap32> picture = ReadCollagePicture(fileName);
    if (!picture) return;
    TakeSource(std::move(*picture));
    FFileName = fileName;
}

void TJointImage::TurnClockwise() {
    TakeSource(RotateQuarterTurn(FSource, true));
}

void TJointImage::TurnAnticlockwise() {
    TakeSource(RotateQuarterTurn(FSource, false));
}

} // namespace ornell
