#pragma once

#include "raster/Color32.h"

#include <array>

namespace ornell {

// Each output channel a weighted sum of the input's red, green and blue plus a constant, in
// single precision: v := R × red; v += G × green; v += B × blue; v += constant × 255; the
// channel is v rounded and clamped. In monochrome mode all three outputs share one mix.
class ChannelMixer {
public:
    struct MixWeights {
        float red, green, blue, constant;
        friend bool operator==(const MixWeights&, const MixWeights&) = default;
    };

    // 0 red, 1 green, 2 blue; other numbers are ignored.
    void SetOutputChannel(int channel);
    int OutputChannel() const { return m_output; }

    // Turning monochrome on gives all three outputs the selected output's mix.
    void SetMonochrome(bool monochrome);
    bool Monochrome() const { return m_monochrome; }

    // Setters of the selected output's mix, or in monochrome mode of all three at once.
    void SetRed(float weight) { Set(&MixWeights::red, weight); }
    void SetGreen(float weight) { Set(&MixWeights::green, weight); }
    void SetBlue(float weight) { Set(&MixWeights::blue, weight); }
    void SetConstant(float constant) { Set(&MixWeights::constant, constant); }

    const MixWeights& Mix(int outputChannel) const { return m_outputs.at(outputChannel); }
    const MixWeights& MonochromeMix() const { return m_monochromeMix; }

    // Alpha is copied from the input.
    Color32 Mix(Color32 pixel) const;
    // Every pixel of a row replaced by its mix.
    void MixRow(Color32* row, int count) const;

private:
    void Set(float MixWeights::*field, float value);

    std::array<MixWeights, 3> m_outputs{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    MixWeights m_monochromeMix{1, 0, 0, 0};
    int m_output = 0;
    bool m_monochrome = false;
};

} // namespace ornell
