/*
 * Synthesises one note, frame by frame. `Render` runs an oscillator through the optional filters
 * and tremolo, then shapes it with attack, decay and release; phases, level and filter state carry
 * over from each frame to the next. `WithInstrument` prepares the content node from which a tone's
 * fields are read.
 */
#include "engine/audio/Tone.h"

#include "engine/audio/Samples.h"
#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float Turn = 2 * Math::Pi;
constexpr float FrameSeconds = 1.0f / Samples::Rate;
/// Pitch and cut-offs change slowly enough to be worked out once in this many frames.
constexpr size_t ControlFrames = 16;
/// Any edge steeper than this is heard as a click.
constexpr float ShortestRamp = 0.002f;

/// A two-pole state-variable filter, which stays stable while its cut-off is swept.
class Filter {
public:
    void Tune(Vec2 sweep, float progress, float resonance)
    {
        const float from = std::max(sweep.x, 10.0f);
        // Sweeps by equal ratios: from 200 to 800 hertz, the halfway point is 400. The floor of 10
        // hertz keeps the ratio above 0.
        const float cutoff = from * std::pow(std::max(sweep.y, 10.0f) / from, progress);
        // The tangent grows without bound towards half the sample rate, so the cut-off stops at
        // 0.45 of the rate.
        m_Gain = std::tan(Math::Pi * std::min(cutoff * FrameSeconds, 0.45f));
        m_Damping = 1 / std::max(resonance, 0.1f) + m_Gain;
        m_Scale = 1 / (1 + m_Gain * m_Damping);
    }

    struct Output {
        float low, high;
    };
    Output Pass(float input)
    {
        // `m_Band` and `m_Low` hold the state from the previous frame. The scale solves the
        // feedback within the current frame, so the high output must come first, then band, then
        // low.
        const float high = (input - m_Damping * m_Band - m_Low) * m_Scale;
        const float band = m_Gain * high + m_Band;
        const float low = m_Gain * band + m_Low;
        m_Band = m_Gain * high + band;
        m_Low = m_Gain * band + low;
        return {low, high};
    }

private:
    float m_Gain = 0, m_Damping = 0, m_Scale = 0, m_Band = 0, m_Low = 0;
};

/// A saw with its jump rounded over two frames, without which high notes alias harshly.
float Saw(float phase, float step)
{
    float value = 2 * phase - 1;
    // The curves on both sides of the jump meet at 0. With a step of 0 neither branch is taken, so
    // nothing is divided by 0.
    if (phase < step)
        value += (1 - phase / step) * (1 - phase / step);
    else if (phase > 1 - step)
        value -= (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return value;
}

float Fraction(float value) { return value - std::floor(value); }

float Oscillate(Waveform wave, float phase, float step, RandomSource& noise)
{
    switch (wave) {
    case Waveform::Sine: return std::sin(Turn * phase);
    case Waveform::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
    // The difference of two saws half a cycle apart is 1 in the first half and -1 in the second,
    // with both edges rounded.
    case Waveform::Square: return Saw(Fraction(phase + 0.5f), step) - Saw(phase, step);
    case Waveform::Saw: return Saw(phase, step);
    case Waveform::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

float Ramp(float time, float length) { return Math::SmoothStep(0, 1, time / std::max(length, ShortestRamp)); }

} // namespace

std::vector<float> Tone::Render(float hertz, float seconds, uint64_t seed) const
{
    // Leaves room for the shortest ramp at either end, even if length and release are 0.
    const float total = std::max(seconds + release, 2 * ShortestRamp);
    // After `decay` seconds of falling, the level is down to 5 percent; a decay of 0 holds it.
    const float falloff = decay > 0 ? std::pow(0.05f, FrameSeconds / decay) : 1;

    std::vector<float> samples(Samples::FramesIn(total));
    RandomSource noise(seed);
    Filter low, high;
    float phase = 0, metalPhase = 0, step = 0, level = 1;

    // Once the level is inaudible, the remaining frames keep their initial 0.
    for (size_t i = 0; i < samples.size() && level > 1e-6f; ++i) {
        const float time = static_cast<float>(i) * FrameSeconds;
        if (i % ControlFrames == 0) {
            const float progress = time / total;
            // The slide eases out: halfway through, a slide of 12 semitones has covered 9. Vibrato
            // has its rate in `x` and its depth in semitones in `y`.
            const float semitones = slide * progress * (2 - progress) + vibrato.y * std::sin(Turn * vibrato.x * time);
            step = std::min(hertz * std::exp2(semitones / 12) * FrameSeconds, 0.45f);
            low.Tune(lowpass, progress, resonance);
            high.Tune(highpass, progress, 0.7f);
        }

        float bend = 0;
        if (metal.y != 0) {
            // Bends the phase with a second sine at `metal.x` times the pitch. The level is
            // squared so that the colour fades faster than the loudness: at level 0.5, a quarter
            // of the bend is left.
            bend = metal.y * level * level * std::sin(Turn * metalPhase) / Turn;
            metalPhase = Fraction(metalPhase + step * metal.x);
        }
        float sample = Oscillate(wave, Fraction(phase + bend), step, noise);
        phase = Fraction(phase + step);

        if (lowpass.x > 0)
            sample = low.Pass(sample).low;
        if (highpass.x > 0)
            sample = high.Pass(sample).high;
        // With a depth of 0.5, the factor swings between 1 and 0.5, starting at 1.
        if (tremolo.y != 0)
            sample *= 1 - tremolo.y * (1 - std::cos(Turn * tremolo.x * time)) / 2;

        // The release is measured back from the end, so the note always closes near 0.
        samples[i] = sample * volume * level * Ramp(time, attack) * Ramp(total - time, release);
        if (time > attack)
            level *= falloff;
    }
    return samples;
}

Node Tone::WithInstrument(const Node& node, LoadContext& context)
{
    if (!node.Has("like"))
        return node;
    // Read once, when a node first names an instrument, and kept from then on.
    static const Node instruments = Content::ReadYaml("audio/instruments.data.yaml");
    const Node& instrument = instruments[node["like"].Text()];
    if (!instrument) {
        context.Error(node, "there is no instrument '" + node["like"].Text() + "'");
        // The node goes on without `like`, so its other fields can still be read.
        return node.Without("like");
    }
    return instrument.MergedWith(node.Without("like"));
}

} // namespace Engine
