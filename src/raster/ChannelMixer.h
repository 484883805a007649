#pragma once

#include "raster/Color32.h"

#include <array>

namespace ornell {

// Each output channel a weighted sum of the input's red, green and blue plus a constant, in
// single precision: v := R × red; v += G × green; v += B × blue; v += constant × 255; the
// channel is v rounded and clamped. In monochrome mode all three outputs share one mix.
class TgmChannelMixer {
public:
    struct TMix {
        float red, green, blue, constant;
        friend bool operator==(const TMix&, const TMix&) = default;
    };

    // 0 red, 1 green, 2 blue; other numbers are ignored.
    void SetOutputChannel(int channel);
    int OutputChannel() const { return m_output; }

    // Turning monochrome on gives all three outputs the selected output's mix.
    void SetMonochrome(bool monochrome);
    bool Monochrome() const { return m_monochrome; }

    // Setters of the selected output's mix, or in monochrome mode of all three at once.
    void SetRed(float weight) { Set(&TMix::red, weight); }
    void SetGreen(float weight) { Set(&TMix::green, weight); }
    void SetBlue(float weight) { Set(&TMix::blue, weight); }
    void SetConstant(float constant) { Set(&TMix::constant, constant); }

    const TMix& Mix(int outputChannel) const { return m_outputs.at(outputChannel); }
    const TMix& MonochromeMix() const { return m_monochromeMix; }

    // Alpha is copied from the input.
    TColor32 Mix(TColor32 pixel) const;
    // Every pixel of a row replaced by its mix.
    void MixRow(TColor32* row, int count) const;

private:
    void Set(float TMix::*field, float value);

    std::array<TMix, 3> m_outputs{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    TMix m_monochromeMix{1, 0, 0, 0};
    int m_output = 0;
    bool m_monochrome = false;
};

} // namespace ornell
