/*
 * Plays music and sound effects through a persistent singleton, with one source for music and a
 * fixed pool for effects. A request resolves a path or clip, sets up a source and ends in Play,
 * which starts it and files it in the play list under an owner key so that it can be stopped
 * later. A music list runs as a coroutine on the same music source, so that coroutine is stopped
 * before other music starts. Mute states live in the preferences and are copied to the sources.
 */
#include "sdk/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/content/Register.h"
#include "engine/platform/Preferences.h"
#include "sdk/util/ObjectUtil.h"
#include "services/audio/AudioFocus.h"

namespace Orvanta::Core::Audio {
namespace {

namespace AudioFocus = Services::AudioFocus;

constexpr std::string_view MuteBgmKey = "IsMuteBGM";
constexpr std::string_view MuteSfxKey = "IsMuteSFX";

Ref<AudioSource> CreateSource(std::string name, Ref<Transform> parent)
{
    const Ref<AudioSource> source = SceneObject::Create(std::move(name), parent)->AddComponent<AudioSource>();
    source->PlayOnEnable = false;
    return source;
}

void TakeAudioFocus()
{
    constexpr int firstLevelWithAttributes = 26;
    constexpr AudioFocus::Attributes gameMusic{.usage = 14, .contentType = 2};

    const int level = AudioFocus::SystemLevel();
    Log::Info("[AudioManager] sdkInt: {}", level);
    // Below level 26 the request names a stream instead of attributes: 25 takes this branch, 26
    // goes on to the attribute request.
    if (level < firstLevelWithAttributes) {
        const int result = AudioFocus::RequestForStream(AudioFocus::MusicStream, AudioFocus::Gain);
        return Log::Info("[AudioManager] requestAudioFocus (legacy) result: {}", result);
    }
    Log::Info("[AudioManager] audioAttributesBuilder created");
    Log::Info("[AudioManager] audioAttributes built: usage {}, content {}", gameMusic.usage, gameMusic.contentType);
    Log::Info("[AudioManager] focusBuilder created");
    Log::Info("[AudioManager] focusRequest built: gain {}", AudioFocus::Gain);
    Log::Info("[AudioManager] requestAudioFocus result: {}", AudioFocus::Request(AudioFocus::Gain, gameMusic));
}

} // namespace

REGISTER(AudioManager);

void AudioManager::Init(int sfxSourceCount, int autoClearCondition, int autoClearTargetCount)
{
    // The first call builds the manager and later ones change nothing. Instance() calls this with
    // the default arguments, so an Init with its own counts has to come before the first
    // Instance().
    if (_instance)
        return;
    _instance = ObjectUtil::CreatePersistent<AudioManager>();
    _instance->CreateSources(sfxSourceCount);
    _instance->_cachedAudio = Orvanta::CacheAudio(autoClearCondition, autoClearTargetCount);
    // Comes after CreateSources, because ApplyMutes dereferences the music source.
    _instance->ApplyMutes();
}

Ref<AudioManager> AudioManager::Instance()
{
    Init();
    return _instance;
}

bool AudioManager::IsMuteBGM() { return Preferences::GetInt(MuteBgmKey) == 1; }

void AudioManager::SetIsMuteBGM(bool mute)
{
    // Saved first, since ApplyMutes reads the setting back from the preferences.
    Preferences::SetInt(MuteBgmKey, mute ? 1 : 0);
    Instance()->ApplyMutes();
}

bool AudioManager::IsMuteSFX() { return Preferences::GetInt(MuteSfxKey) == 1; }

void AudioManager::SetIsMuteSFX(bool mute)
{
    Preferences::SetInt(MuteSfxKey, mute ? 1 : 0);
    Instance()->ApplyMutes();
}

bool AudioManager::IsPlayingBGM() { return Instance()->_bgm && _instance->_bgm->IsPlaying(); }

bool AudioManager::CacheAudio(const std::string& path, bool preload)
{
    return Instance()->_cachedAudio.OnPreloadAudio(path, preload);
}

void AudioManager::ClearAudio_All()
{
    StopAudio_All();
    Instance()->_cachedAudio.Clear();
}

void AudioManager::ClearAudio_BasedOnPriority(int remainingCount) { Instance()->_cachedAudio.Trim(remainingCount); }

AudioPlayInfo AudioManager::PlayBGM(const PathOrClip& clip, float volume, float pitch, bool loop, float delay, bool)
{
    // Also creates the manager if needed, so _instance can be used below. The old music stops even
    // if the new clip cannot be resolved.
    StopBGMList();
    return _instance->PlayMusic(_instance->Resolve(clip), volume, pitch, loop, delay);
}

AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> paths, float volume, float pitch, bool loop)
{
    AudioManager& self = *Instance();
    // Two list coroutines would compete for the one music source, so the old one ends first.
    self._bgmListRoutine.Stop();
    self._bgmListRoutine = self.StartRoutine(self.CoroutineBGMList(std::move(paths), volume, pitch, loop));
    const AudioPlayInfo info(self._bgm, 0);
    self._playList.Add(&self, info);
    return info;
}

void AudioManager::StopBGMList()
{
    Instance()->_bgmListRoutine.Stop();
    _instance->_bgm->Stop();
}

AudioPlayInfo AudioManager::PlaySFX(const PathOrClip& clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option)
{
    return PlaySFX(Instance(), clip, volume, pitch, loop, delay, option);
}

AudioPlayInfo AudioManager::PlaySFX(Owner key, const PathOrClip& clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option)
{
    AudioManager& self = *Instance();
    const Resolved resolved = self.Resolve(clip);
    // No source is looked for without a clip, so a missing clip does not cause the warning about a
    // full pool. Either failure returns an empty info.
    const Ref<AudioSource> source = resolved.clip ? self.GetSource() : nullptr;
    if (!source)
        return {};
    // Pool sources are reused, so these settings are written again for each sound; otherwise it
    // would inherit the volume or looping of the one before.
    source->Clip = resolved.clip;
    source->Volume = volume;
    source->Pitch = pitch;
    source->Loop = loop;
    (option == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option).ApplyOption(source);
    // A sound without a key is filed under the manager, the key that music also uses, so stopping
    // that key reaches both.
    return self.Play(key.IsSet() ? key : Owner(&self), source, resolved, delay);
}

void AudioManager::StopAudio_All()
{
    // A sequence would otherwise take the silence for the end of its piece, and start the next.
    Instance()->_bgmListRoutine.Stop();
    _instance->_playList.StopAll();
}

void AudioManager::StopAudio_TargetKey(Owner key) { Instance()->_playList.Stop(key); }

// Does not end auto-positioning: while that runs, its next step overwrites this position.
void AudioManager::SetListener_Position(Vec3 position) { Instance()->_listener->GetTransform()->SetPosition(position); }

void AudioManager::SetListener_AutoPositioning(Ref<Transform> target)
{
    AudioManager& self = *Instance();
    self._listenerRoutine.Stop();
    self._listenerRoutine = self.StartRoutine(self.CoroutineListener_AutoPositioning(target));
}

void AudioManager::SetSfxMixer(const std::string& bus)
{
    // Tests _instance directly, so that setting a bus does not create the manager. The music
    // source keeps its own bus.
    if (!_instance)
        return Log::Warning("[AudioManager - SetSfxMixer] _instance is null !");
    for (const Ref<AudioSource>& source : _instance->_sfxPool)
        if (source)
            source->Bus = bus;
}

void AudioManager::SetMixWithOthers(bool mix)
{
    Log::Info("[AudioManager] SetMixWithOthers: {}", mix ? "True" : "False");
    try {
        AudioFocus::Connect();
        Log::Info("[AudioManager] audioManager acquired");
        if (mix)
            Log::Info("[AudioManager] abandonAudioFocus result: {}", AudioFocus::Abandon());
        else
            TakeAudioFocus();
    } catch (const AudioFocus::Unavailable& error) {
        Log::Error("[AudioManager] SetMixWithOthers exception: {}", error.what());
    }
}

void AudioManager::CreateSources(int sfxSourceCount)
{
    _listener = SceneObject::Create("Listener", GetTransform())->AddComponent<AudioListener>();
    _bgm = CreateSource("BGM", GetTransform());
    _bgm->Bus = Engine::Audio::MusicBus;
    _bgm->Priority = 200;

    const Ref<Transform> pool = SceneObject::Create("SFXPool", GetTransform())->GetTransform();
    for (int i = 0; i < sfxSourceCount; ++i)
        _sfxPool.push_back(CreateSource(fmt::format("SFX_{:02}", i), pool));
}

void AudioManager::ApplyMutes()
{
    _bgm->Mute = IsMuteBGM();
    for (const Ref<AudioSource>& source : _sfxPool)
        if (source)
            source->Mute = IsMuteSFX();
}

AudioManager::Resolved AudioManager::Resolve(const PathOrClip& clip)
{
    // A clip handed over directly has no cache entry, so its info stays null and Play skips the
    // chaining. A path the cache cannot supply gives a null clip, which callers check for.
    if (const auto* given = std::get_if<Ref<AudioClip>>(&clip))
        return {*given, nullptr};
    const std::shared_ptr<ClipInfo> info = _cachedAudio.GetClipInfo(std::get<std::string>(clip));
    return {info ? info->Clip() : nullptr, info};
}

Ref<AudioSource> AudioManager::GetSource()
{
    // Searches round robin from the source after the last one used. With 4 sources and a last
    // index of 2, the order is 3, 0, 1, 2. A busy source is not cut off, and an empty pool skips
    // the loop, so the remainder is never taken by zero.
    for (int step = 1; step <= Count(_sfxPool); ++step) {
        const int index = (_lastPlayedIndex + step) % Count(_sfxPool);
        if (_sfxPool[index] && !_sfxPool[index]->IsPlaying()) {
            _lastPlayedIndex = index;
            return _sfxPool[index];
        }
    }
    Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

AudioPlayInfo AudioManager::PlayMusic(const Resolved& clip, float volume, float pitch, bool loop, float delay)
{
    if (!clip.clip)
        return {};
    _bgm->Volume = volume;
    _bgm->Pitch = pitch;
    _bgm->Loop = loop;
    _bgm->Clip = clip.clip;
    return Play(this, _bgm, clip, delay);
}

AudioPlayInfo AudioManager::Play(Owner key, Ref<AudioSource> source, const Resolved& clip, float delay)
{
    delay = std::max(delay, 0.0f);
    source->PlayDelayed(delay);

    if (clip.info)
        clip.info->Chain(source);
    const AudioPlayInfo info(source, delay);
    _playList.Add(key, info);
    return info;
}

Routine AudioManager::CoroutineBGMList(std::vector<std::string> paths, float volume, float pitch, bool loop)
{
    // The shared pointers keep the entries alive for the whole run, even if the cache drops them
    // meanwhile.
    std::vector<std::shared_ptr<ClipInfo>> entries;
    for (const std::string& path : paths)
        if (const std::shared_ptr<ClipInfo> entry = path.empty() ? nullptr : _cachedAudio.GetClipInfo(path))
            entries.push_back(entry);

    const int count = Count(entries);
    int index = 0, misses = 0;
    while (index < count) {
        const std::shared_ptr<ClipInfo>& entry = entries[index];
        // Played without looping, whatever the list's own flag says, because the coroutine waits
        // for the source to fall silent before it moves on.
        const bool started = PlayMusic({entry->Clip(), entry}, volume, pitch, false, 0).IsPlaying();
        if (++index >= count && loop)
            index = misses = 0;
        // A piece that does not start passes without suspending, so a looping list with nothing
        // playable would spin forever; misses ends it. With 3 such pieces it counts 1, 2, is reset
        // by the wrap and counts 1 again, then 2 and 3, so the fifth attempt returns.
        if (started)
            co_await While([this] { return _bgm->IsPlaying(); });
        else if (++misses >= count)
            co_return;
    }
}

Routine AudioManager::CoroutineListener_AutoPositioning(Ref<Transform> target)
{
    if (!_listener)
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
    else if (!target)
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");

    // Both are tested again after each frame, so following ends once either is gone. The null
    // cases logged above fall straight through.
    while (_listener && target) {
        _listener->GetTransform()->SetPosition(target->Position());
        co_await NextFrame();
    }
}

} // namespace Orvanta::Core::Audio
