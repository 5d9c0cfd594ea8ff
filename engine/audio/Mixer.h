#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Placement.h"
#include "engine/audio/Voice.h"
#include "engine/core/Math.h"

namespace Engine {

/// What a `Voice` stands for. Whoever started it may change its settings at any time.
struct Playback {
    Ref<AudioClip> clip;
    /// The name that `Audio::Stop` knows it by, and that the history records.
    std::string name;
    std::string bus;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// When the device runs out of channels, higher numbers go unheard first.
    int priority = 128;
    Vec3 position{0};
    Placement placement;
    /// On `Audio::Clock`.
    double startAt = 0;

    /// A factor on the volume that moves by `fadeRate` a second; falling to 0 ends the voice.
    float fade = 1;
    float fadeRate = 0;

    // The mixer's own
    double elapsed = 0;
    bool ended = false;
    unsigned channel = 0;
    std::optional<float> lastDistance;
    /// Counts the sounds that this slot has played, so that a handle to an earlier one stays stale when it is reused.
    std::uint32_t generation = 0;
};

/// Keeps the time and loudness of every voice, with or without a device to play them on.
namespace Mixer {

Voice Start(Playback playback);
/// Oldest first.
std::vector<Voice> Voices();
struct NamedVoices {
    int playing = 0, starting = 0;
    Voice oldest;
};
/// The voices that still sound with that name: how many, how many have not begun yet, and the oldest. Nothing is
/// collected.
NamedVoices VoicesNamed(std::string_view name);
float GainOf(const Playback& playback);

} // namespace Mixer
} // namespace Engine
