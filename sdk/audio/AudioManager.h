#pragma once

#include "engine/audio/AudioListener.h"
#include "sdk/audio/AudioPlayList.h"
#include "sdk/audio/CacheAudio.h"
#include "sdk/audio/PlayOption3D.h"

#include <variant>

namespace Orvanta {
namespace Core::Audio {

/// The SDK's own player: one music source and a pool of effect sources. It is created by its first use.
class AudioManager : public Component {
    ENGINE_TYPE(AudioManager, Component)

public:
    /// A path goes through the cache.
    using PathOrClip = std::variant<std::string, Ref<AudioClip>>;

    /// Only the first call counts.
    static void Init(int sfxSourceCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);
    static Ref<AudioManager> Instance();

    // Kept in the preferences
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool mute);

    static bool IsPlayingBGM();

    static bool CacheAudio(const std::string& path, bool preload);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int remainingCount);

    /// Always starts from the beginning, forced or not.
    static AudioPlayInfo PlayBGM(const PathOrClip& clip, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    /// Paths that do not load are left out.
    static AudioPlayInfo PlayBGMList(std::vector<std::string> paths, float volume = 1, float pitch = 1,
                                     bool loop = true);
    static void StopBGMList();

    static AudioPlayInfo PlaySFX(const PathOrClip& clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option = {});
    /// The key is any object, by which the play can be stopped later.
    static AudioPlayInfo PlaySFX(Owner key, const PathOrClip& clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option = {});

    static void StopAudio_All();
    static void StopAudio_TargetKey(Owner key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(Vec3 position);
    static void SetListener_AutoPositioning(Ref<Transform> target);
    /// Sends every effect to that bus.
    static void SetSfxMixer(const std::string& bus);
    /// Lets other apps be heard as well, or takes the audio focus from them.
    static void SetMixWithOthers(bool mix);

private:
    /// A clip, with its cache entry if it came by path.
    struct Resolved {
        Ref<AudioClip> clip;
        std::shared_ptr<ClipInfo> info;
    };

    void CreateSources(int sfxSourceCount);
    void ApplyMutes();
    Resolved Resolve(const PathOrClip& clip);
    Ref<AudioSource> GetSource();
    /// On the music source, which the caller has stopped.
    AudioPlayInfo PlayMusic(const Resolved& clip, float volume, float pitch, bool loop, float delay);
    /// Plays a source that is set up, and keeps a record of it.
    AudioPlayInfo Play(Owner key, Ref<AudioSource> source, const Resolved& clip, float delay);
    Routine CoroutineBGMList(std::vector<std::string> paths, float volume, float pitch, bool loop);
    Routine CoroutineListener_AutoPositioning(Ref<Transform> target);

    static inline Ref<AudioManager> _instance;

    Ref<AudioListener> _listener;
    Ref<AudioSource> _bgm;
    std::vector<Ref<AudioSource>> _sfxPool;
    Orvanta::CacheAudio _cachedAudio;
    AudioPlayList _playList;
    RoutineHandle _bgmListRoutine;
    RoutineHandle _listenerRoutine;
    int _lastPlayedIndex = -1;
};

} // namespace Core::Audio

using Core::Audio::AudioManager;

} // namespace Orvanta
