/*
 * Resolves a handle to its playback anew on each query or command, so a handle whose sound has
 * ended or been reused gives zeros and does nothing.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Mixer.h"

namespace Engine {

Voice::Voice(const std::shared_ptr<Playback>& playback)
    : m_Playback(playback), m_Generation(playback ? playback->generation : 0)
{}

// The pointer does not own the playback, so use it at once and do not store it.
Playback* Voice::Get() const
{
    const std::shared_ptr<Playback> playback = m_Playback.lock();
    return playback && playback->generation == m_Generation && !playback->ended && playback->clip ? playback.get()
                                                                                                  : nullptr;
}

float Voice::Length() const { return IsPlaying() ? Get()->clip->Length() : 0; }

double Voice::Elapsed() const { return IsPlaying() ? Get()->elapsed : 0; }

float Voice::Gain() const { return IsPlaying() ? Mixer::GainOf(*Get()) : 0; }

void Voice::Stop() const
{
    if (Playback* playback = Get())
        playback->ended = true;
}

void Voice::FadeOut(float seconds) const
{
    // A fade of 0.5 over 2 seconds gives a rate of -0.25; with nothing to fade, it stops at once.
    Playback* playback = Get();
    if (playback && seconds > 0 && playback->fade > 0)
        playback->fadeRate = -playback->fade / seconds;
    else
        Stop();
}

} // namespace Engine
