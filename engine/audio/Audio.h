#pragma once

#include "engine/audio/SoundName.h"
#include "engine/audio/Voice.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

struct PlayOptions {
    /// A factor on the sound's own volume.
    float volume = 1;
    /// Replaces the variation's pitch and its random spread.
    std::optional<float> pitch = {};
    /// Heard from there, if the scene has an `AudioListener`.
    std::optional<Vec3> position = {};
    /// By name; a random one when empty.
    std::string variation = {};
    /// On `Audio::Clock`; a time that has passed means now.
    double startAt = 0;
};

/// Plays `Sound` assets by name. An empty or unknown name is harmless. Sound follows real time, whatever the time
/// scale.
namespace Audio {

inline constexpr const char* EffectsBus = "Effects";
inline constexpr const char* AmbienceBus = "Ambience";
inline constexpr const char* MusicBus = "Music";

/// Gives an empty voice when nothing was started.
Voice Play(std::string_view name, const PlayOptions& options = {});
void Stop(std::string_view name);
void FadeOut(std::string_view name, float seconds);
bool IsPlaying(std::string_view name);
bool Exists(std::string_view name);
/// The names of the sound's variations, in the order authored; at least one for a known sound.
std::vector<std::string> Variations(std::string_view name);

// What is muted goes on playing unheard.

void StopBus(std::string_view bus);
void SetBusMuted(std::string_view bus, bool muted);
bool IsBusMuted(std::string_view bus);
/// The music's master volume is that of `MusicBus`.
void SetBusVolume(std::string_view bus, float volume);
float BusVolume(std::string_view bus);
/// Mutes every bus but the music's.
void SetSoundsMuted(bool muted);
bool AreSoundsMuted();

/// Seconds of real time that the game has spent in the foreground.
double Clock();

/// The names of the sounds and tracks that were started lately, oldest first. Kept in headless runs only.
const std::vector<std::string>& History();
int TimesPlayed(std::string_view name);
void ClearHistory();

} // namespace Audio
} // namespace Engine
