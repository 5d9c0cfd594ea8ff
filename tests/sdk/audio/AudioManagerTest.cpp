/*
 * Plays effects, music lists and cached clips through the engine's audio, steps time forward, then
 * reads the result from sources, play history and the log. Effects return an AudioPlayInfo record
 * tied to a pooled source, and much of the checking concerns what such a record or a cache entry
 * may still affect once its source has moved on. The remaining tests cover the listener, audio
 * focus and a scene that runs with the screen log.
 */
#include "sdk/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "sdk/util/ScreenLogPrinter.h"
#include "services/audio/AudioFocus.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;
using testing::ElementsAre;

namespace {

using SdkAudio = EngineTest;

TEST_F(SdkAudio, EffectsShareThePoolAndStopByKey)
{
    // Two sources make the limits easy to reach: the first two effects fill the pool, and the
    // third gets a record without a source and one logged complaint.
    AudioManager::Init(2);
    const Lifetime key;
    const AudioPlayInfo keyed = AudioManager::PlaySFX(&key, "coin", 1, 1, true);
    const AudioPlayInfo plain = AudioManager::PlaySFX("victory");
    EXPECT_EQ(plain.Source()->Name(), "SFX_01");
    EXPECT_EQ(plain.Source()->Spatial.maxDistance, 500);
    EXPECT_FALSE(AudioManager::PlaySFX("click").Source());
    EXPECT_EQ(Logged("Need more SFX's Source"), 1);

    // Muting silences the voice but does not end playback, so both effects still hold their
    // sources afterwards.
    AudioManager::SetIsMuteSFX(true);
    Advance(1);
    EXPECT_EQ(plain.Source()->GetVoice().Gain(), 0);
    EXPECT_TRUE(keyed.IsPlaying());
    // Stopping by key ends the effect started with that key and leaves the unkeyed one running.
    // Its source is then the one free place in the pool, so the next effect has to reuse it.
    AudioManager::StopAudio_TargetKey(&key);
    EXPECT_TRUE(plain.IsPlaying());

    // The old record must not stop what its source plays now.
    const AudioPlayInfo next = AudioManager::PlaySFX("click");
    keyed.Stop();
    EXPECT_TRUE(next.IsPlaying());
    AudioManager::ClearAudio_All();
    EXPECT_FALSE(next.IsPlaying() || plain.IsPlaying());
}

TEST_F(SdkAudio, AFullCacheKeepsWhatPlaysAndWhatIsUsedMost)
{
    const std::vector<Ref<AudioClip>> clips = Assets::LoadAll<AudioClip>("audio/rewards");
    const auto path = [&](int index) { return clips.at(index)->Name(); };
    CacheAudio cache(4, 2);
    // Fills the cache with clips 0 to 14, none of them in use yet.
    for (int i = 0; i < 15; ++i)
        cache.OnPreloadAudio(path(i), false);

    const auto source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    // One source is chained to clip 12 twice and then to clip 14 once. It ends up playing 14, so
    // 12 has the most uses but is no longer playing.
    for (const int index : {12, 12, 14}) {
        source->Clip = clips[index];
        source->Play();
        cache.GetClipInfo(path(index))->Chain(source);
    }
    // Adding a sixteenth clip cuts the cache to eight. Clips 12 and 14 survive although they were
    // loaded late, while unused 5 to 11 and 13 go.
    cache.OnPreloadAudio(path(15), false);
    EXPECT_THAT(cache.Paths(), ElementsAre(path(0), path(1), path(2), path(3), path(4), path(12), path(14), path(15)));
    // Even a trim to zero spares clip 14, because its source is still playing it. Past use alone
    // no longer protects 12.
    cache.Trim(0);
    EXPECT_THAT(cache.Paths(), ElementsAre(path(14)));
}

TEST_F(SdkAudio, ASequenceSkipsWhatIsMissingAndLoopsUntilStopped)
{
    // The unknown name and the empty one are passed over without ending the list, so click still
    // follows coin. The final false turns looping off.
    AudioManager::PlayBGMList({"coin", "missing", "", "click"}, 1, 1, false);
    Advance(3);
    EXPECT_THAT(Audio::History(), ElementsAre("coin", "click"));
    EXPECT_FALSE(AudioManager::IsPlayingBGM());

    AudioManager::PlayBGMList({"coin", "click"});
    Advance(3);
    // Without looping, this list would play coin just once, so a count above three shows that it
    // repeats.
    EXPECT_GT(Audio::TimesPlayed("coin"), 3);
    AudioManager::StopAudio_All();
    Step(2);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(SdkAudio, TheListenerFollowsItsTarget)
{
    const Ref<Transform> target = SceneObject::Create("Crab")->GetTransform();
    AudioManager::SetListener_AutoPositioning(target);
    target->SetPosition({3, 0, 0});
    Step();
    // The listener must outlive its target and stay at the last position it followed. The steps
    // after the destruction give it frames in which to run without one.
    Destroy(target->GetSceneObject());
    Step(2);
    EXPECT_EQ(AudioListener::Current()->GetTransform()->Position(), Vec3(3, 0, 0));
}

TEST_F(SdkAudio, TakesAndGivesUpTheFocus)
{
    AudioManager::SetMixWithOthers(false);
    EXPECT_TRUE(Services::AudioFocus::IsHeld());
    AudioManager::SetMixWithOthers(true);
    // Focus was given up by the call before, so the next request has to ask again and meets the
    // failure. The error is logged and focus stays unheld.
    Settings::Set("audioFocus.state", "failing");
    ExpectError("SetMixWithOthers exception");
    AudioManager::SetMixWithOthers(false);
    EXPECT_FALSE(Services::AudioFocus::IsHeld());
}

TEST_F(SdkAudio, WorksInTheGalleryBesideTheScreenLog)
{
    Scenes::LoadNow("Gallery");
    PressKey(Key::F7);
    PressKey(Key::F8);
    Step(3);
    EXPECT_EQ(Audio::TimesPlayed("chirp"), 1);
    EXPECT_THAT(ScreenLogPrinter::_inst->_handlers.at(0)->Log, testing::EndsWith("FPS: 60"));
    Screenshot("sdk-screen-log");
}

} // namespace
