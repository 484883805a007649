#include "raster/Gradient.h"

#include "raster/Rounding.h"
#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

// The 50 % mix of a and b, every channel alpha included: b + ((a - b) * 128 + 127) / 256,
// the division truncating toward zero, so black and white mix to 128.
TColor32 HalfMix(TColor32 a, TColor32 b) {
    TColor32 result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int ac = static_cast<int>((a >> shift) & 0xFF);
        const int bc = static_cast<int>((b >> shift) & 0xFF);
        result |= static_cast<TColor32>(bc + ((ac - bc) * 128 + 127) / 256) << shift;
    }
    return result;
}

// Writes a table from left to right. `pos` is where the next fill starts; a ramp leaves it on
// the last entry it wrote, so the next ramp starts there and overwrites it.
class TableWriter {
public:
    explicit TableWriter(std::vector<TColor32>& table, TColor32 current)
        : FTable(table)
        , FCurrent(current) {}

    int Pos() const { return FPos; }
    TColor32 Current() const { return FCurrent; }

    // Entries pos .. end - 1 := c; pos moves to end unless it is already past it.
    void FillTo(int end, TColor32 c) {
        for (int p = FPos; p < std::min(end, Size()); ++p) FTable[p] = c;
        FPos = std::max(FPos, end);
        FCurrent = c;
    }

    // From a to b over n steps: entry pos := a, then n - 1 entries whose red, green and blue
    // accumulate (b - a) / n in single precision, opaque; b itself is never reached.
    void Ramp(TColor32 a, TColor32 b, int n) {
        if (n <= 0) return;
        Put(FPos, a);
        float acc[3] = {static_cast<float>(RedComponent(a)), static_cast<float>(GreenComponent(a)),
                        static_cast<float>(BlueComponent(a))};
        const float step[3] = {
            static_cast<float>(RedComponent(b) - RedComponent(a)) / static_cast<float>(n),
            static_cast<float>(GreenComponent(b) - GreenComponent(a)) / static_cast<float>(n),
            static_cast<float>(BlueComponent(b) - BlueComponent(a)) / static_cast<float>(n)};
        for (int j = 1; j < n; ++j) {
            int c[3];
            for (int k = 0; k < 3; ++k) {
                acc[k] += step[k];
                c[k] = std::clamp(static_cast<int>(std::nearbyint(acc[k])), 0, 255);
            }
            Put(FPos + j, Color32(c[0], c[1], c[2]));
        }
        FPos += n - 1;
    }

private:
    int Size() const { return static_cast<int>(FTable.size()); }
    void Put(int p, TColor32 c) {
        if (p < Size()) FTable[p] = c;
        FCurrent = c;
    }

    std::vector<TColor32>& FTable;
    TColor32 FCurrent;
    int FPos = 0;
};

TColor32 Resolve(const TgmGradientStopItem& stop, TColor32 foreground, TColor32 background) {
    switch (stop.Kind) {
    case TgmStopValueKind::Foreground:
        return foreground;
    case TgmStopValueKind::Background:
        return background;
    case TgmStopValueKind::Colour:
        break;
    }
    return stop.Value;
}

} // namespace

void TgmGradientStopCollection::Insert(TgmGradientStopItem item) {
    item.Location = std::clamp(item.Location, 0.0, 1.0);
    const auto at = std::upper_bound(
        FItems.begin(), FItems.end(), item.Location,
        [](double location, const TgmGradientStopItem& s) { return location < s.Location; });
    FItems.insert(at, item);
}

void TgmGradientStopCollection::Add(TColor32 colour, double location) {
    Insert({location, 0.5, colour, TgmStopValueKind::Colour});
}

void TgmGradientStopCollection::AddMarker(TgmStopValueKind kind, double location) {
    Insert({location, 0.5, 0xFFFFFFFF, kind});
}

void TgmGradientStopCollection::SetMidpoint(int index, double midpoint) {
    if (index >= 0 && index < Count()) FItems[index].Midpoint = midpoint;
}

std::vector<TColor32> StopListTable(const TgmGradientStopCollection& stops, int length,
                                    TColor32 foreground, TColor32 background) {
    std::vector<TColor32> table(static_cast<std::size_t>(std::max(length, 0)), 0);
    const int count = stops.Count();
    if (table.empty() || count == 0) return table;
    auto colour = [&](int i) { return Resolve(stops[i], foreground, background); };
    if (count == 1) {
        std::fill(table.begin(), table.end(), colour(0));
        return table;
    }
    const double n = length;
    // Before the first stop that is not skipped, the table shows the first stop's colour.
    TableWriter writer(table, colour(0));
    for (int i = 0; i < count; ++i) {
        const double location = stops[i].Location;
        const bool last = i == count - 1;
        const double next = last ? 1.0 : stops[i + 1].Location;
        if (next == location) continue;
        if (i == 0 && location > 0) writer.FillTo(RoundToInt(n * location), colour(0));
        if (!last) {
            writer.FillTo(std::min(RoundToInt(n * location), length), writer.Current());
            const TColor32 mid = HalfMix(colour(i), colour(i + 1));
            writer.Ramp(colour(i), mid, RoundToInt((next - location) * n * stops[i].Midpoint));
            writer.Ramp(mid, colour(i + 1), RoundToInt(n * next) - writer.Pos());
        } else if (location < 1) {
            writer.FillTo(length, colour(i));
        }
    }
    return table;
}

TgmGradientItem::TgmGradientItem() {
    FRGBGradient.AddMarker(TgmStopValueKind::Foreground, 0);
    FRGBGradient.AddMarker(TgmStopValueKind::Background, 1);
    FAlphaGradient.Add(Gray32(255), 0);
    FAlphaGradient.Add(Gray32(255), 1);
}

void TgmGradientItem::Clear() {
    FRGBGradient.Clear();
    FAlphaGradient.Clear();
}

void TgmGradientItem::SetTableLength(int length) {
    if (length > 0) FTableLength = length;
}

void TgmGradientItem::ComputeTable() {
    const auto colours =
        StopListTable(FRGBGradient, FTableLength, ForegroundColour, BackgroundColour);
    const auto opacities =
        StopListTable(FAlphaGradient, FTableLength, ForegroundColour, BackgroundColour);
    FTable.resize(colours.size());
    for (std::size_t j = 0; j < colours.size(); ++j)
        FTable[j] = SetAlpha(colours[j], BlueComponent(opacities[j]));
}

TColor32 TgmGradientItem::StopColour(const TgmGradientStopItem& stop) const {
    return Resolve(stop, ForegroundColour, BackgroundColour);
}

TColor32 TgmGradientItem::FirstColour() const {
    if (!FTable.empty()) return FTable.front();
    return FRGBGradient.Count() > 0 ? StopColour(FRGBGradient[0]) : 0;
}

TColor32 TgmGradientItem::LastColour() const {
    if (!FTable.empty()) return FTable.back();
    return FRGBGradient.Count() > 0 ? StopColour(FRGBGradient[FRGBGradient.Count() - 1]) : 0;
}

} // namespace ornell
