/*
 * Keeps clips by path and drops the least started ones when the cache fills up. A lookup that
 * misses loads the clip, trimming before it adds the entry. Each entry tracks the sources that
 * play it, and one with a live source survives a trim.
 */
#include "sdk/audio/CacheAudio.h"

#include <algorithm>

namespace Orvanta {

bool ClipInfo::HasValidChain()
{
    Prune();
    return !_chain.empty();
}

void ClipInfo::Chain(Ref<AudioSource> source)
{
    if (!source)
        return Log::Warning("[ClipInfo - Chain] AudioSource is null !");
    if (!_clip)
        return Log::Warning("[ClipInfo - Chain] Linked is null !");
    Prune();
    _chain.push_back(source);
    ++_priority;
}

void ClipInfo::Clear()
{
    if (_clip)
        _clip->Unload();
    _clip = nullptr;
    _priority = 0;
    _chain.clear();
}

void ClipInfo::Prune()
{
    std::erase_if(_chain, [this](const Ref<AudioSource>& source) {
        return !source || !source->IsPlaying() || source->Clip != _clip;
    });
}

// Floors apply, so the default zeros give 16 and 8.
CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, 16)), _autoClearTargetCount(std::max(autoClearTargetCount, 8))
{}

bool CacheAudio::OnPreloadAudio(const std::string& path, bool preload)
{
    const std::shared_ptr<ClipInfo> cached = _dict.ValueOr(path);
    const Ref<AudioClip> clip = cached ? cached->Clip() : Assets::TryLoad<AudioClip>(path);
    if (preload && clip)
        clip->Preload();
    if (cached)
        return true;
    if (!clip) {
        Log::Warning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", path);
        return false;
    }

    // With limits of 64 and 32, a new clip that finds 63 entries trims them to 31 and becomes the
    // 32nd, if enough are idle.
    if (Count(_dict) >= _autoClearCondition - 1)
        Trim(_autoClearTargetCount - 1);
    _dict[path] = std::make_shared<ClipInfo>(path, clip);
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(const std::string& path)
{
    if (!OnPreloadAudio(path, false))
        Log::Warning("[CacheAudio - GetClipInfo] Clip({}) is null !", path);
    return _dict.ValueOr(path);
}

void CacheAudio::Trim(int remainingCount)
{
    std::vector<std::shared_ptr<ClipInfo>> idle = _dict.Values();
    std::erase_if(idle, [](const std::shared_ptr<ClipInfo>& info) { return info->HasValidChain(); });
    // Most started first, so the loop takes the least started from the back.
    std::ranges::stable_sort(idle, std::greater(), &ClipInfo::Priority);
    // The idle list still owns the entry while its own path serves as the key to erase.
    for (; Count(_dict) > remainingCount && !idle.empty(); idle.pop_back())
        _dict.erase(idle.back()->Path());
}

void CacheAudio::Clear()
{
    for (const auto& [path, info] : _dict)
        info->Clear();
    _dict.clear();
}

} // namespace Orvanta
