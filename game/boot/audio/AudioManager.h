#pragma once

#include "engine/audio/SoundName.h"
#include "game/Prelude.h"

namespace Engine {
class PlaylistController;
}

namespace Pelanor {

/// The game's one way to play sound. Effects are silent while the switch is off, or before its object exists.
class AudioManager : public Component {
    ENGINE_TYPE(AudioManager, Component)

    static inline bool _sfxEnabled = true;

public:
    static inline Ref<AudioManager> Instance;

    static bool SfxEnabled() { return Instance && _sfxEnabled; }
    /// The switch alone; what is playing goes on.
    static void SetSfxEnabled(bool enabled) { _sfxEnabled = enabled; }
    /// The switch and the mixer's mute.
    static void SetSfxAsEnabled(bool enabled);

    // Effects

    static void Play(std::string_view group, float volume = 1, std::optional<float> pitch = {});
    static void PlayAtPosition(std::string_view group, Vec3 position, float volume = 1);
    static void PlayVariation(std::string_view group, int index, float volume = 1);
    static void Stop(std::string_view group);
    static void FadeOut(std::string_view group, float seconds);
    static void ButtonClick();
    static void StopAllSFX(std::string_view bus);
    static void StopAllAmbientSFX();
    /// `time` is on `Audio::Clock`.
    static void PlayDelayed(std::string_view group, double time);
    static void PlayChainAudio(std::string_view startGroup, std::string_view loopGroup, float extraDelay = 0);
    /// Whether the name stands for a sound at all; it is not looked up.
    static bool Exists(std::string_view group) { return !group.empty() && group != "[Uncategorized]"; }

    // Music

    static void SetDefaultPlaylistController(Ref<PlaylistController> playlist);
    /// Leaves the current playlist alone.
    static void StartPlaylist(Ref<PlaylistController> playlist, float fadeInSeconds);
    static void StopPlaylist(Ref<PlaylistController> playlist, float fadeOutSeconds);
    static void StartDefaultPlaylistController(float fadeSeconds, bool force = false);
    static void StopDefaultPlaylistController(float fadeSeconds);

private:
    void OnCreate() override;

    SoundName m_ButtonSFX;
    OptionalRef<PlaylistController> m_DefaultPlaylistController;
    Ref<PlaylistController> _currentPlaylistController;
    OrderedMap<Ref<PlaylistController>, std::vector<RoutineHandle>> _pendingStops;
};

namespace iOSAudioFix {
/// Called after a full-screen ad; only that platform's audio session needs waking.
inline void TryFixIOSAudio() {}
} // namespace iOSAudioFix

} // namespace Pelanor
