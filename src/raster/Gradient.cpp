#include "raster/Gradient.h"

#include "raster/Rounding.h"
#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

// The 50 % mix of a and b, every channel alpha included: b + ((a - b) * 128 + 127) / 256,
// the division truncating toward zero, so black and white mix to 128.
Color32 HalfMix(Color32 a, Color32 b) {
    Color32 result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int ac = static_cast<int>((a >> shift) & 0xFF);
        const int bc = static_cast<int>((b >> shift) & 0xFF);
        result |= static_cast<Color32>(bc + ((ac - bc) * 128 + 127) / 256) << shift;
    }
    return result;
}

// Writes a table from left to right. `pos` is where the next fill starts; a ramp leaves it on
// the last entry it wrote, so the next ramp starts there and overwrites it.
class TableWriter {
public:
    explicit TableWriter(std::vector<Color32>& table, Color32 current)
        : m_table(table)
        , m_current(current) {}

    int Pos() const { return m_pos; }
    Color32 Current() const { return m_current; }

    // Entries pos .. end - 1 := c; pos moves to end unless it is already past it.
    void FillTo(int end, Color32 c) {
        for (int p = m_pos; p < std::min(end, Size()); ++p) m_table[p] = c;
        m_pos = std::max(m_pos, end);
        m_current = c;
    }

    // From a to b over n steps: entry pos := a, then n - 1 entries whose red, green and blue
    // accumulate (b - a) / n in single precision, opaque; b itself is never reached.
    void Ramp(Color32 a, Color32 b, int n) {
        if (n <= 0) return;
        Put(m_pos, a);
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
            Put(m_pos + j, Rgba(c[0], c[1], c[2]));
        }
        m_pos += n - 1;
    }

private:
    int Size() const { return static_cast<int>(m_table.size()); }
    void Put(int p, Color32 c) {
        if (p < Size()) m_table[p] = c;
        m_current = c;
    }

    std::vector<Color32>& m_table;
    Color32 m_current;
    int m_pos = 0;
};

Color32 Resolve(const GradientStopItem& stop, Color32 foreground, Color32 background) {
    switch (stop.kind) {
    case StopValueKind::Foreground:
        return foreground;
    case StopValueKind::Background:
        return background;
    case StopValueKind::Colour:
        break;
    }
    return stop.value;
}

} // namespace

void GradientStopCollection::Insert(GradientStopItem item) {
    item.location = std::clamp(item.location, 0.0, 1.0);
    const auto at = std::upper_bound(
        m_items.begin(), m_items.end(), item.location,
        [](double location, const GradientStopItem& s) { return location < s.location; });
    m_items.insert(at, item);
}

void GradientStopCollection::Add(Color32 colour, double location) {
    Insert({location, 0.5, colour, StopValueKind::Colour});
}

void GradientStopCollection::AddMarker(StopValueKind kind, double location) {
    Insert({location, 0.5, 0xFFFFFFFF, kind});
}

void GradientStopCollection::SetMidpoint(int index, double midpoint) {
    if (index >= 0 && index < Count()) m_items[index].midpoint = midpoint;
}

std::vector<Color32> StopListTable(const GradientStopCollection& stops, int length,
                                   Color32 foreground, Color32 background) {
    std::vector<Color32> table(static_cast<std::size_t>(std::max(length, 0)), 0);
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
        const double location = stops[i].location;
        const bool last = i == count - 1;
        const double next = last ? 1.0 : stops[i + 1].location;
        if (next == location) continue;
        if (i == 0 && location > 0) writer.FillTo(RoundToInt(n * location), colour(0));
        if (!last) {
            writer.FillTo(std::min(RoundToInt(n * location), length), writer.Current());
            const Color32 mid = HalfMix(colour(i), colour(i + 1));
            writer.Ramp(colour(i), mid, RoundToInt((next - location) * n * stops[i].midpoint));
            writer.Ramp(mid, colour(i + 1), RoundToInt(n * next) - writer.Pos());
        } else if (location < 1) {
            writer.FillTo(length, colour(i));
        }
    }
    return table;
}

GradientItem::GradientItem() {
    m_rgbGradient.AddMarker(StopValueKind::Foreground, 0);
    m_rgbGradient.AddMarker(StopValueKind::Background, 1);
    m_alphaGradient.Add(Gray32(255), 0);
    m_alphaGradient.Add(Gray32(255), 1);
}

void GradientItem::Clear() {
    m_rgbGradient.Clear();
    m_alphaGradient.Clear();
}

void GradientItem::SetTableLength(int length) {
    if (length > 0) m_tableLength = length;
}

void GradientItem::ComputeTable() {
    const auto colours =
        StopListTable(m_rgbGradient, m_tableLength, foregroundColour, backgroundColour);
    const auto opacities =
        StopListTable(m_alphaGradient, m_tableLength, foregroundColour, backgroundColour);
    m_table.resize(colours.size());
    for (std::size_t j = 0; j < colours.size(); ++j)
        m_table[j] = SetAlpha(colours[j], BlueComponent(opacities[j]));
}

Color32 GradientItem::StopColour(const GradientStopItem& stop) const {
    return Resolve(stop, foregroundColour, backgroundColour);
}

Color32 GradientItem::FirstColour() const {
    if (!m_table.empty()) return m_table.front();
    return m_rgbGradient.Count() > 0 ? StopColour(m_rgbGradient[0]) : 0;
}

Color32 GradientItem::LastColour() const {
    if (!m_table.empty()) return m_table.back();
    return m_rgbGradient.Count() > 0 ? StopColour(m_rgbGradient[m_rgbGradient.Count() - 1]) : 0;
}

} // namespace ornell
