#pragma once

namespace Engine {

class AudioClip;

/// The sound card, for the mixer. A channel is a number above 0.
namespace AudioDevice {

struct Mix {
    float gain;
    float pitch;
    /// From -1, left, to 1.
    float pan;
    bool loop;
};

/// Tries once. Headless runs have no device, unless the setting `audio.enabled` asks for one.
bool Open();
bool IsOpen();
void Close();
void SetPaused(bool paused);

/// Synthesises the clip on another thread, unless that is done or under way.
void Load(AudioClip& clip);
bool IsLoaded(AudioClip& clip);
/// No channel may be playing it.
void Unload(AudioClip& clip);

bool HasFreeChannel();
/// Starts a loaded clip that many seconds in; 0 when no channel is free.
unsigned Play(AudioClip& clip, double offset, const Mix& mix);
void Adjust(unsigned channel, const Mix& mix);
bool IsPlaying(unsigned channel);
/// Also gives the channel back.
void Stop(unsigned channel);

} // namespace AudioDevice
} // namespace Engine
