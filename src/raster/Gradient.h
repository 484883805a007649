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
    double Location = 0;   // 0..1 along the gradient
    double Midpoint = 0.5; // where, towards the next stop, the 50 % mix of the two lies
    TColor32 Value = 0xFFFFFFFF;
    TgmStopValueKind Kind = TgmStopValueKind::Colour;
};

// A stop list, kept sorted by location. Stops at equal locations stay in the order they
// were added.
class TgmGradientStopCollection {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const TgmGradientStopItem& operator[](int index) const { return FItems[index]; }

    void Clear() { FItems.clear(); }
    void Add(TColor32 colour, double location);
    void AddMarker(TgmStopValueKind kind, double location);
    // The midpoint of the index-th stop in location order; an index out of range is ignored.
    void SetMidpoint(int index, double midpoint);

private:
    void Insert(TgmGradientStopItem item);
    std::vector<TgmGradientStopItem> FItems;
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

    TgmGradientStopCollection& RGBGradient() { return FRGBGradient; }
    TgmGradientStopCollection& AlphaGradient() { return FAlphaGradient; }
    const TgmGradientStopCollection& RGBGradient() const { return FRGBGradient; }
    const TgmGradientStopCollection& AlphaGradient() const { return FAlphaGradient; }

    // Empties both stop lists.
    void Clear();

    // A length above 0 is stored; other values are ignored.
    void SetTableLength(int length);
    int TableLength() const { return FTableLength; }
    void ComputeTable();
    // The table as last computed (empty before the first ComputeTable).
    const std::vector<TColor32>& Table() const { return FTable; }
    // Table entry 0 and the last entry; the first and last colour stop before a table exists.
    TColor32 FirstColour() const;
    TColor32 LastColour() const;

    TColor32 ForegroundColour = 0xFF000000;
    TColor32 BackgroundColour = 0xFFFFFFFF;

private:
    TColor32 StopColour(const TgmGradientStopItem& stop) const;

    TgmGradientStopCollection FRGBGradient;
    TgmGradientStopCollection FAlphaGradient;
    int FTableLength = 256;
    std::vector<TColor32> FTable;
};

} // namespace ornell
