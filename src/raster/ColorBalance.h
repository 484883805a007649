#pragma once

#include "raster/Bitmap32.h"
#include "raster/LookupTable.h"

#include <array>

namespace ornell {

// Colour balance: shifts the shadows, midtones and highlights of a picture along the
// cyan–red, magenta–green and yellow–blue axes, optionally keeping each pixel's lightness.
// Works from its own copy of the picture.
class ColorBalance {
public:
    enum ToneRange { Shadows = 0, Midtones = 1, Highlights = 2 };

    explicit ColorBalance(const Bitmap32& picture);

    // 0 shadows, 1 midtones, 2 highlights; other numbers are ignored.
    void SetRange(int range);
    int Range() const { return m_range; }

    // The values of the selected range; each setter rebuilds the tables.
    void SetCyanRed(int value) { SetValue(0, value); }
    void SetMagentaGreen(int value) { SetValue(1, value); }
    void SetYellowBlue(int value) { SetValue(2, value); }
    int CyanRed() const { return m_values[m_range][0]; }
    int MagentaGreen() const { return m_values[m_range][1]; }
    int YellowBlue() const { return m_values[m_range][2]; }

    void SetPreserveLuminosity(bool preserve) { m_preserveLuminosity = preserve; }
    bool PreserveLuminosity() const { return m_preserveLuminosity; }

    // The copy through the tables into `target`, sized like the copy. Each pixel keeps the
    // alpha the target holds; a target that had to be resized takes the copy's alpha. With
    // preserve luminosity the balanced hue and saturation (at least 1) are recombined with
    // the lightness (max + min) div 2 of the unbalanced pixel.
    void Apply(Bitmap32& target) const;

    // The red, green and blue tables of the current values.
    const RGBTable& Tables() const { return m_tables; }

private:
    void SetValue(int axis, int value);
    void BuildTables();

    Bitmap32 m_picture;
    int m_range = Midtones;
    std::array<std::array<int, 3>, 3> m_values{}; // [range][axis]
    bool m_preserveLuminosity = true;
    RGBTable m_tables{};
};

} // namespace ornell
