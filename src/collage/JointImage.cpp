/*
 * Holds one picture of the image joint: the picture as loaded, its aspect (height divided by
 * width), a blended copy stretched to the size it takes, and the rectangle where that copy lies.
 * Construction makes the copy the picture itself at its own size, placed at the origin.
 * ScaleToWidth and ScaleToHeight take the missing side from the aspect and stretch the copy again
 * from the loaded picture. ReloadFile and the quarter turns replace only the picture and its
 * aspect, so the copy, size and area keep their values until the next scaling.
 */
#include "collage/JointImage.h"

#include "collage/BitmapPainter.h"
#include "collage/PictureFiles.h"
#include "collage/ShapeGeometry.h"
#include "raster/Rotate.h"
#include "raster/Rounding.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ornell {

JointImage::JointImage(const std::string& fileName)
    : m_fileName(fileName) {
    SetSource(ReadCollagePictureOrThrow(fileName, "TJointImage.Create"));
}

JointImage::JointImage(const Bitmap32* image) {
    if (!image || image->Empty())
        throw std::invalid_argument("TPositionedImage.Create() -- Parameter AImage is nil.");
    SetSource(*image);
}

void JointImage::TakeSource(Bitmap32 source) {
    m_source = std::move(source);
    // For example, an 800 x 600 picture gives an aspect of 0.75.
    m_aspect = static_cast<float>(m_source.Height()) / static_cast<float>(m_source.Width());
}

void JointImage::SetSource(Bitmap32 source) {
    TakeSource(std::move(source));
    m_scaled = m_source;
    m_scaled.drawMode = DrawMode::Blend;
    m_width = m_source.Width();
    m_height = m_source.Height();
    m_rect = {0, 0, m_width, m_height};
}

void JointImage::Rescale(int w, int h) {
    // The check comes before any member changes, so a refused size leaves the copy and its size as
    // they were. The product is taken in 64 bits because 32767 x 32767 would overflow an int.
    if (w > kMaxJointSide || h > kMaxJointSide ||
        static_cast<std::int64_t>(w) * h > kMaxBitmapPixels)
        throw std::length_error("a joined picture of " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels is larger than the joint allows (" +
                                std::to_string(kMaxJointSide) + " a side)");
    m_width = w;
    m_height = h;
    m_scaled.SetSize(w, h);
    // The copy starts from all-zero pixels so that nothing of its earlier contents remains.
    m_scaled.Clear(0);
    m_scaled.drawMode = DrawMode::Blend;
    StretchBilinear(m_scaled, m_scaled.BoundsRect(), m_source, m_source.BoundsRect());
}

JointSize JointImage::SizeAtWidth(int w) const {
    // For example, with an aspect of 0.75 and w = 1000, the height is RoundToInt(750.0) = 750.
    return {w, RoundToInt(static_cast<double>(w) * m_aspect)};
}

JointSize JointImage::SizeAtHeight(int h) const {
    // For example, h = 750 with an aspect of 0.75 gives a width of 1000.
    return {RoundToInt(h / static_cast<double>(m_aspect)), h};
}

void JointImage::ScaleToWidth(int w) {
    if (w <= 0) return;
    const JointSize size = SizeAtWidth(w);
    Rescale(size.width, size.height);
}

void JointImage::ScaleToHeight(int h) {
    if (h <= 0) return;
    const JointSize size = SizeAtHeight(h);
    Rescale(size.width, size.height);
}

void JointImage::ReloadFile(const std::string& fileName) {
    std::optional<Bitmap32> picture = ReadCollagePicture(fileName);
    // An unreadable file keeps the picture and the file name unchanged.
    if (!picture) return;
    TakeSource(std::move(*picture));
    m_fileName = fileName;
}

void JointImage::TurnClockwise() {
    // A quarter turn swaps the sides, so the aspect becomes its reciprocal, for example 0.75
    // becomes about 1.333.
    TakeSource(RotateQuarterTurn(m_source, true));
}

void JointImage::TurnAnticlockwise() {
    TakeSource(RotateQuarterTurn(m_source, false));
}

} // namespace ornell
