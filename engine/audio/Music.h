#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Notes.h"
#include "engine/audio/Tone.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

/// A looping piece, written as note patterns for sections of equal length.
class Music : public AudioClip {
    ENGINE_TYPE(Music, AudioClip)

public:
    /// One instrument's part.
    struct Track : Tone {
        /// By section, with `all` for those not named. A pattern repeats to fill its section.
        OrderedMap<std::string, Notes> notes;
        int stepsPerBeat = 2;
        /// In semitones.
        float transpose = 0;
        /// From -1, left, to 1.
        float pan = 0;
        /// The seconds that every note lasts; 0 holds each as written.
        float length = 0;
        FIELDS(TONE_FIELDS, notes, stepsPerBeat, transpose, pan, length)
        void ReadFrom(const Node& node, LoadContext& context);
    };

    float Length() const override;
    bool IsSeamless() const override { return true; }
    std::function<Samples()> Synthesiser() const override;
    void Validate(Problems& problems) const override;

    /// Beats a minute.
    float Tempo = 100;
    int BeatsPerBar = 4;
    int BarsPerSection = 8;
    /// The fraction of a step by which every second step comes late.
    float Swing = 0;
    /// The sections in the order played.
    std::vector<std::string> Form = {"all"};
    std::vector<Track> Tracks;
    /// The clip's peak.
    float Volume = 0.4f;
    float Reverb = 0.4f;
};

} // namespace Engine
