#pragma once

#include "engine/audio/AudioSource.h"
#include "sdk/Prelude.h"

namespace Orvanta {

/// One play of a clip; empty when nothing was played.
class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    AudioPlayInfo(Ref<AudioSource> source, float delay);

    /// False too once the source has gone on to another clip.
    bool IsPlaying() const;
    void Stop() const;
    Ref<AudioSource> Source() const { return _source; }

private:
    Ref<AudioSource> _source;
    Ref<AudioClip> _clip;
    /// In game time.
    float _finishAt = 0;
};

/// What is playing, by whoever asked for it.
class AudioPlayList {
public:
    void Add(Owner key, const AudioPlayInfo& info);
    void Stop(Owner key);
    void StopAll();

private:
    OrderedMap<Owner, std::vector<AudioPlayInfo>> _dict;
};

} // namespace Orvanta
