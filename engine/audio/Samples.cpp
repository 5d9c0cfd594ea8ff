/*
 * Does the arithmetic on sample buffers that synthesis needs, from mixing and reverb to looping
 * and scaling, and writes the result as 16-bit PCM or a WAV file. The mixing and shaping steps
 * change `channels` in place, so their order matters. `Frames` looks only at the first channel,
 * and `ToPcm` relies on the others being at least as long.
 */
#include "engine/audio/Samples.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// A ring of past samples.
class Delay {
public:
    // The ring needs at least one frame, as it is indexed without a check.
    explicit Delay(size_t frames) : m_Ring(frames) {}

    // Must be read before `Push`, which overwrites this very slot.
    float Oldest() const { return m_Ring[m_Next]; }
    void Push(float sample)
    {
        // Dying echoes would otherwise sink into denormal numbers, which are very slow.
        m_Ring[m_Next] = std::abs(sample) < 1e-12f ? 0 : sample;
        if (++m_Next == m_Ring.size())
            m_Next = 0;
    }

private:
    std::vector<float> m_Ring;
    size_t m_Next = 0;
};

void AddEchoes(const std::vector<float>& dry, std::vector<float>& wet, size_t frames)
{
    constexpr float feedback = 0.78f;
    Delay delay(frames);
    float previous = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        const float echo = delay.Oldest();
        // Averaging two neighbouring echoes dulls the high tones a little more on each round, and
        // a feedback below 1 lets the echoes die away.
        delay.Push(dry[i] + (echo + previous) / 2 * feedback);
        previous = echo;
        wet[i] += echo;
    }
}

// An all-pass filter: it smears the echoes in time but leaves the strength of each frequency as it
// was.
void Diffuse(std::vector<float>& wet, size_t frames)
{
    constexpr float gain = 0.6f;
    Delay delay(frames);
    for (float& sample : wet) {
        const float fed = sample + delay.Oldest() * gain;
        sample = delay.Oldest() - fed * gain;
        delay.Push(fed);
    }
}

// Lowest byte first: 44100 is AC44 in hexadecimal, so a width of 4 gives 44 AC 00 00.
void AppendLittleEndian(std::string& bytes, size_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

} // namespace

size_t Samples::FramesIn(double seconds) { return Numbers::Saturate<size_t>(Numbers::Round(seconds * Rate)); }

float Samples::Peak() const
{
    float peak = 0;
    for (const std::vector<float>& channel : channels)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return peak;
}

void Samples::Add(size_t channel, double at, const std::vector<float>& part, float gain)
{
    std::vector<float>& mix = channels[channel];
    const size_t first = FramesIn(at);
    // What would reach past the end of the channel is dropped, so the buffer must be sized
    // beforehand.
    for (size_t i = 0; i < part.size() && first + i < mix.size(); ++i)
        mix[first + i] += part[i] * gain;
}

void Samples::Reverberate(float amount)
{
    if (amount <= 0)
        return;
    // Each ear hears a slightly different room, which is what makes it wide.
    size_t skew = 0;
    for (std::vector<float>& channel : channels) {
        std::vector<float> wet(channel.size());
        // Six echo lines run side by side on the dry sound and add up in `wet`; the diffusers
        // below then work on that sum one after another. The differing lengths spread the echoes
        // out. In a second channel, 1087 frames become 1116.
        for (const size_t frames : {1087, 1231, 1399, 1523, 1693, 1847})
            AddEchoes(channel, wet, frames + skew);
        for (const size_t frames : {523, 347, 199})
            Diffuse(wet, frames + skew);
        for (size_t i = 0; i < channel.size(); ++i)
            channel[i] += wet[i] * amount * 0.2f;
        skew += 29;
    }
}

void Samples::Wrap(size_t frames)
{
    for (std::vector<float>& channel : channels) {
        // With a loop of 100 frames, frame 250 is added to frame 50. The test for 0 guards the
        // remainder, and the targets all lie inside the loop, so no tail frame is changed before
        // it is read.
        for (size_t i = frames; frames > 0 && i < channel.size(); ++i)
            channel[i % frames] += channel[i];
        channel.resize(frames);
    }
}

void Samples::FadeEnd(float seconds)
{
    const size_t count = std::min(FramesIn(seconds), Frames());
    // Runs backwards from the last sample, which becomes 0. With a count of 4, the last four are
    // scaled by 0.75, 0.5, 0.25 and 0.
    for (std::vector<float>& channel : channels)
        for (size_t i = 0; i < count; ++i)
            channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void Samples::Normalise(float peak)
{
    // The peak is taken over all channels, so one factor serves them all and their balance stays.
    // Silence is left alone, as it would mean dividing by 0.
    const float found = Peak();
    if (found <= 0)
        return;
    for (std::vector<float>& channel : channels)
        for (float& sample : channel)
            sample *= peak / found;
}

std::vector<short> Samples::ToPcm() const
{
    std::vector<short> pcm;
    pcm.reserve(Frames() * channels.size());
    for (size_t i = 0; i < Frames(); ++i)
        for (const std::vector<float>& channel : channels)
            pcm.push_back(Numbers::Saturate<short>(channel[i] * 32767));
    return pcm;
}

std::string Samples::ToWav() const
{
    const std::vector<short> pcm = ToPcm();
    const size_t frameBytes = channels.size() * 2;

    std::string wav = "RIFF";
    // The size counts what follows this field: 4 bytes for `WAVE`, 24 for the format chunk and 8
    // for the head of the data chunk make 36, plus the samples.
    AppendLittleEndian(wav, 36 + pcm.size() * 2, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);
    AppendLittleEndian(wav, 1, 2); // uncompressed
    AppendLittleEndian(wav, channels.size(), 2);
    AppendLittleEndian(wav, Rate, 4);
    AppendLittleEndian(wav, Rate * frameBytes, 4);
    AppendLittleEndian(wav, frameBytes, 2);
    AppendLittleEndian(wav, 16, 2);
    wav += "data";
    AppendLittleEndian(wav, pcm.size() * 2, 4);
    for (const short sample : pcm)
        AppendLittleEndian(wav, static_cast<unsigned short>(sample), 2);
    return wav;
}

} // namespace Engine
