#include "raster/Levels.h"

#include <cmath>
#include <cstdlib>

namespace ornell {

namespace {

// The first level from the dark end (or, with step −1, from the light end) where taking in
// the next level would bring the clipped share further from 0.6 %; `current` when none does.
int ClipLevel(const std::array<std::int64_t, 256>& counts, double total, int start, int step,
              int current) {
    double sum = 0;
    for (int i = start; i != start + 255 * step; i += step) {
        sum += static_cast<double>(counts[i]);
        if (std::abs(sum / total - 0.006) <
            std::abs((sum + static_cast<double>(counts[i + step])) / total - 0.006))
            return i + step;
    }
    return current;
}

} // namespace

LevelsChannel* LevelsModel::Find(int channel) {
    return channel >= 0 && channel < kToneChannels ? &m_channels[channel] : nullptr;
}

void LevelsModel::ResetChannel(int channel) {
    if (LevelsChannel* c = Find(channel)) *c = {};
}

void LevelsModel::ResetAll() {
    m_channels.fill({});
}

void LevelsModel::SetGamma(int channel, double gamma) {
    if (LevelsChannel* c = Find(channel)) c->gamma = gamma;
}
void LevelsModel::SetLowInput(int channel, int level) {
    if (LevelsChannel* c = Find(channel)) c->lowInput = level;
}
void LevelsModel::SetHighInput(int channel, int level) {
    if (LevelsChannel* c = Find(channel)) c->highInput = level;
}
void LevelsModel::SetLowOutput(int channel, int level) {
    if (LevelsChannel* c = Find(channel)) c->lowOutput = level;
}
void LevelsModel::SetHighOutput(int channel, int level) {
    if (LevelsChannel* c = Find(channel)) c->highOutput = level;
}

void LevelsModel::AutoLevels(const Histogram& histogram) {
    ResetChannel(0);
    for (int channel = 1; channel <= 3; ++channel) {
        // Every colour channel starts from its defaults: a level that no loop below settles
        // (a picture all 0 or all 255 in the channel) must not keep an earlier input that
        // lies beyond the other end.
        ResetChannel(channel);
        LevelsChannel& c = m_channels[channel];
        const auto& counts = histogram.counts[channel];
        std::int64_t total = 0;
        for (std::int64_t n : counts) total += n;
        if (total == 0) {
            c.lowInput = c.highInput = 0;
            continue;
        }
        const double n = static_cast<double>(total);
        c.lowInput = ClipLevel(counts, n, 0, 1, c.lowInput);
        c.highInput = ClipLevel(counts, n, 255, -1, c.highInput);
    }
}

double LevelsModel::Evaluate(int channelCount, int channel, double v) const {
    return EvaluateToneChannels(channelCount, channel, v, [this](int j, double v) {
        const LevelsChannel& c = m_channels.at(j);
        double u = 255.0 * v - c.lowInput;
        if (c.highInput != c.lowInput) u = u / (c.highInput - c.lowInput);
        if (c.gamma != 0.0) {
            if (u > 0.0)
                u = std::pow(u, 1.0 / c.gamma);
            else if (u < 0.0)
                u = -std::pow(-u, 1.0 / c.gamma);
        }
        if (c.highOutput >= c.lowOutput)
            u = u * (c.highOutput - c.lowOutput) + c.lowOutput;
        else
            u = c.lowOutput - u * (c.lowOutput - c.highOutput);
        return u / 255.0;
    });
}

LevelsTool::LevelsTool(const Bitmap32& picture)
    : m_picture(picture)
    , m_table(BuildToneTable(m_levels, 3)) {}

void LevelsTool::SetChannel(int channel) {
    if (channel >= 0 && channel < kToneChannels) m_channel = channel;
}

void LevelsTool::Apply(Bitmap32& target, ChannelSet channels) {
    m_table = BuildToneTable(m_levels, 3);
    target.SetSizeFrom(m_picture);
    ApplyLookupTable(m_picture, target, RGBTableOf(m_table), channels);
}

} // namespace ornell
