#include "sdk/audio/AudioPlayList.h"

namespace Orvanta {

AudioPlayInfo::AudioPlayInfo(Ref<AudioSource> source, float delay) : _source(source), _clip(source->Clip)
{
    if (_clip)
        _finishAt = source->Loop ? std::numeric_limits<float>::max() : Time::Now() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const
{
    return _source && _clip && _source->Clip == _clip && _source->IsPlaying() && Time::Now() <= _finishAt;
}

void AudioPlayInfo::Stop() const
{
    if (!IsPlaying())
        return;
    _source->Stop();
    _source->Clip = nullptr;
}

void AudioPlayList::Add(Owner key, const AudioPlayInfo& info)
{
    _dict[key].push_back(info);
    for (auto& [owner, plays] : _dict)
        std::erase_if(plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
    _dict.EraseIf([](const auto& entry) { return entry.second.empty(); });
}

void AudioPlayList::Stop(Owner key)
{
    for (const AudioPlayInfo& play : _dict.ValueOr(key))
        play.Stop();
    _dict.erase(key);
}

void AudioPlayList::StopAll()
{
    for (const Owner key : _dict.Keys())
        Stop(key);
}

} // namespace Orvanta
