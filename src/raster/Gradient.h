#pragma once

#include "raster/Color32.h"

#include <vector>

namespace ornell {

// What a stop's value stands for: its own colour, or the owner's foreground or background
// colour at the time the table is computed.
enum class TgmStopValueKind { Colour, Foreground, Background };

// One stop of a gradient. In an opacity list only the low byte of the value counts; the
// opacity is stored as the grey with that byte in red, green and blue (Gray32(opacity)).
struct TgmGradientStopItem {
    double location = 0;   // 0..1 along the gradient
    double midpoint = 0.5; // where, towards the next stop, the 50 % mix of the two lies
    TColor32 value = 0xFFFFFFFF;
    TgmStopValueKind kind = TgmStopValueKind::Colour;
};

// A stop list, kept sorted by location. Stops at equal locations stay in the order they
// were added.
class TgmGradientStopCollection {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    const TgmGradientStopItem& operator[](int index) const { return m_items[index]; }

    void Clear() { m_items.clear(); }
    void Add(TColor32 colour, double location);
    void AddMarker(TgmStopValueKind kind, double location);
    // The midpoint of the index-th stop in location order; an index out of range is ignored.
    void SetMidpoint(int index, double midpoint);

private:
    void Insert(TgmGradientStopItem item);
    std::vector<TgmGradientStopItem> m_items;
};

// The colour table of one stop list: `length` entries from location 0 to 1, the markers
// resolved to the given colours.
std::vector<TColor32> StopListTable(const TgmGradientStopCollection& stops, int length,
                                    TColor32 foreground, TColor32 background);

// A gradient: a colour stop list, an opacity stop list, and the colour table computed from
// both (red, green, blue from the colour list, alpha from the opacity list).
class TgmGradientItem {
public:
    // Colour stops foreground (0) to background (1), opaque throughout.
    TgmGradientItem();

    TgmGradientStopCollection& RGBGradient() { return m_rgbGradient; }
    TgmGradientStopCollection& AlphaGradient() { return m_alphaGradient; }
    const TgmGradientStopCollection& RGBGradient() const { return m_rgbGradient; }
    const TgmGradientStopCollection& AlphaGradient() const { return m_alphaGradient; }

    // Empties both stop lists.
    void Clear();

    // A length above 0 is stored; other values are ignored.
    void SetTableLength(int length);
    int TableLength() const { return m_tableLength; }
    void ComputeTable();
    // The table as last computed (empty before the first ComputeTable).
    const std::vector<TColor32>& Table() const { return m_table; }
    // Table entry 0 and the last entry; the first and last colour stop before a table exists.
    TColor32 FirstColour() const;
    TColor32 LastColour() const;

    TColor32 foregroundColour = 0xFF000000;
    TColor32 backgroundColour = 0xFFFFFFFF;

private:
    TColor32 StopColour(const TgmGradientStopItem& stop) const;

    TgmGradientStopCollection m_rgbGradient;
    TgmGradientStopCollection m_alphaGradient;
    int m_tableLength = 256;
    std::vector<TColor32> m_table;
};

} // namespace ornell
