#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Placement.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time from its object, until that is switched off. Its settings also apply while it plays.
class AudioSource : public Component {
    ENGINE_TYPE(AudioSource, Component)

public:
    /// Both start afresh.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    /// Also true during the delay.
    bool IsPlaying() const { return m_Voice.IsPlaying(); }
    Voice GetVoice() const { return m_Voice; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    OptionalRef<AudioClip> Clip;
    std::string Bus = "Effects";
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = true;
    /// When channels run out, higher numbers go unheard first.
    int Priority = 128;
    Placement Spatial;

private:
    void Apply(Playback& playback) const;

    Voice m_Voice;
};

} // namespace Engine
