#pragma once

#include "raster/Color32.h"

#include <vector>

namespace ornell {

// What a stop's value stands for: its own colour, or the owner's foreground or background
// colour at the time the table is computed.
enum class StopValueKind { Colour, Foreground, Background };

// One stop of a gradient. In an opacity list only the low byte of the value counts; the
// opacity is stored as the grey with that byte in red, green and blue (Gray32(opacity)).
struct GradientStopItem {
    double location = 0;   // 0..1 along the gradient
    double midpoint = 0.5; // where, towards the next stop, the 50 % mix of the two lies
    Color32 value = 0xFFFFFFFF;
    StopValueKind kind = StopValueKind::Colour;
};

// A stop list, kept sorted by location. Stops at equal locations stay in the order they
// were added.
class GradientStopCollection {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    const GradientStopItem& operator[](int index) const { return m_items[index]; }

    void Clear() { m_items.clear(); }
    void Add(Color32 colour, double location);
    void AddMarker(StopValueKind kind, double location);
    // The midpoint of the index-th stop in location order; an index out of range is ignored.
    void SetMidpoint(int index, double midpoint);

private:
    void Insert(GradientStopItem item);
    std::vector<GradientStopItem> m_items;
};

// The colour table of one stop list: `length` entries from location 0 to 1, the markers
// resolved to the given colours.
std::vector<Color32> StopListTable(const GradientStopCollection& stops, int length,
                                   Color32 foreground, Color32 background);

// A gradient: a colour stop list, an opacity stop list, and the colour table computed from
// both (red, green, blue from the colour list, alpha from the opacity list).
class GradientItem {
public:
    // Colour stops foreground (0) to background (1), opaque throughout.
    GradientItem();

    GradientStopCollection& RGBGradient() { return m_rgbGradient; }
    GradientStopCollection& AlphaGradient() { return m_alphaGradient; }
    const GradientStopCollection& RGBGradient() const { return m_rgbGradient; }
    const GradientStopCollection& AlphaGradient() const { return m_alphaGradient; }

    // Empties both stop lists.
    void Clear();

    // A length above 0 is stored; other values are ignored.
    void SetTableLength(int length);
    int TableLength() const { return m_tableLength; }
    void ComputeTable();
    // The table as last computed (empty before the first ComputeTable).
    const std::vector<Color32>& Table() const { return m_table; }
    // Table entry 0 and the last entry; the first and last colour stop before a table exists.
    Color32 FirstColour() const;
    Color32 LastColour() const;

    Color32 foregroundColour = 0xFF000000;
    Color32 backgroundColour = 0xFFFFFFFF;

private:
    Color32 StopColour(const GradientStopItem& stop) const;

    GradientStopCollection m_rgbGradient;
    GradientStopCollection m_alphaGradient;
    int m_tableLength = 256;
    std::vector<Color32> m_table;
};

} // namespace ornell
