/*
 * Plays clips through OpenAL on a fixed pool of sources, with one buffer for each loaded clip.
 * `Load` enters a clip with buffer 0 and has its samples made in the background; `Upload` then
 * fills in the real buffer, and `Play` can put the clip on a source from the free list until
 * `Stop` returns it. The functions share the device, the pool and the buffers, so `Open` has to
 * succeed before a clip is loaded or played.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/Background.h"
#include "engine/platform/Settings.h"

#include <unordered_map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine::AudioDevice {
namespace {

constexpr int ChannelCount = 96;

struct Pcm {
    std::vector<short> data;
    bool stereo = false;
};

ALCdevice* s_Device = nullptr;
ALCcontext* s_Context = nullptr;
bool s_Tried = false;
std::vector<ALuint> s_Channels;
std::vector<ALuint> s_FreeChannels;
/// 0 while the clip is being synthesised.
std::unordered_map<Ref<AudioClip>, ALuint> s_Buffers;

void Upload(const Ref<AudioClip>& clip, const Pcm& pcm)
{
    // The entry is gone if the clip was unloaded meanwhile, and already filled if it was then
    // loaded again and the other job finished first. Either way these samples are dropped.
    const auto entry = s_Buffers.find(clip);
    if (entry == s_Buffers.end() || entry->second != 0)
        return;
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, pcm.stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data.data(),
                 static_cast<ALsizei>(pcm.data.size() * sizeof(short)), Samples::Rate);
}

} // namespace

bool Open()
{
    // The first call sets `s_Tried` whatever comes of it, so later calls just report the state,
    // even after `Close`.
    if (std::exchange(s_Tried, true) || !Settings::GetBool("audio.enabled", !Application::IsHeadless()))
        return IsOpen();

    // The limiter keeps a busy fight from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    s_Device = alcOpenDevice(nullptr);
    s_Context = s_Device ? alcCreateContext(s_Device, attributes) : nullptr;
    if (!s_Context || !alcMakeContextCurrent(s_Context)) {
        Log::Info("No sound device was found; the game will be silent");
        Close();
        return false;
    }

    // The mixer works out distance itself, so that headless runs agree with what is heard.
    alDistanceModel(AL_NONE);
    s_Channels.resize(ChannelCount);
    alGenSources(ChannelCount, s_Channels.data());
    s_FreeChannels = s_Channels;
    return true;
}

bool IsOpen() { return s_Context != nullptr; }

void Close()
{
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
    // holds, and both go before their context.
    if (!s_Channels.empty())
        alDeleteSources(ChannelCount, s_Channels.data());
    for (const auto& [clip, buffer] : s_Buffers)
        alDeleteBuffers(1, &buffer);
    s_Channels.clear();
    s_FreeChannels.clear();
    s_Buffers.clear();

    if (s_Context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(s_Context, nullptr));
    }
    if (s_Device)
        alcCloseDevice(std::exchange(s_Device, nullptr));
}

void SetPaused(bool paused)
{
    if (!IsOpen())
        return;
    if (paused)
        alcDevicePauseSOFT(s_Device);
    else
        alcDeviceResumeSOFT(s_Device);
}

void Load(AudioClip& clip)
{
    if (!s_Buffers.try_emplace(&clip, 0).second)
        return;
    const auto pcm = std::make_shared<Pcm>();
    Background::Run(
        [pcm, synthesise = clip.Synthesiser()] {
            const Samples samples = synthesise();
            *pcm = {samples.ToPcm(), samples.channels.size() == 2};
        },
        {&clip, [pcm, loaded = Ref<AudioClip>(&clip)] { Upload(loaded, *pcm); }});
}

bool IsLoaded(AudioClip& clip)
{
    const auto entry = s_Buffers.find(&clip);
    return entry != s_Buffers.end() && entry->second != 0;
}

void Unload(AudioClip& clip)
{
    if (const auto entry = s_Buffers.extract(&clip))
        alDeleteBuffers(1, &entry.mapped());
}

bool HasFreeChannel() { return !s_FreeChannels.empty(); }

unsigned Play(AudioClip& clip, double offset, const Mix& mix)
{
    if (!HasFreeChannel())
        return 0;
    const ALuint channel = s_FreeChannels.back();
    s_FreeChannels.pop_back();

    alSourcei(channel, AL_BUFFER, static_cast<ALint>(s_Buffers.at(&clip)));
    // The offset wraps round the clip's length: a loop that has run for 5 seconds in a clip of 2
    // starts 1 second in.
    alSourcef(channel, AL_SEC_OFFSET, Math::Repeat(static_cast<float>(offset), clip.Length()));
    Adjust(channel, mix);
    alSourcePlay(channel);
    return channel;
}

void Adjust(unsigned channel, const Mix& mix)
{
    const float pan = Math::Clamp(mix.pan, -1, 1);
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, std::max(mix.pitch, 0.0f));
    alSourcei(channel, AL_LOOPING, mix.loop);
    // Puts the source on a half circle of radius 1 in front of the listener: a pan of 0.6 gives x
    // 0.6 and z -0.8. The clamp keeps the root's argument from falling below 0.
    alSource3f(channel, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

bool IsPlaying(unsigned channel)
{
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Stop(unsigned channel)
{
    alSourceStop(channel);
    // Detaching the buffer lets `Unload` delete it afterwards. Stop a channel once per `Play`, or
    // the free list would hold it twice.
    alSourcei(channel, AL_BUFFER, 0);
    s_FreeChannels.push_back(channel);
}

} // namespace Engine::AudioDevice
