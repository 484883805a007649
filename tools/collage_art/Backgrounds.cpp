// The free collage's background pictures: large soft scenes and surfaces, each with a fine
// grain so that it looks like a photograph rather than a flat fill.
#include "Art.h"
#include "Generators.h"

#include "raster/ImageIO.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// One description line: the picture's size in pixels, the kind that selects a shader in
// BackgroundShader, and up to two colours; colour2 is kWhite when the line gives only one.
struct BackgroundSpec {
    std::string name;
    int width = 0;
    int height = 0;
    std::string kind;
    Rgb colour, colour2;
};

// Repeatable pseudo-random numbers in [0, 1).
class Random {
public:
    // A zero seed is replaced by 1, because an xorshift state of zero stays zero and would yield
    // only zeros.
    explicit Random(std::uint32_t seed)
        : m_state(seed ? seed : 1) {}
    // Xorshift with shifts 13, 17 and 5. The low 24 bits divided by 2^24 give a value from 0 up to
    // but not including 1, so callers can multiply by a count and truncate to get an index below
    // that count.
    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state & 0xFFFFFF) / 16777216.0;
    }

private:
    std::uint32_t m_state;
};

// A fixed value in [-1, 1] per pixel.
double Grain(double x, double y) {
    // Coordinates are truncated to integers, so every point inside one pixel gets the same value,
    // and the grain is the same on every render.
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits span 0 to 65535, which this maps onto -1 to 1.
    return (h & 0xFFFF) / 32767.5 - 1;
}

// A disc centred at x, y with radius r; strength is the largest share of its colour that is mixed
// in.
struct Light {
    double x, y, r;
    Rgb colour;
    double strength;
};

// Soft discs of light, as out-of-focus highlights.
std::vector<Light> ScatterLights(int count, const BackgroundSpec& b, double smallest,
                                 double largest, std::uint32_t seed) {
    // The colours a light may take; the index below is Next() * 5 truncated, which is always 0 to
    // 4.
    const Rgb warm[] = {FromHex("FFD27F"), FromHex("FFB3C7"), FromHex("9FD8FF"), FromHex("FFF1C1"),
                        FromHex("C9A7FF")};
    Random random(seed);
    std::vector<Light> lights;
    for (int i = 0; i < count; ++i) {
        // Next is called in a fixed order for each light, so the same seed always gives the same
        // lights.
        const double x = random.Next() * b.width, y = random.Next() * b.height;
        const double r = smallest + (largest - smallest) * random.Next();
        const Rgb colour = warm[static_cast<int>(random.Next() * 5)];
        // Strength falls in [0.25, 0.7).
        lights.push_back({x, y, r, colour, 0.25 + 0.45 * random.Next()});
    }
    return lights;
}

Rgb AddLights(Rgb base, const std::vector<Light>& lights, double x, double y) {
    for (const Light& l : lights) {
        // A cheap square test comes before the square root, since most pixels lie outside most
        // lights.
        if (std::abs(x - l.x) >= l.r || std::abs(y - l.y) >= l.r) continue;
        const double d = std::hypot(x - l.x, y - l.y) / l.r;
        if (d >= 1) continue;
        // A flat disc with a brighter rim and a soft edge.
        const double disc = (1 - SmoothStep(0.85, 1.0, d)) * (0.8 + 0.2 * SmoothStep(0.6, 0.95, d));
        // Lights are mixed in list order, so later ones lie over earlier ones where they overlap.
        base = Mix(base, l.colour, disc * l.strength);
    }
    return base;
}

// Returns a per-pixel function for the spec's kind. Every lambda captures by value, so it keeps
// its own copies of sizes, colours and light lists and does not refer to b after return. Work that
// does not depend on the pixel, such as scattering lights, is done once here.
Shader BackgroundShader(const BackgroundSpec& b) {
    const double w = b.width, h = b.height;
    const Rgb a = b.colour, c = b.colour2;
    if (b.kind == "gradient") {
        return [=](double x, double y) {
            // Mostly top to bottom with a little left to right: the centre gives 0.8 * 0.5 + 0.2 *
            // 0.5 = 0.5, and the bottom-right corner gives 1.
            const double t = Clamp01(0.8 * y / h + 0.2 * x / w);
            return Sample{Mix(a, c, SmoothStep(0, 1, t)), 1};
        };
    }
    if (b.kind == "glow") {
        return [=](double x, double y) {
            // Distance from a point in the middle, 40% of the way down, with each axis scaled by
            // its side. A bottom corner gives hypot(0.5, 0.6) / 0.75 ≈ 1.04, so d reaches past 1
            // there.
            const double d = std::hypot((x - 0.5 * w) / w, (y - 0.4 * h) / h) / 0.75;
            return Sample{Mix(a, c, SmoothStep(0, 1, d)), 1};
        };
    }
    if (b.kind == "bokeh") {
        // Fixed seed 7, so every render of a bokeh background has the same 70 lights, 25 to 110
        // pixels in radius.
        const std::vector<Light> lights = ScatterLights(70, b, 25, 110, 7);
        return [=](double x, double y) {
            const Rgb base = Mix(a, c, y / h);
            return Sample{AddLights(base, lights, x, y), 1};
        };
    }
    if (b.kind == "paper") {
        const TileFractal mottle(5, 101);
        const TileNoise fibres(160, 103);
        return [=](double x, double y) {
            const double m = mottle.At(x, y, w);
            // Fibres are sampled on sheared coordinates so that they run diagonally rather than
            // along the axes.
            const double f = fibres.At(x * 0.3 + y, y - x * 0.3, w);
            // Only the brightness of colour changes, by mottle and fibres.
            return Sample{Scale(a, 0.9 + 0.1 * m + 0.04 * f), 1};
        };
    }
    if (b.kind == "sky") {
        const TileFractal clouds(6, 107);
        return [=](double x, double y) {
            // The power 1.5 keeps the upper sky closer to colour for longer.
            const Rgb sky = Mix(a, c, std::pow(y / h, 1.5));
            // Clouds thin out towards the horizon and are flattened like distant ones.
            const double n = clouds.At(x, y * 2.2, w);
            // Cover ramps in as n passes from 0.5 to 0.75 and is scaled by a factor that falls
            // from 1 at the top to 0.4 at the bottom.
            const double cover = SmoothStep(0.5, 0.75, n) * (1 - 0.6 * y / h);
            return Sample{Mix(sky, kWhite, cover), 1};
        };
    }
    if (b.kind == "wood") {
        const TileFractal grain(4, 109);
        return [=](double x, double y) {
            // Planks are 128 pixels tall; each row's grain is sampled 347 pixels further along, so
            // neighbouring planks do not match.
            constexpr double plank = 128;
            const int row = static_cast<int>(y / plank);
            const double shift = row * 347.0;
            const double g = grain.At(x * 0.25 + shift, y * 2, w);
            // The rings have an 18-pixel period down the plank, bent by three times the grain.
            const double rings = 0.5 + 0.5 * std::sin(2 * kPi * (y / 18 + 3 * g));
            // Near 0 within 3 pixels of either plank edge, so the seam darkens the wood down to
            // 0.55 of its colour.
            const double seam =
                SmoothStep(0, 3, Wrap(y, plank)) * SmoothStep(0, 3, plank - Wrap(y, plank));
            // row % 3 adds 0, 0.1 or 0.2, so rows differ in shade; the mix factor stays between
            // 0.25 and 0.95.
            const Rgb wood = Mix(a, c, 0.25 + 0.5 * std::pow(rings, 2) + 0.1 * (row % 3));
            return Sample{Scale(wood, 0.55 + 0.45 * seam), 1};
        };
    }
    if (b.kind == "waves") {
        return [=](double x, double y) {
            double t = 0;
            // Four crests sit at 0.35, 0.55, 0.75 and 0.95 of the height. Each wobbles by 6% of
            // the height and adds a quarter across an 80-pixel band, so t runs from 0 above all
            // crests to 1 below them.
            for (int i = 1; i <= 4; ++i) {
                const double crest =
                    h * (0.15 + 0.2 * i) +
                    0.06 * h * std::sin(2 * kPi * (x / w * (1 + 0.5 * i) + 0.3 * i));
                t += 0.25 * SmoothStep(crest - 40, crest + 40, y);
            }
            return Sample{Mix(a, c, t), 1};
        };
    }
    if (b.kind == "sunset") {
        return [=](double x, double y) {
            Rgb sky = Mix(a, c, SmoothStep(0, 0.7, y / h));
            // The sun is a disc about 60 to 70 pixels in radius, at 62% across and 62% down, with
            // a half-strength glow that fades out by 320 pixels.
            const double sun = std::hypot(x - 0.62 * w, y - 0.62 * h);
            sky = Mix(sky, FromHex("FFF3C4"), 1 - SmoothStep(60, 70, sun));
            sky = Mix(sky, FromHex("FFD9A0"), 0.5 * (1 - SmoothStep(70, 320, sun)));
            // Two ranges of hills, the nearer one darker.
            const double far = 0.72 * h + 0.05 * h * std::sin(x / w * 5.1 + 1.3);
            const double near = 0.82 * h + 0.06 * h * std::sin(x / w * 3.7 + 0.2);
            // The near range is tested first, so it covers the far one where both apply.
            if (y > near) return Sample{Scale(a, 0.45), 1};
            if (y > far) return Sample{Mix(Scale(a, 0.8), c, 0.25), 1};
            return Sample{sky, 1};
        };
    }
    if (b.kind == "stars") {
        // Stars are all kWhite and 0.8 to 2.4 pixels in radius; seed 113 keeps them fixed.
        Random random(113);
        std::vector<Light> stars;
        for (int i = 0; i < 600; ++i)
            stars.push_back({random.Next() * w, random.Next() * h, 0.8 + 1.6 * random.Next(),
                             kWhite, 0.4 + 0.6 * random.Next()});
        const TileFractal haze(5, 127);
        return [=](double x, double y) {
            Rgb sky = Mix(a, c, y / h);
            sky = Mix(sky, FromHex("7A5EA8"), 0.35 * SmoothStep(0.55, 0.8, haze.At(x, y, w)));
            for (const Light& s : stars) {
                // Each star reaches to twice its radius.
                if (std::abs(x - s.x) >= s.r * 2 || std::abs(y - s.y) >= s.r * 2) continue;
                const double d = std::hypot(x - s.x, y - s.y);
                if (d < s.r * 2)
                    sky = Mix(sky, kWhite, s.strength * (1 - SmoothStep(0, s.r * 2, d)));
            }
            return Sample{sky, 1};
        };
    }
    if (b.kind == "aurora") {
        const TileFractal flow(4, 131);
        return [=](double x, double y) {
            // Curtains with a sharp lower edge that fade upwards, folded along the sky.
            const double edge =
                0.45 * h + 0.12 * h * std::sin(x / w * 5 + 3 * flow.At(x * 0.5, 0, w));
            // d is negative above the edge and positive below it.
            const double d = (y - edge) / h;
            // Above the edge the curtain fades slowly (d = -0.1 gives exp(-0.5) ≈ 0.61); below it
            // the curtain ends almost at once (d = 0.1 gives exp(-6.7) ≈ 0.001).
            const double curtain = std::exp(-d * d / (d < 0 ? 0.02 : 0.0015));
            const double rays = 0.55 + 0.45 * flow.At(x * 4, y * 0.15, w);
            // Fully the fixed dark colour at y = 0, and plain colour at the bottom.
            const Rgb night = Mix(a, FromHex("1E1440"), 1 - y / h);
            return Sample{Mix(night, c, 0.9 * curtain * rays), 1};
        };
    }
    if (b.kind == "confetti") {
        // 160 dots of radius 8 to 40 on a flat colour, from seed 137.
        const std::vector<Light> dots = ScatterLights(160, b, 8, 40, 137);
        return [=](double x, double y) { return Sample{AddLights(a, dots, x, y), 1}; };
    }
    if (b.kind == "stripes") {
        return [=](double x, double y) {
            // Diagonal stripes with a 120-pixel period along x + 0.6y; the smooth step between
            // 0.35 and 0.65 softens their edges.
            const double s = 0.5 + 0.5 * std::sin(2 * kPi * (x + 0.6 * y) / 120);
            return Sample{Mix(a, c, SmoothStep(0.35, 0.65, s)), 1};
        };
    }
    // MakeBackgrounds adds the file name and line number to this message.
    throw std::runtime_error("unknown background kind " + b.kind);
}

// Adds the same grain offset to all three channels, which shifts brightness without tinting;
// amount is the largest offset.
Shader WithGrain(Shader shader, double amount) {
    return [shader = std::move(shader), amount](double x, double y) {
        Sample s = shader(x, y);
        const double g = amount * Grain(x, y);
        s.colour = {s.colour.r + g, s.colour.g + g, s.colour.b + g};
        return s;
    };
}

} // namespace

void MakeBackgrounds(const std::string& description, const std::string& folder) {
    for (const Line& line : ReadDescription(description)) {
        const auto& w = line.words;
        try {
            // A line reads: background NAME WIDTH HEIGHT KIND COLOUR, with an optional COLOUR2.
            if (w[0] != "background" || w.size() < 6 || w.size() > 7)
                throw std::runtime_error("background NAME WIDTH HEIGHT KIND COLOUR [COLOUR2]");
            const BackgroundSpec b{w[1], ToInt(w[2]),   ToInt(w[3]),
                                   w[4], FromHex(w[5]), w.size() == 7 ? FromHex(w[6]) : kWhite};
            // Sides are checked before rendering; an unknown kind throws from BackgroundShader.
            if (b.width <= 0 || b.height <= 0) throw std::runtime_error("a side is not positive");
            // Writes NAME.jpg into folder, with the shader wrapped in grain of strength 4.
            ornell::SaveJPEG(folder + "/" + b.name + ".jpg",
                             Render(b.width, b.height, WithGrain(BackgroundShader(b), 4), 1));
        } catch (const std::exception& e) {
            // Any error, whether from parsing, shading or saving, is rethrown with the description
            // path and line number in front.
            throw std::runtime_error(description + ":" + std::to_string(line.number) + ": " +
                                     e.what());
        }
    }
}

} // namespace art
