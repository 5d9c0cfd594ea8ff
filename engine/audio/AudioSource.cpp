/*
 * Runs one mixer voice at a time for a scene object. `Apply` copies the settings into the playback
 * before it starts and again in `LateUpdate`, so a changed setting or a moved object reaches a
 * voice that is already sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Register.h"

namespace Engine {

REGISTER(AudioSource, Clip, Bus, Volume, Pitch, Loop, Mute, PlayOnEnable, Priority, Spatial, Play, Stop);

void AudioSource::PlayDelayed(float seconds)
{
    // Stopping comes first, so a call that is refused below still ends the old sound.
    Stop();
    if (!Clip || !IsEnabled() || !GetSceneObject()->IsActiveInHierarchy())
        return;
    Playback playback;
    playback.clip = Clip;
    playback.name = Clip->Name();
    playback.startAt = Audio::Clock() + seconds;
    Apply(playback);
    m_Voice = Mixer::Start(std::move(playback));
}

void AudioSource::Stop() { m_Voice.Stop(); }

void AudioSource::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

void AudioSource::LateUpdate()
{
    if (Playback* playback = m_Voice.Get())
        Apply(*playback);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Apply(Playback& playback) const
{
    playback.bus = Bus;
    playback.volume = Mute ? 0 : Volume;
    playback.pitch = Pitch;
    playback.loop = Loop;
    playback.priority = Priority;
    playback.placement = Spatial;
    playback.position = GetTransform()->Position();
}

} // namespace Engine
