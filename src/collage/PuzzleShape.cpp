#include "collage/PuzzleShape.h"

#include "collage/BitmapPainter.h"
#include "collage/BoxPuzzleShapes.h"
#include "collage/PictureFiles.h"
#include "collage/PointPuzzleShapes.h"
#include "common/Log.h"
#include "raster/Parallel.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ornell {

namespace {

constexpr TColor32 kOpaqueBlack = 0xFF000000;
constexpr TColor32 kOpaqueWhite = 0xFFFFFFFF;
constexpr TColor32 kShadowColor = 0x3F0F0F0F;
constexpr int kCornerPen = 8;
constexpr int kShadowPen = 4;

// The outer edge of a closed stroke: of the contours of its area, the one enclosing the
// largest area.
QPolygonF OuterContour(const QPainterPath& stroke) {
    QPolygonF outer;
    double largest = -1;
    for (const QPolygonF& contour : stroke.toSubpathPolygons()) {
        double twiceArea = 0;
        for (qsizetype i = 0, n = contour.size(); i < n; ++i) {
            const QPointF a = contour[i], b = contour[(i + 1) % n];
            twiceArea += a.x() * b.y() - b.x() * a.y();
        }
        if (std::fabs(twiceArea) > largest) {
            largest = std::fabs(twiceArea);
            outer = contour;
        }
    }
    return outer;
}

std::vector<TFixedPoint> FixedPolygon(const QPolygonF& polygon) {
    std::vector<TFixedPoint> fixed;
    fixed.reserve(static_cast<std::size_t>(polygon.size()));
    for (const QPointF& p : polygon) fixed.push_back(ToFixed(p.x(), p.y()));
    return fixed;
}

QPolygonF FloatPolygon(const std::vector<TFixedPoint>& fixed, double dx, double dy) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(fixed.size()));
    for (const TFixedPoint& p : fixed) polygon.append({p.X / 65536.0 + dx, p.Y / 65536.0 + dy});
    return polygon;
}

} // namespace

TPuzzleShape::TPuzzleShape(TShapeKind kind, int canvasWidth, int canvasHeight)
    : FKind(kind)
    , FCanvasWidth(std::max(canvasWidth, 1))
    , FCanvasHeight(std::max(canvasHeight, 1)) {}

void TPuzzleShape::AssignShape(const TPuzzleShape& source) {
    FFillColor = source.FFillColor;
    FRoundedCorner = source.FRoundedCorner;
    FShadow = source.FShadow;
    FScaleX = source.FScaleX;
    FScaleY = source.FScaleY;
    if (source.FKind == FKind) AssignGeometry(source);
    Refresh();
}

void TPuzzleShape::SetScale(float scaleX, float scaleY) {
    FScaleX = scaleX;
    FScaleY = scaleY;
    ScaleGeometry(RoundToInt(static_cast<double>(scaleX) * FCanvasWidth),
                  RoundToInt(static_cast<double>(scaleY) * FCanvasHeight));
}

int TPuzzleShape::ScaleX(int x, int scaledWidth) const {
    return ScaleCoordinate(x, scaledWidth, FCanvasWidth);
}

int TPuzzleShape::ScaleY(int y, int scaledHeight) const {
    return ScaleCoordinate(y, scaledHeight, FCanvasHeight);
}

void TPuzzleShape::Refresh() {
    SetScale(FScaleX, FScaleY);
    try {
        Rebuild();
    } catch (const std::length_error& e) {
        // An edit that makes the shape too large leaves it undrawn until it is edited back.
        LogLine(std::string("pattern shape: ") + e.what());
    }
}

void TPuzzleShape::Rebuild() {
    FPoints = MakePoints();
    FOutline.clear();
    if (FPoints.empty()) {
        FMask.SetSize(0, 0);
        return;
    }
    FBounds = InclusiveBounds(FPoints);
    if (FBounds.Left >= FBounds.Right || FBounds.Top >= FBounds.Bottom) {
        FMask.SetSize(0, 0);
        return;
    }
    const std::int64_t w = std::int64_t{FBounds.Right} - FBounds.Left + 1;
    const std::int64_t h = std::int64_t{FBounds.Bottom} - FBounds.Top + 1;
    if (w > kMaxShapeSide || h > kMaxShapeSide || w * h > kMaxBitmapPixels) {
        FMask.SetSize(0, 0);
        throw std::length_error("a pattern shape of " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels is too large to draw");
    }
    FMask.SetSize(static_cast<int>(w), static_cast<int>(h));
    FMask.Clear(kOpaqueBlack);
    if (FRoundedCorner)
        BuildRoundedMask();
    else
        BuildSquareMask();
}

void TPuzzleShape::BuildSquareMask() {
    {
        TBitmapPainter painter(FMask);
        FillWithEdge(painter, ToPolygon(FPoints).translated(-FBounds.Left, -FBounds.Top),
                     kOpaqueWhite);
    }
    FOutline.reserve(FPoints.size());
    for (const TPoint& p : FPoints) FOutline.push_back(ToFixed(p.X, p.Y));
}

// The outline is shrunk so that a pen of 8 pixels around it ends at the bounds, stroked
// with round joins and filled; the outer edge of that stroke is the new outline, and every
// pixel inside it is made fully covered. The shape keeps its box and gets corners of
// radius 4.
void TPuzzleShape::BuildRoundedMask() {
    const std::int64_t w = FMask.Width(), h = FMask.Height();
    QPolygonF shrunk;
    shrunk.reserve(static_cast<qsizetype>(FPoints.size()));
    for (const TPoint& p : FPoints)
        shrunk.append(QPointF(
            static_cast<double>((p.X - std::int64_t{FBounds.Left}) * (w - 9) / w + kCornerPen / 2),
            static_cast<double>((p.Y - std::int64_t{FBounds.Top}) * (h - 9) / h + kCornerPen / 2)));
    QPainterPath path;
    path.addPolygon(shrunk);
    path.closeSubpath();
    std::vector<TFixedPoint> outer;
    {
        TBitmapPainter painter(FMask);
        const QPainterPath stroke = StrokeFillAndEdge(painter, path, kCornerPen, Qt::RoundJoin,
                                                      Qt::FlatCap, kOpaqueWhite, kOpaqueWhite);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(shrunk, Qt::WindingFill);
        outer = FixedPolygon(OuterContour(stroke));
    }
    ParallelRows(FMask.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const std::vector<double> xs = RowCrossings(outer, y * 65536.0);
            TColor32* row = FMask.ScanLine(y);
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                const int from = std::max(0, static_cast<int>(std::ceil(xs[i] / 65536.0)));
                const double to = xs[i + 1] / 65536.0;
                for (int x = from; x < FMask.Width() && x < to; ++x) row[x] = kOpaqueWhite;
            }
        }
    });
    FOutline = FixedPolygon(FloatPolygon(outer, FBounds.Left, FBounds.Top));
}

void TPuzzleShape::SaveToStream(TPatternWriter& stream) const {
    stream.WriteUInt32(static_cast<std::uint32_t>(FKind));
    stream.WriteUInt32(FFillColor);
    SaveData(stream);
}

bool TPuzzleShape::IsSupportedFile(const std::string& fileName) const {
    return IsSupportedPictureFile(fileName);
}

void TPuzzleShape::LoadImage(const std::string& fileName) {
    const std::optional<TBitmap32> picture = ReadCollagePicture(fileName);
    if (!picture) return;
    FImageFileName = fileName;
    SetImage(&*picture);
}

void TPuzzleShape::SetImage(const TBitmap32* bitmap) {
    if (!bitmap || bitmap->Empty()) {
        ClearImage();
        return;
    }
    FImage = *bitmap;
    // The whole picture until the mask gives the crop its shape.
    FSourceRegion = FImage->BoundsRect();
    FitImage();
}

void TPuzzleShape::ClearImage() {
    FImage.reset();
    FImageFileName.clear();
}

void TPuzzleShape::SwapImage(TPuzzleShape& other) {
    std::swap(FImage, other.FImage);
    std::swap(FImageFileName, other.FImageFileName);
    for (TPuzzleShape* shape : {this, &other})
        if (shape->FImage) {
            shape->FSourceRegion = shape->FImage->BoundsRect();
            shape->FitImage();
        }
}

void TPuzzleShape::FitImage() {
    if (!FImage || FMask.Empty()) return;
    const int wi = FImage->Width(), hi = FImage->Height();
    const float rS = static_cast<float>(FMask.Height()) / static_cast<float>(FMask.Width());
    const float rI = static_cast<float>(hi) / static_cast<float>(wi);
    if (rS > rI) {
        const int w = RoundToInt(hi / static_cast<double>(rS));
        FSourceRegion = {wi / 2 - w / 2, 0, wi / 2 + w / 2, hi};
    } else {
        const int h = RoundToInt(wi * static_cast<double>(rS));
        FSourceRegion = {0, hi / 2 - h / 2, wi, hi / 2 + h / 2};
    }
}

void TPuzzleShape::SetSourceRegion(const TRect& rect) {
    if (!FImage) return;
    const TRect clamped{std::max(rect.Left, 0), std::max(rect.Top, 0),
                        std::min(rect.Right, FImage->Width()),
                        std::min(rect.Bottom, FImage->Height())};
    if (clamped.Left < clamped.Right && clamped.Top < clamped.Bottom) FSourceRegion = clamped;
}

bool TPuzzleShape::HitTest(TPoint point) const {
    return InsideEvenOdd(FOutline, point);
}

bool TPuzzleShape::PrepareRender() {
    if (FPoints.empty() || FMask.Empty()) {
        FRender.SetSize(0, 0);
        return false;
    }
    FRender.SetSizeFrom(FMask);
    FRender.Clear(FFillColor);
    FRender.DrawMode = TDrawMode::dmBlend;
    if (FImage) StretchBilinear(FRender, FRender.BoundsRect(), *FImage, FSourceRegion);
    if (FShadow) {
        TBitmapPainter painter(FRender);
        QPainterPath path;
        path.addPolygon(FloatPolygon(FOutline, 1.0 - FBounds.Left, 1.0 - FBounds.Top));
        path.closeSubpath();
        StrokeFillAndEdge(painter, path, kShadowPen, Qt::BevelJoin, Qt::FlatCap, kShadowColor,
                          kShadowColor);
    }
    // The mask's blue byte is the coverage: it becomes the alpha, the colours stay.
    ParallelRows(FRender.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            TColor32* row = FRender.ScanLine(y);
            const TColor32* mask = FMask.ScanLine(y);
            for (int x = 0; x < FRender.Width(); ++x)
                row[x] = SetAlpha(row[x], BlueComponent(mask[x]));
        }
    });
    return true;
}

void TPuzzleShape::DrawRender(TBitmap32& target) const {
    target.Draw(FBounds.Left, FBounds.Top, FRender);
}

void TPuzzleShape::RenderInto(TBitmap32& target) {
    if (PrepareRender()) DrawRender(target);
}

void TPuzzleShape::DrawFill(TBitmap32& target) const {
    if (FPoints.empty()) return;
    TBitmapPainter painter(target);
    FillWithEdge(painter, ToPolygon(FPoints), FFillColor);
}

std::unique_ptr<TPuzzleShape> CreatePuzzleShape(TShapeKind kind, int canvasWidth,
                                                int canvasHeight) {
    switch (kind) {
    case TShapeKind::skRectangle:
        return std::make_unique<TRectPuzzleShape>(canvasWidth, canvasHeight);
    case TShapeKind::skPolygon:
        return std::make_unique<TPolygonPuzzleShape>(canvasWidth, canvasHeight);
    case TShapeKind::skRegularPolygon:
        return std::make_unique<TRegularPolygonPuzzleShape>(canvasWidth, canvasHeight);
    case TShapeKind::skClosedCurve:
        return std::make_unique<TClosedCurvePuzzleShape>(canvasWidth, canvasHeight);
    case TShapeKind::skEllipse:
        return std::make_unique<TEllipsePuzzleShape>(canvasWidth, canvasHeight);
    }
    return nullptr;
}

} // namespace ornell
