#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Synthesised sound: one channel or two, from -1 to 1.
struct Samples {
    static constexpr int Rate = 44100;

    static size_t FramesIn(double seconds);

    size_t Frames() const { return channels.empty() ? 0 : channels[0].size(); }
    float Peak() const;

    /// Mixes `part` into a channel from that second on, as far as the channel goes.
    void Add(size_t channel, double at, const std::vector<float>& part, float gain);
    /// Adds the echoes of a small room; `amount` runs from 0 to 1.
    void Reverberate(float amount);
    /// Cuts it to a loop of that length, with what rang on past the end added to the start.
    void Wrap(size_t frames);
    void FadeEnd(float seconds);
    void Normalise(float peak);

    /// Interleaved, 16 bits.
    std::vector<short> ToPcm() const;
    std::string ToWav() const;

    std::vector<std::vector<float>> channels;
};

} // namespace Engine
