#pragma once

// Shared pieces of the collage artwork generator: colours, seamless noise, supersampled
// drawing and the description files.
#include "raster/Bitmap32.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline constexpr Rgb kWhite{255, 255, 255};

// "RRGGBB".
Rgb FromHex(const std::string& hex);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);
double Clamp01(double x);
// 0 below edge0, 1 above edge1, a smooth S between.
double SmoothStep(double edge0, double edge1, double x);
// x modulo m, in [0, m).
double Wrap(double x, double m);

// What one sample point of a picture shows.
struct Sample {
    Rgb colour;
    double alpha = 1;
};
using Shader = std::function<Sample(double x, double y)>;

// A w x h picture whose every pixel averages n x n samples of the shader inside the pixel
// (colours weighted by alpha), for smooth edges.
ornell::Bitmap32 Render(int w, int h, const Shader& shader, int n);

// Value noise that tiles a square of side `size`: a lattice of cells x cells random values,
// wrapping at the edges, smoothly interpolated. Values in [0, 1].
class TileNoise {
public:
    TileNoise(int cells, std::uint32_t seed);
    double At(double x, double y, double size) const;

private:
    int m_cells;
    std::vector<double> m_values;
};

// Octaves of tiling noise with 4, 8, 16 ... cells, each half as strong; values in [0, 1].
class TileFractal {
public:
    TileFractal(int octaves, std::uint32_t seed);
    double At(double x, double y, double size) const;

private:
    std::vector<TileNoise> m_octaves;
};

// A description file: each line's words, without comments and blank lines, with the line
// number.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};
std::vector<Line> ReadDescription(const std::string& path);

// Numbers of a description, or std::runtime_error naming the word.
int ToInt(const std::string& word);
double ToReal(const std::string& word);

} // namespace art
