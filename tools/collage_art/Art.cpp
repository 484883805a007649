/*
 * Gives the collage generator its colour arithmetic, seamless value noise, supersampled rendering
 * of a shader function and the reading of its description files. Render calls the shader n x n
 * times per pixel and averages by alpha. TileFractal sums TileNoise octaves, which rely on Wrap
 * and SmoothStep, and ReadDescription splits lines into words that callers convert with ToInt and
 * ToReal.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

Rgb FromHex(const std::string& hex) {
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error("not a colour RRGGBB: " + hex);
    // For example, 'FF8000' gives 255, 128, 0.
    const unsigned long v = std::stoul(hex, nullptr, 16);
    return {static_cast<double>((v >> 16) & 0xFF), static_cast<double>((v >> 8) & 0xFF),
            static_cast<double>(v & 0xFF)};
}

Rgb Mix(Rgb a, Rgb b, double t) {
    // t is not clamped, so values outside 0..1 extrapolate past a or b.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}

double Clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double x) {
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    // With t = 0.25, this gives 0.0625 * 2.5 = 0.15625.
    return t * t * (3 - 2 * t);
}

double Wrap(double x, double m) {
    const double r = std::fmod(x, m);
    // fmod keeps the sign of x, so Wrap(-1, 4) gets -1 from fmod and returns 3.
    return r < 0 ? r + m : r;
}

ornell::Bitmap32 Render(int w, int h, const Shader& shader, int n) {
    ornell::Bitmap32 picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    // Samples sit at the centres of sub-cells: with n = 2, at offsets 0.25 and
                    // 0.75.
                    const Sample s = shader(x + (i + 0.5) / n, y + (j + 0.5) / n);
                    const double alpha = Clamp01(s.alpha);
                    // Colours are summed weighted by alpha and later divided by the alpha total,
                    // so clear samples do not darken an edge. With two opaque red samples and two
                    // clear ones, the pixel is pure red, with alpha lround(127.5) = 128.
                    r += std::clamp(s.colour.r, 0.0, 255.0) * alpha;
                    g += std::clamp(s.colour.g, 0.0, 255.0) * alpha;
                    b += std::clamp(s.colour.b, 0.0, 255.0) * alpha;
                    a += alpha;
                }
            const auto channel = [&](double sum) {
                // A pixel with no coverage gets colour 0.
                return a > 0 ? static_cast<int>(std::lround(sum / a)) : 0;
            };
            picture.SetPixel(x, y,
                             ornell::Rgba(channel(r), channel(g), channel(b),
                                          static_cast<int>(std::lround(a / (n * n) * 255))));
        }
    return picture;
}

TileNoise::TileNoise(int cells, std::uint32_t seed)
    : m_cells(cells)
    , m_values(static_cast<std::size_t>(cells) * cells) {
    // Each value comes from xorshift steps starting from a state derived from the seed; the low 24
    // bits of the state are scaled into [0, 1].
    std::uint32_t state = seed * 2654435761u + 12345u;
    for (double& v : m_values) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        v = (state & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
    }
}

double TileNoise::At(double x, double y, double size) const {
    const double fx = Wrap(x, size) / size * m_cells, fy = Wrap(y, size) / size * m_cells;
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const double tx = SmoothStep(0, 1, fx - x0), ty = SmoothStep(0, 1, fy - y0);
    auto v = [&](int i, int j) {
        // The modulo sends index m_cells back to 0, so the last cell blends into the first and the
        // noise tiles.
        return m_values[static_cast<std::size_t>((j % m_cells) * m_cells + (i % m_cells))];
    };
    const double top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * tx;
    const double bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

TileFractal::TileFractal(int octaves, std::uint32_t seed) {
    for (int i = 0; i < octaves; ++i)
        m_octaves.emplace_back(4 << i, seed + static_cast<std::uint32_t>(i));
}

double TileFractal::At(double x, double y, double size) const {
    double sum = 0, weight = 1, total = 0;
    for (const TileNoise& octave : m_octaves) {
        sum += octave.At(x, y, size) * weight;
        total += weight;
        weight /= 2;
    }
    // Dividing by the total weight keeps the result in [0, 1]: three octaves weigh 1 + 0.5 + 0.25
    // = 1.75.
    return sum / total;
}

std::vector<Line> ReadDescription(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // A '#' anywhere on a line starts a comment. Blank lines are skipped but still counted, so
        // line numbers match the file.
        std::istringstream words(text.substr(0, text.find('#')));
        Line line{number, {}};
        for (std::string word; words >> word;) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

namespace {

// The number the whole word spells, or std::runtime_error.
template <class T, class Parse>
T ParseWord(const std::string& word, Parse parse, const char* what) {
    std::size_t used = 0;
    T value{};
    try {
        value = parse(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole word must be used: '12x' stops after 2 of its 3 characters and fails. A word with
    // no number, or one out of range, throws inside the parse; that exception is caught and the
    // word fails the same way.
    if (used == 0 || used != word.size()) throw std::runtime_error(std::string(what) + word);
    return value;
}

} // namespace

int ToInt(const std::string& word) {
    return ParseWord<int>(
        word, [](const std::string& w, std::size_t* used) { return std::stoi(w, used); },
        "not a whole number: ");
}

double ToReal(const std::string& word) {
    return ParseWord<double>(
        word, [](const std::string& w, std::size_t* used) { return std::stod(w, used); },
        "not a number: ");
}

} // namespace art
