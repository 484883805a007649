#include "raster/ChannelMixer.h"
#include "raster/Rounding.h"

#include <cmath>

namespace ornell {

void TgmChannelMixer::SetOutputChannel(int channel) {
    if (channel >= 0 && channel <= 2) FOutput = channel;
}

void TgmChannelMixer::SetMonochrome(bool monochrome) {
    if (monochrome && !FMonochrome) {
        FMonochromeMix = FOutputs[FOutput];
        FOutputs.fill(FMonochromeMix);
    }
    FMonochrome = monochrome;
}

void TgmChannelMixer::Set(float TMix::*field, float value) {
    if (!FMonochrome) {
        FOutputs[FOutput].*field = value;
        return;
    }
    FMonochromeMix.*field = value;
    for (TMix& mix : FOutputs) mix.*field = value;
}

TColor32 TgmChannelMixer::Mix(TColor32 pixel) const {
    const float r = static_cast<float>(RedComponent(pixel));
    const float g = static_cast<float>(GreenComponent(pixel));
    const float b = static_cast<float>(BlueComponent(pixel));
    auto channel = [&](const TMix& m) {
        float v = r * m.red;
        v = v + g * m.green;
        v = v + b * m.blue;
        v = v + m.constant * 255.0f;
        const float rounded = RoundEven(v);
        return rounded >= 255.0f ? 255 : rounded >= 0.0f ? static_cast<int>(rounded) : 0;
    };
    return Color32(channel(FOutputs[0]), channel(FOutputs[1]), channel(FOutputs[2]),
                   AlphaComponent(pixel));
}

} // namespace ornell
