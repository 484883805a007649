#include "collage/PuzzleImage.h"

#include "collage/BitmapPainter.h"
#include "collage/PictureFiles.h"
#include "collage/ShapeGeometry.h"
#include "raster/PixelOperations.h"
#include "raster/Rounding.h"
#include "raster/Shapes.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace ornell {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr TColor32 kMaskInside = 0xFFFFFFFF;

double AngleFrom(TPointF32 centre, TPoint p) {
    return std::atan2(p.Y - static_cast<double>(centre.Y), p.X - static_cast<double>(centre.X));
}

// Where the other corners go when corner k is dragged, as angles from the centre: the
// pointer's angle, plus half a turn or not, plus one of the two corner angles.
enum class TCornerAngle { None, A01, A12 };
struct TCornerRule {
    bool halfTurn;
    TCornerAngle angle;
};
constexpr TCornerRule kCornerRules[4][4] = {
    {{}, {true, TCornerAngle::A12}, {true, TCornerAngle::None}, {false, TCornerAngle::A12}},
    {{false, TCornerAngle::A01}, {}, {true, TCornerAngle::A01}, {true, TCornerAngle::None}},
    {{true, TCornerAngle::None}, {false, TCornerAngle::A12}, {}, {true, TCornerAngle::A12}},
    {{true, TCornerAngle::A01}, {true, TCornerAngle::None}, {false, TCornerAngle::A01}, {}},
};

// The shadow line along each edge A -> B: (a, b, c) = how much shorter than the edge, how
// far along from A it starts, how far outward it lies.
struct TShadowRule {
    int shorter, along, outward;
};
constexpr TShadowRule kShadowRules[4] = {{2, 8, 1}, {4, 8, 1}, {6, 3, 1}, {8, 2, 1}};

// The strokes of the drop shadow: which shadow line, its width, fill and edge colours.
struct TShadowStroke {
    int line;
    int width;
    TColor32 fill;
    TColor32 edge;
};
constexpr TShadowStroke kShadowStrokes[4] = {
    {0, 2, 0x1F0F0F0F, 0x1F0F0F0F},  // top
    {3, 2, 0x1F0F0F0F, 0x1F0F0F0F},  // left
    {1, 10, 0x2F000000, 0x0F0F0F0F}, // right
    {2, 9, 0x2F000000, 0x0F0F0F0F},  // bottom
};

} // namespace

TPuzzleImage::TPuzzleImage(TPuzzleImageOwner* owner, bool shadow, bool borderEnabled,
                           int borderWidth, TColor32 borderColor, const std::string& fileName)
    : FTool(owner)
    , FBorderWidth(std::clamp(borderWidth, 2, 100))
    , FFixedInnerWidth(25 * FBorderWidth)
    , FBorderColor(borderColor)
    , FBorderEnabled(borderEnabled)
    , FShadowEnabled(shadow) {
    SetSource(ReadCollagePictureOrThrow(fileName, "TPuzzleImage.Create"), fileName);
    BuildFramed();
    FTransformed = FFramed;
    FTransformed.DrawMode = TDrawMode::dmBlend;
    ResetCorners();
    BuildCornerMask();
}

void TPuzzleImage::SetSource(TBitmap32 source, const std::string& fileName) {
    FSource = std::move(source);
    FFileName = fileName;
    FAspect = static_cast<float>(FSource.Height()) / static_cast<float>(FSource.Width());
}

void TPuzzleImage::BuildFramed() {
    FFramed = FSource;
    if (!FBorderEnabled || FBorderStyle == 0) return;
    const int bw = FBorderWidth;
    const int sw = FSource.Width(), sh = FSource.Height();
    if (FBorderStyle == 1) {
        int iw, ih;
        if (FAspect > 1) {
            iw = sw - 2 * bw;
            ih = RoundToInt(static_cast<double>(FAspect) * iw);
        } else {
            ih = sh - 2 * bw;
            iw = RoundToInt(ih / static_cast<double>(FAspect));
        }
        // A picture too small for its border keeps no border.
        if (iw < 1 || ih < 1) return;
        FFramed.SetSize(iw + 2 * bw, ih + 2 * bw);
        FFramed.Clear(FBorderColor);
        const TRect inner{bw, bw, bw + iw, bw + ih};
        FFramed.FillRect(inner, 0);
        StretchBilinear(FFramed, inner, FSource, FSource.BoundsRect());
        return;
    }
    // Instant-photo look: the size depends on the border width only, the bottom margin is
    // four times the others, and the picture is cropped to the inside's proportions.
    const int w = FFixedInnerWidth + 2 * bw, h = w * 4 / 3;
    FFramed.SetSize(w, h);
    FFramed.Clear(FBorderColor);
    const TRect inner{bw, bw, w - bw, h - 4 * bw};
    const int m = std::min(sw, sh);
    const int cropWidth = inner.Width() * m / inner.Height();
    const TRect crop{(sw - cropWidth) / 2, (sh - m) / 2, (sw - cropWidth) / 2 + cropWidth,
                     (sh - m) / 2 + m};
    FFramed.FillRect(inner, 0);
    StretchBilinear(FFramed, inner, FSource, crop);
}

void TPuzzleImage::ResetCorners() {
    const int w = FFramed.Width(), h = FFramed.Height();
    FCorners = {TPoint{0, 0}, TPoint{w - 1, 0}, TPoint{w - 1, h - 1}, TPoint{0, h - 1}};
    FOffset = {0, 0};
    FCenter = {static_cast<float>(w) / 2, static_cast<float>(h) / 2};
    FRadius = static_cast<float>(std::hypot(FCenter.X, FCenter.Y));
    FAngle01 =
        static_cast<float>(AngleFrom(FCenter, FCorners[0]) - AngleFrom(FCenter, FCorners[1]));
    FAngle12 =
        static_cast<float>(AngleFrom(FCenter, FCorners[1]) - AngleFrom(FCenter, FCorners[2]));
    FRefAngle = static_cast<float>(AngleFrom(FCenter, FCorners[3]));
    ComputeShadowLines();
}

void TPuzzleImage::ComputeShadowLines() {
    auto round = [](double v) { return RoundToInt(v); };
    for (int i = 0; i < 4; ++i) {
        const TPoint a = FCorners[static_cast<std::size_t>(i)];
        const TPoint b = FCorners[static_cast<std::size_t>((i + 1) % 4)];
        const TShadowRule& rule = kShadowRules[i];
        const double theta = std::atan2(b.Y - a.Y, b.X - a.X);
        const double ux = std::cos(theta), uy = std::sin(theta);
        const double nx = std::cos(theta - kPi / 2), ny = std::sin(theta - kPi / 2);
        const int length = round(std::hypot(b.X - a.X, b.Y - a.Y)) - rule.shorter;
        const TPoint start{a.X + round(rule.along * ux) + round(rule.outward * nx),
                           a.Y + round(rule.along * uy) + round(rule.outward * ny)};
        const TPoint end{start.X + round(length * ux) - round(rule.along * ux),
                         start.Y + round(length * uy) - round(rule.along * uy)};
        FShadowLines[static_cast<std::size_t>(i)] = {start, end};
    }
}

void TPuzzleImage::SetCorner(int k, TPoint point, bool notify) {
    if (k < 0 || k > 3) return;
    const double dx = point.X - static_cast<double>(FCenter.X);
    const double dy = point.Y - static_cast<double>(FCenter.Y);
    if (dx == 0 && dy == 0) return;
    FRadius = static_cast<float>(std::hypot(dx, dy));
    const double theta = std::atan2(dy, dx);
    for (int j = 0; j < 4; ++j) {
        TPoint& corner = FCorners[static_cast<std::size_t>(j)];
        if (j == k) {
            corner = point;
            continue;
        }
        const TCornerRule& rule = kCornerRules[k][j];
        const double phi = theta + (rule.halfTurn ? kPi : 0) +
                           (rule.angle == TCornerAngle::A01   ? FAngle01
                            : rule.angle == TCornerAngle::A12 ? FAngle12
                                                              : 0.0);
        corner = {RoundToInt(FCenter.X + FRadius * std::cos(phi)),
                  RoundToInt(FCenter.Y + FRadius * std::sin(phi))};
    }
    const TPoint& p0 = FCorners[0];
    const TPoint& p1 = FCorners[1];
    FRotation = RoundToInt(std::atan2(p1.Y - p0.Y, p1.X - p0.X) * 180 / kPi);
    ComputeShadowLines();
    Transform();
    if (notify) Notify();
}

void TPuzzleImage::Transform() {
    int minX = FCorners[0].X, maxX = minX, minY = FCorners[0].Y, maxY = minY;
    for (const TPoint& c : FCorners) {
        minX = std::min(minX, c.X);
        maxX = std::max(maxX, c.X);
        minY = std::min(minY, c.Y);
        maxY = std::max(maxY, c.Y);
    }
    const std::int64_t w = std::int64_t{maxX} - minX + 1, h = std::int64_t{maxY} - minY + 1;
    if (w > kMaxBitmapPixels / h)
        throw std::length_error("a collage picture of " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels is larger than the bitmap limit");
    FOffset = {minX, minY};
    FTransformed.SetSize(static_cast<int>(w), static_cast<int>(h));
    FTransformed.Clear(0);
    FTransformed.DrawMode = TDrawMode::dmBlend;
    QPolygonF corners;
    for (const TPoint& c : FCorners) corners.append(QPointF(c.X - minX, c.Y - minY));
    const QPolygonF frame(QRectF(0, 0, FFramed.Width(), FFramed.Height()));
    QTransform map;
    if (QTransform::quadToQuad(frame.mid(0, 4), corners, map)) {
        QImage target = ImageView(FTransformed);
        QPainter painter(&target);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(map);
        painter.drawImage(0, 0, ConstImageView(FFramed));
    }
    BuildCornerMask();
}

void TPuzzleImage::BuildCornerMask() {
    FCornerMask.SetSizeFrom(FTransformed);
    FCornerMask.Clear(0xFF000000);
    std::array<TPoint, 4> local;
    for (std::size_t i = 0; i < 4; ++i)
        local[i] = {FCorners[i].X - FOffset.X, FCorners[i].Y - FOffset.Y};
    FillPolygon(FCornerMask, local, kMaskInside);
}

void TPuzzleImage::MoveBy(int dx, int dy) {
    FOffset = OffsetPoint(FOffset, dx, dy);
    FCenter = {FCenter.X + dx, FCenter.Y + dy};
    for (TPoint& c : FCorners) c = OffsetPoint(c, dx, dy);
    for (auto& line : FShadowLines)
        for (TPoint& p : line) p = OffsetPoint(p, dx, dy);
}

void TPuzzleImage::ApplyRotation(int degrees) {
    const double phi = degrees * kPi / 180 - FRefAngle;
    SetCorner(0,
              {RoundToInt(FCenter.X + FRadius * std::cos(phi)),
               RoundToInt(FCenter.Y + FRadius * std::sin(phi))},
              false);
}

void TPuzzleImage::SetRotation(int degrees) {
    FRotation = std::clamp(degrees, -180, 180);
    ApplyRotation(FRotation);
    Notify();
}

void TPuzzleImage::SetOpacity(int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == FOpacity) return;
    FOpacity = opacity;
    Notify();
}

void TPuzzleImage::Reframe() {
    const TPointF32 centre = FCenter;
    const int rotation = FRotation;
    BuildFramed();
    ResetCorners();
    MoveBy(RoundToInt(static_cast<double>(centre.X) - FCenter.X),
           RoundToInt(static_cast<double>(centre.Y) - FCenter.Y));
    ApplyRotation(rotation);
}

void TPuzzleImage::SetBorderEnabled(bool enabled) {
    if (enabled == FBorderEnabled) return;
    FBorderEnabled = enabled;
    FBorderStyle = 1;
    Reframe();
}

void TPuzzleImage::SetBorderStyle(int style) {
    if (style == FBorderStyle || style < 0 || style > 2) return;
    FBorderStyle = style;
    Reframe();
    Notify();
}

void TPuzzleImage::SetBorderWidth(int width) {
    width = std::clamp(width, 2, 100);
    if (width == FBorderWidth) return;
    FBorderWidth = width;
    FFixedInnerWidth = 25 * width;
    if (FBorderStyle == 0 || !FBorderEnabled) return;
    BuildFramed();
    Transform();
}

void TPuzzleImage::SetBorderColor(TColor32 color) {
    FBorderColor = color;
    BuildFramed();
    Transform();
}

void TPuzzleImage::FlipHorizontal() {
    FlipBitmap(FSource, kFlipHorizontal);
    BuildFramed();
    Transform();
    Notify();
}

void TPuzzleImage::FlipVertical() {
    FlipBitmap(FSource, kFlipVertical);
    BuildFramed();
    Transform();
    Notify();
}

void TPuzzleImage::ReplaceFile(const std::string& fileName, bool notify) {
    SetSource(ReadCollagePictureOrThrow(fileName, "TPuzzleImage.ReplaceFile"), fileName);
    Reframe();
    if (notify) Notify();
}

bool TPuzzleImage::HitTest(TPoint point) const {
    std::array<TFixedPoint, 4> quad;
    for (std::size_t i = 0; i < 4; ++i) quad[i] = ToFixed(FCorners[i].X, FCorners[i].Y);
    return InsideEvenOdd(quad, point);
}

bool TPuzzleImage::IntersectsRect(const TRect& rect) const {
    const TPoint rectCorners[] = {{rect.Left, rect.Top},
                                  {rect.Right, rect.Top},
                                  {rect.Right, rect.Bottom},
                                  {rect.Left, rect.Bottom}};
    for (const TPoint& p : rectCorners)
        if (HitTest(p)) return true;
    return std::any_of(FCorners.begin(), FCorners.end(),
                       [&](const TPoint& c) { return InsideRect(rect, c); });
}

void TPuzzleImage::DrawOnto(TBitmap32& canvas) {
    FTransformed.DrawMode = TDrawMode::dmBlend;
    FTransformed.MasterAlpha = static_cast<std::uint8_t>(FOpacity);
    if (FShadowEnabled) {
        // Only the pixels under the picture are restored, so only those are kept aside.
        const TRect area = Intersect({FOffset.X, FOffset.Y, FOffset.X + FCornerMask.Width(),
                                      FOffset.Y + FCornerMask.Height()},
                                     canvas.BoundsRect());
        FBackup.SetSize(std::max(area.Width(), 0), std::max(area.Height(), 0));
        for (int y = area.Top; y < area.Bottom; ++y)
            std::copy_n(canvas.ScanLine(y) + area.Left, area.Width(),
                        FBackup.ScanLine(y - area.Top));
        {
            TBitmapPainter painter(canvas);
            for (const TShadowStroke& stroke : kShadowStrokes) {
                const auto& line = FShadowLines[static_cast<std::size_t>(stroke.line)];
                QPainterPath path(QPointF(line[0].X, line[0].Y));
                path.lineTo(line[1].X, line[1].Y);
                StrokeFillAndEdge(painter, path, stroke.width, Qt::RoundJoin, Qt::RoundCap,
                                  stroke.fill, stroke.edge);
            }
        }
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (FCornerMask.Pixel(x - FOffset.X, y - FOffset.Y) == kMaskInside)
                    canvas.SetPixel(x, y, FBackup.Pixel(x - area.Left, y - area.Top));
    }
    canvas.Draw(FOffset.X, FOffset.Y, FTransformed);
}

void TPuzzleImage::Notify() const {
    if (FTool) FTool->Render();
}

} // namespace ornell
