/*
 * Holds three output mixes and a shared monochrome mix, and applies the three mixes to each pixel
 * in single precision. Every setter goes through Set, which writes one field through a member
 * pointer. It writes either into the selected output or, in monochrome mode, into the shared mix
 * and all three outputs alike.
 */
#include "raster/ChannelMixer.h"
#include "raster/Rounding.h"

#include <array>
#include <cmath>

namespace ornell {

void ChannelMixer::SetOutputChannel(int channel) {
    if (channel >= 0 && channel <= 2) m_output = channel;
}

void ChannelMixer::SetMonochrome(bool monochrome) {
    // The copy happens only on the switch from off to on; switching off leaves all three outputs
    // holding the shared mix.
    if (monochrome && !m_monochrome) {
        m_monochromeMix = m_outputs[m_output];
        m_outputs.fill(m_monochromeMix);
    }
    m_monochrome = monochrome;
}

void ChannelMixer::Set(float MixWeights::*field, float value) {
    if (!m_monochrome) {
        m_outputs[m_output].*field = value;
        return;
    }
    m_monochromeMix.*field = value;
    for (MixWeights& mix : m_outputs) mix.*field = value;
}

namespace {

[[gnu::always_inline]] inline Color32 MixPixel(const std::array<ChannelMixer::MixWeights, 3>& mixes,
                                               Color32 pixel) {
    const float r = static_cast<float>(RedComponent(pixel));
    const float g = static_cast<float>(GreenComponent(pixel));
    const float b = static_cast<float>(BlueComponent(pixel));
    auto channel = [&](const ChannelMixer::MixWeights& m) {
        float v = r * m.red;
        v = v + g * m.green;
        v = v + b * m.blue;
        v = v + m.constant * 255.0f;
        const float rounded = RoundEven(v);
        // A NaN fails both comparisons and gives 0. Red 100 under the default red mix (1, 0, 0, 0)
        // stays 100.
        return rounded >= 255.0f ? 255 : rounded >= 0.0f ? static_cast<int>(rounded) : 0;
    };
    return Rgba(channel(mixes[0]), channel(mixes[1]), channel(mixes[2]), AlphaComponent(pixel));
}

} // namespace

Color32 ChannelMixer::Mix(Color32 pixel) const {
    return MixPixel(m_outputs, pixel);
}

void ChannelMixer::MixRow(Color32* row, int count) const {
    // A copy the row cannot overlap, so that the loop vectorises.
    const std::array<MixWeights, 3> mixes = m_outputs;
    for (int i = 0; i < count; ++i) row[i] = MixPixel(mixes, row[i]);
}

} // namespace ornell
