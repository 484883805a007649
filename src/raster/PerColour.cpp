#include "raster/PerColour.h"

#include "raster/Parallel.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace ornell {

namespace {

// One bit for each of the 2^24 red, green and blue colours, in 64-bit words.
constexpr std::size_t kWords = (std::size_t{1} << 24) / 64;
using ColourSet = std::vector<std::uint64_t>;

struct Band {
    ColourSet colours;
    bool oneAlpha = true;
};

// The colours of `picture` and its alpha when every pixel has the same; each thread marks
// its own band of rows.
std::optional<ColourSet> ColoursOfOneAlpha(const Bitmap32& picture, Color32& alpha) {
    const int height = picture.Height(), width = picture.Width();
    const int count = ParallelThreadCount();
    std::vector<Band> bands(static_cast<std::size_t>(count));
    alpha = picture.Bits()[0] & 0xFF000000u;
    ParallelFor(
        count,
        [&](int firstBand, int lastBand) {
            Band& band = bands[static_cast<std::size_t>(firstBand)];
            band.colours.assign(kWords, 0);
            std::uint32_t differs = 0;
            for (int y = height * firstBand / count; y < height * lastBand / count; ++y) {
                const Color32* row = picture.ScanLine(y);
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t rgb = row[x] & 0x00FFFFFFu;
                    band.colours[rgb >> 6] |= std::uint64_t{1} << (rgb & 63);
                    differs |= (row[x] & 0xFF000000u) ^ alpha;
                }
            }
            band.oneAlpha = differs == 0;
        },
        1);
    ColourSet& all = bands[0].colours;
    for (const Band& band : bands) {
        if (!band.oneAlpha) return std::nullopt;
        if (&band.colours != &all && !band.colours.empty())
            for (std::size_t i = 0; i < kWords; ++i) all[i] |= band.colours[i];
    }
    return std::move(all);
}

// A row's pixels replaced by their colours' results: a colour's place among the sorted
// colours is the count of the words before its word plus the bits below it in its word.
// Compiled twice, so that processors with a population-count instruction use it.
[[gnu::target_clones("popcnt", "default")]] void MapRow(Color32* row, int width,
                                                        const std::uint64_t* words,
                                                        const std::uint32_t* rank,
                                                        const Color32* results) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t rgb = row[x] & 0x00FFFFFFu;
        const std::uint64_t below = (std::uint64_t{1} << (rgb & 63)) - 1;
        row[x] = results[rank[rgb >> 6] +
                         static_cast<std::uint32_t>(std::popcount(words[rgb >> 6] & below))];
    }
}

} // namespace

void ApplyPerColour(Bitmap32& picture, const std::function<void(Bitmap32&)>& steps) {
    if (picture.Empty()) return;
    Color32 alpha;
    const std::optional<ColourSet> colours = ColoursOfOneAlpha(picture, alpha);
    if (!colours) {
        steps(picture);
        return;
    }
    // rank[i]: how many colours the words before word i hold.
    std::vector<std::uint32_t> rank(kWords);
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < kWords; ++i) {
        rank[i] = count;
        count += static_cast<std::uint32_t>(std::popcount((*colours)[i]));
    }
    if (std::size_t{count} * 2 > picture.PixelCount()) {
        steps(picture);
        return;
    }
    // The colours in rows wide enough for the steps to share out; the last row is padded
    // with the last colour. It keeps the picture's draw settings, which a step that blends
    // the picture onto itself reads.
    constexpr int kRowWidth = 1024;
    const int width = static_cast<int>(std::min<std::uint32_t>(count, kRowWidth));
    Bitmap32 palette(width, static_cast<int>((count + width - 1) / width));
    palette.drawMode = picture.drawMode;
    palette.masterAlpha = picture.masterAlpha;
    Color32* entry = palette.Bits();
    for (std::size_t i = 0; i < kWords; ++i)
        for (std::uint64_t bits = (*colours)[i]; bits != 0; bits &= bits - 1)
            *entry++ = alpha | static_cast<Color32>(i * 64 + std::countr_zero(bits));
    std::fill(entry, palette.Bits() + palette.PixelCount(), entry[-1]);
    const int rows = palette.Height();
    steps(palette);
    // Steps that change the size are not per-colour steps; run them on the picture itself
    // rather than look colours up in a palette of another shape.
    if (palette.Width() != width || palette.Height() != rows) {
        steps(picture);
        return;
    }

    ParallelRows(picture.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y)
            MapRow(picture.ScanLine(y), picture.Width(), colours->data(), rank.data(),
                   palette.Bits());
    });
}

} // namespace ornell
