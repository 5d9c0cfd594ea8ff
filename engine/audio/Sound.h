#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Notes.h"
#include "engine/audio/Tone.h"

namespace Engine {

/// An effect: the recipe of its clip, and how it plays when `Audio::Play` names it.
class Sound : public AudioClip {
    ENGINE_TYPE(Sound, AudioClip)

public:
    /// A tone played once from `at`, or once for each of its `notes`, `step` seconds apart.
    struct Layer : Tone {
        float at = 0;
        float length = 0.1f;
        Notes notes;
        float step = 0.08f;
        FIELDS(TONE_FIELDS, at, length, notes, step)
        void ReadFrom(const Node& node, LoadContext& context);
    };

    struct Variation {
        std::string name;
        float pitch = 1;
        float volume = 1;
        /// Played in place of the sound's own layers.
        OptionalRef<AudioClip> clip;
        FIELDS(name, pitch, volume, clip)
    };

    float Length() const override;
    bool IsSeamless() const override { return Loop > 0; }
    std::function<Samples()> Synthesiser() const override;
    void Validate(Problems& problems) const override;

    std::vector<Layer> Layers;
    /// The clip's peak.
    float Volume = 0.5f;
    float Reverb = 0;
    /// Above 0, it repeats with this period until it is stopped.
    float Loop = 0;

    std::string Bus = "Effects";
    std::vector<Variation> Variations;
    /// Each play is detuned by up to this fraction.
    float PitchSpread = 0.04f;
    /// One more play replaces the oldest.
    int Voices = 4;
};

} // namespace Engine
