/*
 * Plays the pieces of a playlist in turn through a single voice. `PlayTrack` starts a piece, and
 * `Update` then writes the volume to it every frame, fades it near its end and moves on to the
 * next. Once the voice is gone, `Update` does nothing but move the volume.
 */
#include "engine/audio/PlaylistController.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Register.h"
#include "engine/core/Lists.h"

namespace Engine {

REGISTER(Playlist, Tracks, Fade);
REGISTER(PlaylistController, m_Playlist, m_PlayOnStart, m_Volume, Restart, Stop);

void Playlist::Validate(Problems& problems) const
{
    if (Tracks.empty())
        problems.Error("a playlist needs a track");
}

void PlaylistController::Restart()
{
    if (m_Playlist && !m_Playlist->Tracks.empty() && GetSceneObject()->IsActiveInHierarchy())
        PlayTrack(0);
}

void PlaylistController::Stop() { m_Voice.Stop(); }

void PlaylistController::FadeToVolume(float volume, float seconds)
{
    m_TargetVolume = volume;
    if (seconds <= 0)
        m_Volume = volume;
    // The speed is set once from the distance: from 1 to 0.4 over 3 seconds is 0.2 a second.
    m_FadeSpeed = seconds > 0 ? std::abs(volume - m_Volume) / seconds : 0;
    if (Playback* playback = m_Voice.Get())
        playback->volume = m_Volume;
}

void PlaylistController::Start()
{
    if (m_PlayOnStart && !IsPlaying())
        Restart();
}

void PlaylistController::Update()
{
    m_Volume = Math::MoveTowards(m_Volume, m_TargetVolume, m_FadeSpeed * Time::UnscaledDelta());
    Playback* playback = m_Voice.Get();
    if (!playback)
        return;
    // Written afresh each frame, so the factor for the piece's end below does not pile up.
    playback->volume = m_Volume;

    const int count = Count(m_Playlist->Tracks);
    const float remaining = m_Voice.Length() - static_cast<float>(m_Voice.Elapsed());
    if (count == 1 || remaining > m_Playlist->Fade)
        return;
    const int next = (m_Track + 1) % count;
    if (remaining <= 0) {
        PlayTrack(next);
    } else {
        m_Playlist->Tracks[next]->Preload();
        // Here `remaining` lies above 0 and at most at `Fade`, so the divisor is above 0. With a
        // fade of 3 seconds, 1.5 left means half the volume.
        playback->volume *= remaining / m_Playlist->Fade;
    }
}

void PlaylistController::OnDisable() { m_Voice.FadeOut(0.3f); }

void PlaylistController::PlayTrack(int index)
{
    Stop();
    m_Track = index;
    Playback playback;
    playback.clip = m_Playlist->Tracks[index];
    playback.name = playback.clip->Name();
    playback.bus = Audio::MusicBus;
    playback.volume = m_Volume;
    // Looping carries a lone piece round; among several, `Update` replaces the voice once the
    // piece's length has passed.
    playback.loop = true;
    playback.priority = 0;
    m_Voice = Mixer::Start(std::move(playback));
}

} // namespace Engine
