// The background textures: seamless square tiles.
#include "Art.h"
#include "Generators.h"

#include "raster/ImageIO.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// One parsed "texture" line. The tile is size × size pixels, and kind picks the shader. Only the
// wood, marble, dots, stripes, gingham and clouds kinds read colour2.
struct TextureSpec {
    std::string name;
    int size = 0;
    std::string kind;
    Rgb colour, colour2;
};

// Distance from (x, y) to (cx, cy) on a torus of side `size`, so that shapes wrap.
double WrappedDistance(double x, double y, double cx, double cy, double size) {
    // Each axis takes the shorter of the direct gap and the gap round the tile edge. For example,
    // with size 100, x 5 and cx 95, dx is 90, and min(90, 10) gives 10. This relies on each gap
    // being at most size.
    double dx = std::abs(x - cx), dy = std::abs(y - cy);
    dx = std::min(dx, size - dx);
    dy = std::min(dy, size - dy);
    return std::hypot(dx, dy);
}

// Matches kind against each name in turn. Noise objects and colours are captured by value, so the
// returned shader owns everything it reads. An unknown kind throws, and MakeTextures prefixes the
// file and line to that message.
Shader TextureShader(const TextureSpec& t) {
    const double size = t.size;
    const Rgb a = t.colour, b = t.colour2;
    if (t.kind == "paper") {
        const TileFractal noise(4, 11);
        return [=](double x, double y) {
            return Sample{Scale(a, 0.95 + 0.08 * noise.At(x, y, size)), 1};
        };
    }
    if (t.kind == "fibres") {
        const TileNoise streaks(64, 23);
        const TileFractal noise(3, 29);
        return [=](double x, double y) {
            // Long fibres: noise stretched along a slight diagonal.
            const double f = streaks.At(x * 0.125 + y, y - x * 0.125, size);
            return Sample{Scale(a, 0.86 + 0.14 * f + 0.06 * noise.At(x, y, size)), 1};
        };
    }
    if (t.kind == "weave") {
        const TileFractal noise(3, 37);
        return [=](double x, double y) {
            constexpr double p = 8;
            // Cells of 8 × 8 alternate like a chessboard. Where the cell sum is even, the shading
            // follows y; elsewhere it follows x.
            const bool over = (static_cast<int>(x / p) + static_cast<int>(y / p)) % 2 == 0;
            const double across = over ? Wrap(y, p) : Wrap(x, p);
            // The sine is 0 where across is 0 and 1 where across is half of p, so brightness rises
            // from 0.8 at the thread's edge to 0.98 mid-thread, before noise.
            const double thread = std::sin(across / p * kPi);
            return Sample{Scale(a, 0.8 + 0.18 * thread + 0.06 * noise.At(x, y, size)), 1};
        };
    }
    if (t.kind == "linen") {
        const TileNoise rows(50, 41), columns(50, 43);
        return [=](double x, double y) {
            const double h = rows.At(0, y, size), v = columns.At(x, 0, size);
            // Each sine makes exactly 50 periods over size, so its value at size equals its value
            // at 0 and the lines join across the tile edge. rows scales the horizontal lines and
            // columns the vertical ones.
            const double lines = 0.5 * std::sin(2 * kPi * y * 50 / size) * h +
                                 0.5 * std::sin(2 * kPi * x * 50 / size) * v;
            return Sample{Scale(a, 0.93 + 0.07 * lines), 1};
        };
    }
    if (t.kind == "twill") {
        const TileFractal noise(4, 53);
        return [=](double x, double y) {
            const double line = 0.5 + 0.5 * std::sin(2 * kPi * (x + y) / 10);
            const double speck = SmoothStep(0.62, 0.8, noise.At(x * 3, y * 3, size));
            return Sample{Mix(Scale(a, 0.85 + 0.25 * line), kWhite, 0.35 * speck), 1};
        };
    }
    if (t.kind == "wood") {
        const TileFractal noise(3, 61);
        return [=](double x, double y) {
            // 6 * y / size gives six bands over the tile height, bent by the noise. Cubing ring
            // below keeps the weight low except near each band's peak; for example, 0.5 becomes
            // 0.125.
            const double ring =
                0.5 + 0.5 * std::sin(2 * kPi * (6 * y / size + 0.8 * noise.At(x, y, size)));
            return Sample{Mix(a, b, std::pow(ring, 3)), 1};
        };
    }
    if (t.kind == "marble") {
        const TileFractal noise(5, 71);
        return [=](double x, double y) {
            // abs(sin) is near zero only in thin bands. The fourth root below lifts most values,
            // so 0.1 becomes about 0.56 and 0.01 about 0.32, and the weight drops sharply only in
            // those bands.
            const double v =
                std::abs(std::sin(2 * kPi * (2 * x / size + 2.5 * noise.At(x, y, size))));
            return Sample{Mix(b, a, std::pow(v, 0.25)), 1};
        };
    }
    if (t.kind == "dots") {
        return [=](double x, double y) {
            constexpr double step = 25;
            // Rows of dots, every other row shifted by half a step.
            const int row = static_cast<int>(y / step);
            const double shift = row % 2 ? step / 2 : 0;
            // With step 25, y 30 is row 1, shifted by 12.5. Then x 40 gives floor(27.5 / 25) = 1,
            // so the centre is (50, 37.5). Its distance from (40, 30) is 12.5, not under 6, so the
            // pixel takes colour a.
            const double cx = std::floor((x - shift) / step) * step + shift + step / 2;
            const double cy = row * step + step / 2;
            return Sample{WrappedDistance(x, y, cx, cy, size) < 6 ? b : a, 1};
        };
    }
    if (t.kind == "stripes") {
        return [=](double x, double y) { return Sample{Wrap(x + y, 40) < 20 ? a : b, 1}; };
    }
    if (t.kind == "gingham") {
        return [=](double x, double y) {
            const double bands = (Wrap(x, 40) < 20 ? 0.5 : 0) + (Wrap(y, 40) < 20 ? 0.5 : 0);
            return Sample{Mix(a, b, bands), 1};
        };
    }
    if (t.kind == "confetti") {
        struct Dot {
            double x, y, r;
            Rgb colour;
        };
        const Rgb palette[] = {FromHex("F48FB1"), FromHex("FFD54F"), FromHex("81C784"),
                               FromHex("64B5F6"), FromHex("BA68C8"), FromHex("FF8A65")};
        std::vector<Dot> dots;
        // The fixed xorshift seed makes the same 70 dots on every run. Each call keeps the low 16
        // bits, so next() lies in [0, 1) and next() * 6 always indexes the six-entry palette.
        std::uint32_t state = 2463534242u;
        auto next = [&state] {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            return (state & 0xFFFF) / 65536.0;
        };
        for (int i = 0; i < 70; ++i)
            dots.push_back({next() * size, next() * size, 2.5 + 2 * next(),
                            palette[static_cast<int>(next() * 6)]});
        // Dots are tested in creation order and the first one covering the pixel wins, so earlier
        // dots lie on top.
        return [=](double x, double y) {
            for (const Dot& d : dots)
                if (WrappedDistance(x, y, d.x, d.y, size) < d.r) return Sample{d.colour, 1};
            return Sample{a, 1};
        };
    }
    if (t.kind == "clouds") {
        const TileFractal noise(5, 83);
        return [=](double x, double y) {
            return Sample{Mix(a, b, SmoothStep(0.45, 0.7, noise.At(x, y, size))), 1};
        };
    }
    throw std::runtime_error("unknown texture kind " + t.kind);
}

} // namespace

// Each line must read "texture NAME SIZE KIND COLOUR [COLOUR2]", with the second colour defaulting
// to white, and is saved as NAME.jpg in folder. Any failure is rethrown as "description:line:
// message", so the run stops at the first bad line, after writing the files for the lines before
// it.
void MakeTextures(const std::string& description, const std::string& folder) {
    for (const Line& line : ReadDescription(description)) {
        const auto& w = line.words;
        try {
            if (w[0] != "texture" || w.size() < 5 || w.size() > 6)
                throw std::runtime_error("texture NAME SIZE KIND COLOUR [COLOUR2]");
            const TextureSpec t{w[1], ToInt(w[2]), w[3], FromHex(w[4]),
                                w.size() == 6 ? FromHex(w[5]) : kWhite};
            ornell::SaveJPEG(folder + "/" + t.name + ".jpg",
                             Render(t.size, t.size, TextureShader(t), 2));
        } catch (const std::exception& e) {
            throw std::runtime_error(description + ":" + std::to_string(line.number) + ": " +
                                     e.what());
        }
    }
}

void MakeColourPicker(int width, int height, const std::string& path) {
    const Rgb hues[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
                        {0, 0, 255}, {255, 0, 255}, {255, 0, 0}};
    const Shader spectrum = [&](double x, double y) {
        // h runs from 0 to 6 across the width, and min clamps i to 5 so that x = width still reads
        // entries 5 and 6. For example, a quarter of the width gives h 1.5, halfway between the
        // second and third entries. The first and last entries are equal.
        const double h = x / width * 6;
        const int i = std::min(static_cast<int>(h), 5);
        const Rgb hue = Mix(hues[i], hues[i + 1], h - i);
        const double half = height / 2.0;
        // The top half fades from white to the hue as y nears half; the bottom half goes from the
        // hue towards Rgb{}.
        return Sample{y < half ? Mix(kWhite, hue, y / half) : Mix(hue, Rgb{}, (y - half) / half),
                      1};
    };
    ornell::SavePNG(path, Render(width, height, spectrum, 1));
}

} // namespace art
