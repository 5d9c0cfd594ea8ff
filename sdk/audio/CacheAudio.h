#pragma once

#include "engine/audio/AudioSource.h"
#include "sdk/Prelude.h"

namespace Orvanta {

/// A cached clip, with how much it is used.
class ClipInfo {
public:
    ClipInfo(std::string path, Ref<AudioClip> clip) : _path(std::move(path)), _clip(clip) {}

    const std::string& Path() const { return _path; }
    Ref<AudioClip> Clip() const { return _clip; }
    /// How often it was started.
    uint32_t Priority() const { return _priority; }
    /// Whether a source still plays it.
    bool HasValidChain();

    void Chain(Ref<AudioSource> source);
    /// Frees the clip's samples and forgets it for good.
    void Clear();

private:
    void Prune();

    std::string _path;
    Ref<AudioClip> _clip;
    uint32_t _priority = 0;
    std::vector<Ref<AudioSource>> _chain;
};

/// Clips by their path. When it fills up, it forgets those used least.
class CacheAudio {
public:
    explicit CacheAudio(int autoClearCondition = 0, int autoClearTargetCount = 0);

    bool OnPreloadAudio(const std::string& path, bool preload);
    /// Null, with a warning, when there is no such clip.
    std::shared_ptr<ClipInfo> GetClipInfo(const std::string& path);
    /// Clips that are playing stay, even beyond that count.
    void Trim(int remainingCount);
    void Clear();

    std::vector<std::string> Paths() const { return _dict.Keys(); }

private:
    OrderedMap<std::string, std::shared_ptr<ClipInfo>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

} // namespace Orvanta
