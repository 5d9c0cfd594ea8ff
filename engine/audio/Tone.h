#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

#include <vector>

namespace Engine {

ENGINE_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise);

/// One voice of the synthesiser: an oscillator, its filters and its envelope. Times are in seconds. In content, `like`
/// starts from an entry of instruments.data.yaml.
struct Tone {
    /// The tone held for `seconds` at `hertz`, followed by its release.
    std::vector<float> Render(float hertz, float seconds, uint64_t seed) const;

    /// The node with the instrument that it names merged under it.
    static Node WithInstrument(const Node& node, LoadContext& context);

    Waveform wave = Waveform::Sine;
    float volume = 1;
    float pitch = 440;
    /// Semitones that the pitch moves over the note, quickly at first.
    float slide = 0;
    /// Frequency modulation as [ratio, depth]; it dies away faster than the note, as in things that are struck.
    Vec2 metal{0};
    /// [hertz, semitones]
    Vec2 vibrato{0};
    /// [hertz, depth]
    Vec2 tremolo{0};
    /// Cut-offs at the note's start and end; 0 is none.
    Vec2 lowpass{0};
    Vec2 highpass{0};
    /// Of the low-pass filter.
    float resonance = 0.7f;

    float attack = 0.004f;
    /// The time in which it falls to a twentieth; 0 sustains.
    float decay = 0;
    float release = 0.03f;
};

} // namespace Engine

/// The keys of a `Tone`, for the `FIELDS` of what derives from it.
#define TONE_FIELDS                                                                                                    \
    wave, volume, pitch, slide, metal, vibrato, tremolo, lowpass, highpass, resonance, attack, decay, release
