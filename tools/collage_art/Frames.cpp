// The frames: two pieces and a preview icon each.
#include "Art.h"
#include "Generators.h"

#include "collage/BitmapPainter.h"
#include "collage/PatternCollage.h"
#include "raster/ImageIO.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace art {

namespace {

// One frame line. number names the output files, style selects the branch in Shade, and each style
// uses the two colours in its own way.
struct FrameSpec {
    int number = 0;
    int corner = 0; // side of the corner piece and height of the edge piece
    int edge = 0;   // width of the edge piece
    std::string style;
    Rgb colour, colour2;
};

constexpr double kPi = std::numbers::pi;

Sample Opaque(Rgb c) {
    return {c, 1};
}

// A fully transparent pixel, used where a style bites into the outer edge.
Sample Cut() {
    return {kWhite, 0};
}

double Distance(double x0, double y0, double x1, double y1) {
    return std::hypot(x1 - x0, y1 - y0);
}

// The frame band at depth d from its outer edge and position t along it (0 <= t < edge).
Sample Shade(const FrameSpec& f, double d, double t) {
    // Each style is a set of bands by depth d. t matters only for marks that repeat once per edge
    // width e, so edge pieces placed side by side join up.
    const double c = f.corner, e = f.edge;
    const std::string& s = f.style;
    if (s == "moulding") {
        // Moulding, from the outside in: a dark 1.5-pixel line, a ramp from colour2 to colour, a
        // grained band to depth 17, a dark band, a colour2 band, then a fade to white over the
        // rest of the corner depth.
        if (d < 1.5) return Opaque(Scale(f.colour, 0.45));
        if (d < 7) return Opaque(Mix(f.colour2, f.colour, (d - 1.5) / 5.5));
        if (d < 17) {
            // The grain varies with depth and wobbles once per edge width along t.
            const double grain = 0.5 + 0.5 * std::sin(d * 1.7 + 1.2 * std::sin(2 * kPi * t / e));
            return Opaque(Mix(f.colour, Scale(f.colour, 0.8), grain * 0.6));
        }
        if (d < 20) return Opaque(Scale(f.colour, 0.55));
        if (d < 25) return Opaque(f.colour2);
        return Opaque(Mix(f.colour2, kWhite, (d - 25) / (c - 25)));
    }
    if (s == "scallop") {
        const double r = e / 2;
        const double dx = t - e / 2;
        // Cuts away everything outside a circle of radius e/2 centred r deep in the middle of the
        // edge, which leaves one round scallop per edge. With e = 40, r = 20: the cut is 20 deep
        // at t = 0 and about 2.7 deep at t = 10.
        if (d < r - std::sqrt(std::max(0.0, r * r - dx * dx))) return Cut();
        // A dot of colour2 with radius 2.5, centred r + 1 deep in the middle of each edge.
        if (d < c - 8) return Opaque(Distance(t, d, e / 2, r + 1) < 2.5 ? f.colour2 : f.colour);
        return Opaque(kWhite);
    }
    if (s == "dots") {
        // One dot of radius 4 per edge, centred 9 deep within an 18-deep band; after a white gap
        // comes a thin line from 20 to 21.5.
        if (d < 18) return Opaque(Distance(t, d, e / 2, 9) < 4 ? f.colour2 : f.colour);
        if (d >= 20 && d < 21.5) return Opaque(f.colour);
        return Opaque(kWhite);
    }
    if (s == "film") {
        if (d >= c - 8) return Opaque(kWhite);
        // Sprocket holes: rounded squares in the outer half of the strip.
        const double hx = std::max(std::abs(t - e / 2) - 2.5, 0.0);
        const double hy = std::max(std::abs(d - 10) - 2.5, 0.0);
        return Opaque(std::hypot(hx, hy) < 2 ? f.colour2 : f.colour);
    }
    if (s == "stripes") {
        // Diagonal stripes of width e/2 along t + d. Since e spans two stripe widths, the stripes
        // continue across neighbouring edge pieces.
        if (d < 19) return Opaque(static_cast<int>((t + d) / (e / 2)) % 2 ? f.colour : f.colour2);
        if (d < 21) return Opaque(Scale(f.colour, 0.75));
        return Opaque(kWhite);
    }
    if (s == "stamp") {
        // Quarter discs of radius 6 are cut at both ends of the outer edge, so two neighbouring
        // edge pieces together show a half-disc perforation.
        if (Distance(t, d, 0, 0) < 6 || Distance(t, d, e, 0) < 6) return Cut();
        if (d >= 19 && d < 21) return Opaque(f.colour2);
        if (d < 25) return Opaque(f.colour);
        return Opaque(kWhite);
    }
    if (s == "wave") {
        // The inner boundary swings 4 pixels either side of depth 12, once per edge width.
        if (d >= 12 + 4 * std::sin(2 * kPi * t / e)) return Opaque(kWhite);
        return Opaque(d >= 3 && d < 4.2 ? f.colour2 : f.colour);
    }
    if (s == "gold") {
        if (d >= 33) return Opaque(kWhite);
        if (d >= 30) return Opaque(Scale(f.colour, 0.7));
        // Two beads per edge, at a quarter and three quarters along and 15 deep, shaded from
        // colour2 at the centre to colour at the rim.
        for (double bead : {e / 4, 3 * e / 4}) {
            const double r = Distance(t, d, bead, 15);
            if (r < 4) return Opaque(Mix(f.colour2, f.colour, r / 4));
        }
        // Makes 1.5 cosine cycles over depth 0 to 30: colour at 0 and 20, colour2 at 10 and 30.
        return Opaque(Mix(f.colour, f.colour2, 0.5 - 0.5 * std::cos(d / 30 * 3 * kPi)));
    }
    if (s == "double") {
        // Three colour lines with colour2 between them, up to depth 16.
        if (d < 2 || (d >= 6 && d < 8) || (d >= 12 && d < 13.5)) return Opaque(f.colour);
        return Opaque(d < 16 ? f.colour2 : kWhite);
    }
    if (s == "thin") {
        if ((d >= 3 && d < 5) || (d < 3 && std::abs(t - e / 2) < 0.8)) return Opaque(f.colour);
        return Opaque(f.colour2);
    }
    if (s == "zigzag") {
        // A V-shaped cut 7 deep at both ends of the edge and 0 deep in the middle, so a row of
        // edges shows pointed teeth.
        if (d < 7 * std::abs(2 * t / e - 1)) return Cut();
        if (d < 22) return Opaque(f.colour);
        if (d < 24) return Opaque(Scale(f.colour, 0.8));
        return Opaque(kWhite);
    }
    throw std::runtime_error("unknown frame style " + s);
}

// Where along the edge the corner's mitred band is taken from: a place without holes,
// cuts or ticks, so that the corner closes the frame.
double CornerPhase(const FrameSpec& f) {
    // At t = 0 there is no film hole or thin tick, since both are centred at e/2. At e/2 the other
    // styles are clear of their end cuts; the scallop cut, for example, is 0 deep there.
    if (f.style == "film" || f.style == "thin") return 0;
    return f.edge / 2.0;
}

// An edge piece is edge wide and corner tall, with depth running down from the top and t running
// across.
ornell::Bitmap32 EdgePiece(const FrameSpec& f) {
    return Render(
        f.edge, f.corner, [&](double x, double y) { return Shade(f, y, x); }, 4);
}

ornell::Bitmap32 CornerPiece(const FrameSpec& f) {
    const double phase = CornerPhase(f);
    // Depth min(x, y) bends the bands around the corner along the diagonal, giving a mitred L. t
    // is held fixed, so no repeating marks appear in the corner.
    return Render(
        f.corner, f.corner, [&](double x, double y) { return Shade(f, std::min(x, y), phase); }, 4);
}

// The frame as the pattern collage shows it at its smallest, with the default pattern,
// fitted into a square icon on white.
ornell::Bitmap32 Icon(const ornell::Bitmap32& corner, const ornell::Bitmap32& edge) {
    ornell::PatternCollage collage;
    // The pieces are passed by address; both belong to the caller and outlive the local collage.
    collage.SetFrame(&corner, &edge);
    collage.SetCanvasWidth(1);
    collage.SetCanvasHeight(1);
    const ornell::Bitmap32& page = collage.Collage();
    constexpr int kIconSide = 80;
    ornell::Bitmap32 icon(kIconSide, kIconSide, 0xFFFFFFFF);
    // Fits the page into the square, keeping its proportions, and centres it. A 300 x 200 page
    // becomes 80 x 53, placed 13 pixels down.
    const int side = std::max(page.Width(), page.Height());
    const int w = page.Width() * kIconSide / side, h = page.Height() * kIconSide / side;
    const ornell::Rect place{(kIconSide - w) / 2, (kIconSide - h) / 2, (kIconSide - w) / 2 + w,
                             (kIconSide - h) / 2 + h};
    ornell::StretchBilinear(icon, place, page, page.BoundsRect());
    return icon;
}

} // namespace

void MakeFrames(const std::string& description, const std::string& frameFolder,
                const std::string& iconFolder) {
    for (const Line& line : ReadDescription(description)) {
        const auto& w = line.words;
        try {
            // A line is exactly: frame N CORNER EDGE STYLE COLOUR COLOUR2.
            if (w[0] != "frame" || w.size() != 7)
                throw std::runtime_error("frame N CORNER EDGE STYLE COLOUR COLOUR2");
            const FrameSpec f{ToInt(w[1]), ToInt(w[2]),   ToInt(w[3]),
                              w[4],        FromHex(w[5]), FromHex(w[6])};
            // An unknown style throws from Shade during the first render.
            const ornell::Bitmap32 corner = CornerPiece(f), edge = EdgePiece(f);
            const std::string name = frameFolder + "/Frame" + std::to_string(f.number);
            // Frame 7 gives "Frame7 TopLeft.png" and "Frame7 Top.png".
            ornell::SavePNG(name + " TopLeft.png", corner);
            ornell::SavePNG(name + " Top.png", edge);
            char icon[16];
            // Zero-pads to three digits, so frame 7's icon is 007.jpg; 16 bytes hold any int plus
            // the suffix and terminator.
            std::snprintf(icon, sizeof icon, "%03d.jpg", f.number);
            ornell::SaveJPEG(iconFolder + "/" + icon, Icon(corner, edge));
        } catch (const std::exception& e) {
            // Errors are rethrown with the description path and line number.
            throw std::runtime_error(description + ":" + std::to_string(line.number) + ": " +
                                     e.what());
        }
    }
}

} // namespace art
