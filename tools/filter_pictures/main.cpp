// make_filter_pictures OUTDIR
// Draws the built-in pictures of the filter catalogue: the gallery's sample scene, the two
// frame masks and the two textures. Everything is computed, so the same build gives the
// same bytes.
#include "raster/ImageIO.h"
#include "raster/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

using namespace ornell;

namespace {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Color32 ToColour(Rgb c, int alpha = 255) {
    auto channel = [](double v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return Rgba(channel(c.r), channel(c.g), channel(c.b), alpha);
}

// Renders width x height with `samples` x `samples` supersampling of a scene function
// that takes coordinates in 0..1.
Bitmap32 Render(int width, int height, int samples,
                const std::function<Rgb(double, double)>& scene) {
    Bitmap32 picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb sum{0, 0, 0};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const Rgb c = scene((x + (sx + 0.5) / samples) / width,
                                        (y + (sy + 0.5) / samples) / height);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            const double n = samples * samples;
            picture.SetPixel(x, y, ToColour({sum.r / n, sum.g / n, sum.b / n}));
        }
    return picture;
}

// The gallery's sample: a summer scene with sky, sun, distant hills, a meadow with a red
// flower and a face, so that every filter's effect on sky, greenery and skin shows.
Rgb SampleScene(double x, double y) {
    const double horizon = 0.46 + 0.05 * std::sin(x * 7.0);
    Rgb c = Mix({70, 130, 215}, {185, 215, 240}, Smooth(0.0, horizon, y)); // sky
    const double sun = std::hypot(x - 0.18, y - 0.16);
    c = Mix(c, {255, 244, 190}, 1 - Smooth(0.06, 0.2, sun));
    const double cloud = std::hypot((x - 0.62) * 1.0, (y - 0.2) * 2.6);
    c = Mix(c, {245, 245, 250}, 1 - Smooth(0.08, 0.16, cloud));
    if (y > horizon - 0.08 + 0.06 * std::sin(x * 11.0 + 1.0))
        c = Mix({95, 120, 150}, {70, 105, 90}, Smooth(0.3, 0.6, y)); // far hills
    if (y > horizon) {
        const double t = Smooth(horizon, 1.0, y);
        c = Mix({120, 175, 60}, {45, 105, 30}, t); // meadow
        c.g += 18 * std::sin(x * 90.0 + y * 40.0); // grass texture
    }
    const double flower = std::hypot(x - 0.2, y - 0.8);
    c = Mix(c, {220, 40, 50}, 1 - Smooth(0.035, 0.06, flower));
    c = Mix(c, {250, 210, 60}, 1 - Smooth(0.01, 0.02, flower));
    // A face: skin oval with hair, eyes and mouth.
    const double face = std::hypot((x - 0.68) / 0.15, (y - 0.6) / 0.2);
    const double hair = std::hypot((x - 0.68) / 0.17, (y - 0.53) / 0.19);
    if (hair < 1 && y < 0.62) c = Mix(c, {90, 55, 35}, 1 - Smooth(0.9, 1.0, hair));
    if (face < 1) {
        c = Mix(c, {232, 184, 150}, 1 - Smooth(0.9, 1.0, face));
        c = Mix(c, {220, 130, 120}, 1 - Smooth(0.0, 0.03, std::hypot(x - 0.6, y - 0.67) - 0.02));
        c = Mix(c, {220, 130, 120}, 1 - Smooth(0.0, 0.03, std::hypot(x - 0.76, y - 0.67) - 0.02));
        for (double ex : {0.63, 0.73})
            c = Mix(c, {40, 30, 30}, 1 - Smooth(0.012, 0.02, std::hypot(x - ex, y - 0.57)));
        const double mouth = std::hypot((x - 0.68) / 0.05, (y - 0.7) / 0.018);
        c = Mix(c, {180, 60, 70}, 1 - Smooth(0.8, 1.0, mouth));
    }
    if (y > 0.8 && face >= 1) c = Mix(c, {60, 95, 30}, Smooth(0.8, 1.0, y) * 0.5);
    return c;
}

// A rainbow arc over black: screened onto a picture it adds the colours of the bands and
// leaves the rest alone.
Rgb RainbowScene(double x, double y) {
    const double radius = std::hypot(x - 0.5, y - 1.05);
    const double band = (radius - 0.5) / 0.3; // 0..1 across the bow, red outside
    const double strength = 1 - Smooth(0.0, 0.5, std::abs(band - 0.5) - 0.25);
    const double hue = std::clamp(1 - band, 0.0, 1.0) * 280.0 / 60.0; // red .. violet, sixths
    auto component = [&](double n) {
        const double k = std::fmod(n + hue, 6.0);
        return 1 - std::max(0.0, std::min({k, 4 - k, 1.0}));
    };
    const Rgb colour{component(5) * 255, component(3) * 255, component(1) * 255};
    const double fadeTop = Smooth(0.0, 0.35, y);
    return {colour.r * strength * 0.7 * fadeTop, colour.g * strength * 0.7 * fadeTop,
            colour.b * strength * 0.7 * fadeTop};
}

// Warm evening light: a low sun in the upper right, golden haze and dark warm shadows.
Rgb SunshineScene(double x, double y) {
    const double d = std::hypot(x - 0.78, y - 0.22);
    Rgb c = Mix({255, 226, 160}, {150, 80, 20}, Smooth(0.0, 0.7, d));
    c = Mix(c, {50, 22, 5}, Smooth(0.4, 1.2, d) * 0.8);
    c = Mix(c, {255, 250, 225}, 1 - Smooth(0.03, 0.09, d)); // the sun's disc
    for (const double ring : {0.32, 0.55}) { // lens flare rings toward the lower left
        const double fx = 0.78 - (0.78 - 0.35) * ring / 0.55,
                     fy = 0.22 + (0.7 - 0.22) * ring / 0.55;
        const double r = std::hypot(x - fx, y - fy);
        c = Mix(c, {255, 200, 120}, 0.25 * (1 - Smooth(0.03, 0.06, std::abs(r - 0.05))));
    }
    return c;
}

// A frame mask: `border(x, y)` gives the border's width at the edge point nearest (x, y);
// pixels closer to the edge than that take `colour`, with a one-pixel soft inner edge, and
// the inside stays fully transparent.
Bitmap32 FrameMask(int width, int height, Color32 colour,
                   const std::function<double(int, int)>& border) {
    Bitmap32 mask(width, height);
    const int peak = AlphaComponent(colour);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double d = std::min({x + 0.5, y + 0.5, width - x - 0.5, height - y - 0.5});
            const double cover = std::clamp(border(x, y) - d + 0.5, 0.0, 1.0);
            if (cover > 0)
                mask.SetPixel(x, y, SetAlpha(colour, static_cast<int>(std::lround(peak * cover))));
        }
    return mask;
}

void Write(const std::string& path, const Bytes& bytes) {
    WriteFileAtomically(path, bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_filter_pictures OUTDIR\n");
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/";
    try {
        Write(out + "Filter.bmp", EncodeBMP(Render(64, 60, 4, SampleScene), 24));
        Write(out + "Rainbow.jpg", EncodeJPEG(Render(600, 600, 1, RainbowScene)));
        Write(out + "Sunshine.jpg", EncodeJPEG(Render(600, 600, 1, SunshineScene)));

        // White, slightly ragged, nearly opaque: the edge wanders by a few pixels.
        Random random(2);
        std::vector<double> wobble(4096);
        for (double& w : wobble) w = random.Uniform();
        auto ragged = [&](int x, int y) {
            const int along = (x * 7 + y * 13) % 4096;
            return 20.0 + 2.5 * std::sin(x * 0.09) * std::cos(y * 0.07) +
                   2.0 * wobble[static_cast<std::size_t>(along)];
        };
        Write(out + "Mask2.png", EncodePNG(FrameMask(640, 644, 0xFCFFFFFF, ragged)));
        // Opaque black, wider at top and bottom, as a print border.
        auto plain = [](int x, int y) {
            const double top = std::min(y, 649 - y), side = std::min(x, 639 - x);
            return top < side ? 30.0 : 25.0;
        };
        Write(out + "Mask3.png", EncodePNG(FrameMask(640, 650, 0xFF000000, plain)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_filter_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
