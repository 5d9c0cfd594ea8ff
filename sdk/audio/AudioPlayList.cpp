/*
 * Remembers plays by owner so that they can be stopped later, with each play judged by its source,
 * its clip and an expected end time.
 */
#include "sdk/audio/AudioPlayList.h"

namespace Orvanta {

AudioPlayInfo::AudioPlayInfo(Ref<AudioSource> source, float delay) : _source(source), _clip(source->Clip)
{
    // A looping play never expires; otherwise a 3 s clip started at 10 with a 0.5 s delay expires
    // at 13.5.
    if (_clip)
        _finishAt = source->Loop ? std::numeric_limits<float>::max() : Time::Now() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const
{
    return _source && _clip && _source->Clip == _clip && _source->IsPlaying() && Time::Now() <= _finishAt;
}

// A source that has moved on to another clip is left alone.
void AudioPlayInfo::Stop() const
{
    if (!IsPlaying())
        return;
    _source->Stop();
    _source->Clip = nullptr;
}

void AudioPlayList::Add(Owner key, const AudioPlayInfo& info)
{
    // Asked first, since operator[] creates the key.
    const bool known = _dict.contains(key);
    _dict[key].push_back(info);
    if (!known)
        return;
    for (auto& [owner, plays] : _dict)
        std::erase_if(plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
}

void AudioPlayList::Stop(Owner key)
{
    if (!key.IsSet())
        return;
    if (std::vector<AudioPlayInfo>* plays = _dict.Find(key)) {
        for (const AudioPlayInfo& play : std::exchange(*plays, {}))
            play.Stop();
    }
}

void AudioPlayList::StopAll()
{
    for (auto& [key, plays] : _dict)
        for (const AudioPlayInfo& play : std::exchange(plays, {}))
            play.Stop();
}

} // namespace Orvanta
