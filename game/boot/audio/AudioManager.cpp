/*
 * Routes effects and music through static calls on one surviving object. Effects pass the
 * SfxEnabled gate and go to the engine's Audio by group name. Music is tracked as one current
 * playlist: starting one fades it in, and stopping one fades it out and schedules a real stop,
 * kept per playlist so that a restart can cancel it. The playlist calls do nothing until OnCreate
 * has set Instance.
 */
#include "game/boot/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(AudioManager, m_ButtonSFX, m_DefaultPlaylistController);

void AudioManager::OnCreate()
{
    // A second copy removes its whole object and returns early, so the first keeps its playlist
    // and pending stops.
    if (Instance) {
        Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    // From here on StartPlaylist treats the default as already current and returns at once when
    // asked for it.
    _currentPlaylistController = m_DefaultPlaylistController;
    GetSceneObject()->KeepAcrossScenes();
}

void AudioManager::SetSfxAsEnabled(bool enabled)
{
    _sfxEnabled = enabled;
    Audio::SetSoundsMuted(!enabled);
}

void AudioManager::Play(std::string_view group, float volume, std::optional<float> pitch)
{
    if (SfxEnabled())
        Audio::Play(group, {.volume = volume, .pitch = pitch});
}

void AudioManager::PlayAtPosition(std::string_view group, Vec3 position, float volume)
{
    if (SfxEnabled())
        Audio::Play(group, {.volume = volume, .position = position});
}

void AudioManager::PlayVariation(std::string_view group, int index, float volume)
{
    const std::vector<std::string> variations = Audio::Variations(group);
    // An index outside the group's variations plays nothing.
    if (SfxEnabled() && InRange(variations, index))
        Audio::Play(group, {.volume = volume, .pitch = 1, .variation = variations[index]});
}

void AudioManager::ButtonClick()
{
    if (Instance)
        Play(Instance->m_ButtonSFX);
}

void AudioManager::Stop(std::string_view group)
{
    if (SfxEnabled())
        Audio::Stop(group);
}

void AudioManager::FadeOut(std::string_view group, float seconds)
{
    if (SfxEnabled())
        Audio::FadeOut(group, seconds);
}

// Not gated by SfxEnabled, so it works with the switch off.
void AudioManager::StopAllSFX(std::string_view bus) { Audio::StopBus(bus); }

void AudioManager::StopAllAmbientSFX() { StopAllSFX(Audio::AmbienceBus); }

void AudioManager::PlayDelayed(std::string_view group, double time)
{
    if (SfxEnabled())
        Audio::Play(group, {.pitch = 1, .startAt = time});
}

void AudioManager::PlayChainAudio(std::string_view startGroup, std::string_view loopGroup, float extraDelay)
{
    if (!SfxEnabled())
        return;
    // The loop is booked on the audio clock: at clock 20, a start sound of 1.5 seconds and an
    // extra delay of 0.5 put it at 22. If the start sound gets no voice, no loop follows.
    if (const Voice start = Audio::Play(startGroup))
        PlayDelayed(loopGroup, Audio::Clock() + start.Length() + extraDelay);
}

void AudioManager::SetDefaultPlaylistController(Ref<PlaylistController> playlist)
{
    if (!Instance)
        return;
    Instance->m_DefaultPlaylistController = playlist;
    // A playlist that is already current stays so, which lets StartDefaultPlaylistController see
    // the difference and fade it out.
    if (!Instance->_currentPlaylistController)
        Instance->_currentPlaylistController = playlist;
}

void AudioManager::StartPlaylist(Ref<PlaylistController> playlist, float fadeInSeconds)
{
    if (!Instance || !playlist || playlist == Instance->_currentPlaylistController)
        return;
    // A stop left over from its last fade-out would cut it off again.
    for (const RoutineHandle& stop : Instance->_pendingStops[playlist])
        stop.Stop();
    Instance->_pendingStops.erase(playlist);
    playlist->Restart();
    // Silent before the fade, so the restart is not heard at the old volume.
    playlist->SetVolume(0);
    playlist->FadeToVolume(1, fadeInSeconds);
    Instance->_currentPlaylistController = playlist;
}

void AudioManager::StopPlaylist(Ref<PlaylistController> playlist, float fadeOutSeconds)
{
    if (!Instance || !playlist)
        return;
    playlist->FadeToVolume(0, fadeOutSeconds);
    // Every fade-out keeps its own stop; only a restart cancels them.
    std::vector<RoutineHandle>& stops = Instance->_pendingStops[playlist];
    // Drops stops that have already run, so the list does not grow with each fade-out.
    std::erase_if(stops, [](const RoutineHandle& stop) { return !stop.IsRunning(); });
    stops.push_back(Instance->CallAfter(
        fadeOutSeconds,
        [playlist] {
            // The playlist may have gone while the fade ran.
            if (playlist)
                playlist->Stop();
        },
        TimeMode::Unscaled));
}

void AudioManager::StartDefaultPlaylistController(float fadeSeconds, bool /*force*/)
{
    if (!Instance || !Instance->m_DefaultPlaylistController)
        return;
    // Must come before StartPlaylist, which overwrites the current playlist.
    if (Instance->_currentPlaylistController != Instance->m_DefaultPlaylistController)
        StopPlaylist(Instance->_currentPlaylistController, fadeSeconds);
    StartPlaylist(Instance->m_DefaultPlaylistController, fadeSeconds);
}

void AudioManager::StopDefaultPlaylistController(float fadeSeconds)
{
    if (Instance && Instance->_currentPlaylistController == Instance->m_DefaultPlaylistController)
        StopPlaylist(Instance->m_DefaultPlaylistController, fadeSeconds);
}

} // namespace Pelanor
