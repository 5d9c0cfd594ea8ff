#pragma once

#include "engine/audio/Playlist.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a playlist on the music bus, in unscaled time, until its object is switched off.
class PlaylistController : public Component {
    ENGINE_TYPE(PlaylistController, Component)

public:
    /// Plays from the beginning of the first piece.
    void Restart();
    void Stop();
    bool IsPlaying() const { return m_Voice.IsPlaying(); }
    Voice GetVoice() const { return m_Voice; }

    float Volume() const { return m_Volume; }
    /// Both replace a fade that is under way. At volume 0 it plays on unheard.
    void SetVolume(float volume) { FadeToVolume(volume, 0); }
    void FadeToVolume(float volume, float seconds);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void PlayTrack(int index);

    Ref<Playlist> m_Playlist;
    bool m_PlayOnStart = false;
    float m_Volume = 1;

    Voice m_Voice;
    int m_Track = 0;
    float m_TargetVolume = 1;
    float m_FadeSpeed = 0;
};

} // namespace Engine
