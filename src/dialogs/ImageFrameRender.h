#pragma once

#include "raster/Bitmap32.h"

#include <QPainterPath>
#include <QRectF>
#include <vector>

namespace ornell {

enum class CornerStyle { Round, Bevel, InnerRound, InnerLine };
enum class FrameDash { Solid, Dash, Dot, DashDot, DashDotDot, Custom };

// What the border dialog draws around a picture.
struct FrameParameters {
    int width = 20; // 0..100
    CornerStyle corner = CornerStyle::Round;
    FrameDash dash = FrameDash::Solid;
    int radiusX = 0; // 0..100
    int radiusY = 0;
    bool useImage = false;      // paint with the tiled picture instead of the colour
    Color32 color = 0xFFFFFFFF; // used fully opaque
    Bitmap32 brush;
};

// The outline of `rect` with its four corners shaped by a style and radii (limited to half
// the width and half the height); square when both radii are 0. It starts on the top edge
// and runs clockwise.
QPainterPath frameOutline(const QRectF& rect, CornerStyle corner, double radiusX, double radiusY);

// Dash lengths in pen widths, on and off in turn; empty for a solid line. "Custom" has no
// pattern of its own and is drawn solid.
std::vector<double> frameDashPattern(FrameDash dash);

// The picture of W × H grown to (W + b) × (H + b), drawn unscaled at (b / 2, b / 2), with a
// stroke of width b centred on the outline of the whole result drawn over it at full
// opacity. Gaps of the dash pattern and the outside of shaped corners stay transparent.
Bitmap32 renderImageFrame(const Bitmap32& picture, const FrameParameters& parameters);

} // namespace ornell
