#include "collage/PatternFrameMask.h"

#include "raster/Rotate.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ornell {

namespace {

constexpr int kInnerMargin = 25;

} // namespace

void TPatternFrameMask::SetPieces(const TBitmap32* corner, const TBitmap32* edge) {
    if (corner) {
        FTopLeftPiece = *corner;
        FTopLeftPiece->DrawMode = TDrawMode::dmBlend;
    }
    if (edge) {
        FTopPiece = *edge;
        FTopPiece->DrawMode = TDrawMode::dmBlend;
    }
}

void TPatternFrameMask::SetRowCount(int count) {
    FRowCount = std::max(count, 2);
}

void TPatternFrameMask::SetColumnCount(int count) {
    FColumnCount = std::max(count, 2);
}

void TPatternFrameMask::CheckPieces() const {
    if (!FTopLeftPiece)
        throw std::runtime_error(
            "[Error] TPatternFrameMask.MakeMask() -- Field FTopLeftPiece is nil.");
    if (!FTopPiece)
        throw std::runtime_error("[Error] TPatternFrameMask.MakeMask() -- Field FTopPiece is nil.");
    // An empty piece cannot tile a frame either.
    if (FTopLeftPiece->Width() != FTopLeftPiece->Height() ||
        FTopLeftPiece->Height() != FTopPiece->Height() || FTopLeftPiece->Empty() ||
        FTopPiece->Empty())
        throw std::runtime_error(
            "[Error] TPatternFrameMask.MakeMask() -- Size of pieces are not consistent..");
}

int TPatternFrameMask::TilesFor(int size) const {
    CheckPieces();
    const int c = FTopLeftPiece->Width(), e = FTopPiece->Width();
    const std::int64_t d = std::int64_t{size} - 2 * c;
    return static_cast<int>(d % e <= 0 ? d / e : d / e + 1);
}

std::int64_t TPatternFrameMask::SideFor(int tiles) const {
    CheckPieces();
    return std::int64_t{FTopPiece->Width()} * tiles + 2 * std::int64_t{FTopLeftPiece->Width()};
}

void TPatternFrameMask::MakeMask() {
    CheckPieces();
    const TBitmap32& corner = *FTopLeftPiece;
    const int c = corner.Width(), e = FTopPiece->Width();
    const std::int64_t wide = SideFor(FColumnCount), high = SideFor(FRowCount);
    if (wide > kMaxBitmapPixels / high)
        throw std::length_error("a frame of " + std::to_string(wide) + " x " +
                                std::to_string(high) + " pixels is larger than the bitmap limit");
    const int w = static_cast<int>(wide), h = static_cast<int>(high);
    FMask.SetSize(w, h);
    FMask.Clear(0);
    FMask.DrawMode = TDrawMode::dmBlend;

    TBitmap32 turnedCorner = corner;
    FMask.Draw(0, 0, turnedCorner);
    turnedCorner = RotateQuarterTurn(turnedCorner, true);
    FMask.Draw(w - c, 0, turnedCorner);
    turnedCorner = RotateQuarterTurn(turnedCorner, true);
    FMask.Draw(w - c, h - c, turnedCorner);
    turnedCorner = RotateQuarterTurn(turnedCorner, true);
    FMask.Draw(0, h - c, turnedCorner);

    const TBitmap32& top = *FTopPiece;
    for (int i = 0; i < FColumnCount; ++i) FMask.Draw(c + i * e, 0, top);
    const TBitmap32 right = RotateQuarterTurn(top, true);
    for (int i = 0; i < FRowCount; ++i)
        FMask.Draw(w - right.Width(), c + i * right.Height(), right);
    const TBitmap32 bottom = RotateQuarterTurn(right, true);
    for (int i = 0; i < FColumnCount; ++i)
        FMask.Draw(c + i * bottom.Width(), h - bottom.Height(), bottom);
    const TBitmap32 left = RotateQuarterTurn(bottom, true);
    for (int i = 0; i < FRowCount; ++i) FMask.Draw(0, c + i * left.Height(), left);

    FMask.FillRect({c, c, w - c, h - c}, 0xFFFFFFFF);
    FInnerRect = {kInnerMargin, kInnerMargin, w - kInnerMargin, h - kInnerMargin};
}

} // namespace ornell
