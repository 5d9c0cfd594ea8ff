/*
 * Plays tiny synthesised sounds and checks their gain, lifetime and history by moving the engine's
 * clock. The fixture adds the assets, a test starts them by name, component or playlist, and the
 * result is read from the voice handle, which turns false once its sound has ended. Voices keep
 * their time and gain without an open device, so just the tests about the device itself switch
 * audio on in the settings. Those choose the driver first.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Levels.h"
#include "engine/audio/MixRecorder.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/PlaylistController.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest()
    {
        // With no pitch spread and no release, end times can be worked out by hand: beep lasts 1
        // second, or 0.5 in the quick variation, which doubles the pitch. The limit of two voices
        // matters to the crowd test.
        Content::AddFile("beep.yaml", "{asset: Sound, voices: 2, pitchSpread: 0, layers: [{length: 1, release: 0}],"
                                      " variations: [{name: plain}, {name: quick, pitch: 2}]}");
        Content::AddFile("hum.yaml", "{asset: Sound, loop: 2, bus: Ambience, layers: [{length: 2}]}");
        Content::AddFile("drone.yaml", "{asset: Sound, loop: 3, layers: [{length: 3}]}");
        Content::AddFile("pair.yaml", "{asset: Playlist, tracks: [hum, drone], fade: 1}");
    }
};

TEST_F(AudioTest, VoicesLastTheirLengthInRealTime)
{
    // Game time stands still for the whole test, so whatever ends here does so by real time.
    Time::SetScale(0);
    const Random::State stream = Random::GetState();
    const Voice quick = Audio::Play("beep", {.variation = "quick"});
    // It is queued for one second ahead and so plays from 1 to 2 on the audio clock. Until then
    // the handle is valid but its gain is 0.
    const Voice late = Audio::Play("beep", {.pitch = 1, .startAt = Audio::Clock() + 1});
    Advance(0.45);
    EXPECT_TRUE(quick);
    EXPECT_EQ(late.Gain(), 0);
    Advance(0.1);
    EXPECT_FALSE(quick);
    // The time spent minimised must not count. The clock stands at 0.55 before it and at 1.85
    // after the next advance, so the late voice is still sounding, and it ends by 2.05.
    Minimise(30);
    Advance(1.3);
    EXPECT_TRUE(late);
    Advance(0.2);
    EXPECT_FALSE(Audio::IsPlaying("beep"));
    EXPECT_EQ(Audio::TimesPlayed("beep"), 2);
    // Starting a sound must not draw from the shared random stream, or playing audio would change
    // whatever else uses it.
    EXPECT_TRUE(Random::GetState() == stream);
    EXPECT_FALSE(AudioDevice::IsOpen());
}

TEST_F(AudioTest, EmptyAndUnknownNamesAreHarmless)
{
    for (const char* name : {"", "[Uncategorized]", "bleep", "bleep"}) {
        EXPECT_FALSE(Audio::Play(name));
        Audio::FadeOut(name, 1);
    }
    // The unknown name is tried twice, and faded as well, yet just one warning is allowed in all.
    EXPECT_EQ(Logged(LogLevel::Warning, "no sound"), 1);
    EXPECT_TRUE(Audio::History().empty());
}

TEST_F(AudioTest, AHandleToAnEndedVoiceStaysStaleWhenTheSlotPlaysAgain)
{
    const Voice old = Audio::Play("beep");
    old.Stop();
    Advance(0.1);
    const Voice hum = Audio::Play("hum");
    Advance(0.1);
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Gain(), 0);
    // Calls through the stale handle have to do nothing. If they went by slot alone, they would
    // stop or fade the hum that started afterwards.
    old.Stop();
    old.FadeOut(1);
    EXPECT_TRUE(hum);
    EXPECT_GT(hum.Gain(), 0);
    EXPECT_EQ(Mixer::Voices().size(), 1u);
}

TEST_F(AudioTest, ACrowdOfOneSoundIsThinned)
{
    const Voice first = Audio::Play("beep"), second = Audio::Play("beep");
    EXPECT_LT(second.Gain(), first.Gain());
    // A third beep exceeds the limit of two voices. It still plays, and the oldest gives way to
    // it.
    EXPECT_TRUE(Audio::Play("beep"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(AudioTest, LoopsFadeMuteAndStopByNameOrBus)
{
    const Voice hum = Audio::Play("hum"), drone = Audio::Play("drone");
    // Ten seconds is several times the length of either loop, so both must have wrapped round, and
    // any ease-in is over before gains are compared.
    Advance(10);
    Audio::SetBusMuted("Ambience", true);
    EXPECT_EQ(hum.Gain(), 0);
    Audio::FadeOut("drone", 2);
    Advance(1);
    // One second into a two-second fade leaves half the gain.
    EXPECT_NEAR(drone.Gain(), 0.5f, 0.02f);
    // The drone names no bus in its asset, so stopping Effects also shows that this is the
    // default. The muted hum, on Ambience, plays on.
    Audio::StopBus("Effects");
    EXPECT_FALSE(drone);
    Audio::SetBusMuted("Ambience", false);
    EXPECT_EQ(hum.Gain(), 1);
    hum.FadeOut(1);
    Advance(1.1);
    EXPECT_FALSE(hum);
}

TEST_F(AudioTest, SourcesFollowTheirObject)
{
    const Ref<SceneObject> object =
        InstantiateYaml("{position: [4, 0, 0], AudioSource: {clip: beep, loop: true, spatial: {spatialBlend: 1}}}");
    const Voice voice = object->GetComponent<AudioSource>()->GetVoice();
    EXPECT_EQ(voice.Gain(), 1);
    InstantiateYaml("{AudioListener: {}}");
    // The gain falls as one over the distance: 1/4 at four units, and 1/2 after the move to two.
    // Without a listener it was 1, and adding one takes effect with no frame in between.
    EXPECT_EQ(voice.Gain(), 0.25f);
    object->GetTransform()->SetPosition({0, 0, 2});
    Advance(3);
    EXPECT_EQ(voice.Gain(), 0.5f);
    // Deactivating the object ends its voice at once, though the source loops.
    object->SetActive(false);
    EXPECT_FALSE(voice);
}

TEST_F(AudioTest, PlaylistsGoRoundAndFadeApartFromTheSounds)
{
    const auto music = InstantiateYaml("{PlaylistController: {playlist: pair, playOnStart: true}}")
                           ->GetComponent<PlaylistController>();
    Audio::SetSoundsMuted(true);
    Audio::SetBusVolume(Audio::MusicBus, 0.5f);
    Advance(1.5);
    // The hum lasts 2 seconds and fades over its last one, so at 1.5 it is at half. Times the bus
    // volume of 0.5, that gives 0.25, and muting the sounds has no part in it.
    EXPECT_NEAR(music->GetVoice().Gain(), 0.25f, 0.02f);
    Advance(4);
    // The tracks follow one another without overlapping: hum until 2, drone until 5, then hum
    // again at 5.5.
    EXPECT_THAT(Audio::History(), testing::ElementsAre("hum", "drone", "hum"));
    EXPECT_EQ(Audio::Play("beep").Gain(), 0);

    Time::SetScale(0);
    music->Restart();
    music->SetVolume(0);
    music->FadeToVolume(1, 2);
    Advance(0.8);
    // After 0.8 of 2 seconds the volume is 0.4, and the bus halves it to 0.2. The track's own
    // closing fade starts at 1 second and does not interfere yet. The fade runs although game time
    // is stopped.
    EXPECT_NEAR(music->GetVoice().Gain(), 0.2f, 0.01f);
}

TEST_F(AudioTest, MusicTakesAChannelFromEffectsOnADevice)
{
    // OpenAL Soft reads this variable when it starts, so it is set before audio is enabled. Its
    // null driver behaves as a device but makes no sound.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Settings::Set("audio.enabled", true);
    for (int i = 0; i < 120; ++i)
        InstantiateYaml("{AudioSource: {clip: beep, loop: true}}");
    Step(3);
    ASSERT_TRUE(AudioDevice::IsOpen());
    EXPECT_FALSE(AudioDevice::HasFreeChannel());

    const auto music = InstantiateYaml("{PlaylistController: {playlist: pair}}")->GetComponent<PlaylistController>();
    music->Restart();
    Step(3);
    // No channel was free a moment ago, so music can be playing on one just by taking it from an
    // effect.
    EXPECT_TRUE(AudioDevice::IsPlaying(music->GetVoice().Get()->channel));

    // Unloading the clip must also release the channels of the voices that use it.
    Assets::Load<AudioClip>("beep")->Unload();
    EXPECT_TRUE(AudioDevice::HasFreeChannel());
}

TEST_F(AudioTest, WithoutADeviceItPlaysSilently)
{
    setenv("ALSOFT_DRIVERS", "none", 1);
    Settings::Set("audio.enabled", true);
    const Voice voice = Audio::Play("beep");
    EXPECT_TRUE(voice);
    // The beep lasts 1 second, so a voice without a device still runs out on time.
    Advance(1.1);
    EXPECT_FALSE(voice);
    EXPECT_EQ(Logged("No sound device"), 1);
}

} // namespace

TEST_F(AudioTest, TheRecordingHoldsWhatWouldBeHeard)
{
    // A steady tone, so that any jump in the recording comes from the mixing and not the sound.
    Content::AddFile("tone.yaml", "{asset: Sound, loop: 0.5, volume: 0.5, pitchSpread: 0,"
                                  " layers: [{wave: Sine, pitch: 440, length: 0.5, attack: 0, release: 0}]}");
    // The recording settings come before the first sound, so that the tone is in the mix from its
    // start.
    Settings::Set("audio.record", (DataFolder() / "mix.wav").string());
    Settings::Set("audio.recordSeconds", 2);
    Audio::Play("tone");
    Audio::Play("beep", {.startAt = Audio::Clock() + 1});
    // This runs for 2.5 seconds, past the recording's limit of 2.
    for (int frame = 0; frame < 150; ++frame)
        Advance(1.0 / 60);

    const Samples& mix = MixRecorder::Recording();
    ASSERT_EQ(mix.channels.size(), 2u);
    EXPECT_EQ(mix.Frames(), Samples::FramesIn(2)) << "the recording stops at its limit";
    const std::vector<float>& left = mix.channels[0];
    // After the loop's ease-in, the tone stands at its peak, 3 dB down in each ear, and each of its many seams is
    // as smooth as the rest of the wave.
    float peak = 0, steepest = 0;
    // The window starts after the ease-in and stops before the beep joins at 1 second. It includes
    // the seam at 0.5, where the tone has completed 220 whole cycles.
    for (size_t i = Samples::FramesIn(0.2); i < Samples::FramesIn(1); ++i) {
        peak = std::max(peak, std::abs(left[i]));
        steepest = std::max(steepest, std::abs(left[i] - left[i - 1]));
    }
    EXPECT_NEAR(peak, 0.5f * std::sqrt(0.5f), 0.01f);
    // A sine of amplitude A changes by at most A * 2 * Pi * frequency / rate from one sample to
    // the next. A tenth is allowed on top, and a click at a seam would exceed it.
    EXPECT_LT(steepest, 0.5f * std::sqrt(0.5f) * 2 * Math::Pi * 440 / Samples::Rate * 1.1f);
    EXPECT_EQ(left, mix.channels[1]);
    EXPECT_GT(AudioLevels::Measure(mix).peak, peak) << "the late beep is heard on top";

    MixRecorder::Finish();
    EXPECT_TRUE(Files::Exists(DataFolder() / "mix.wav"));
    EXPECT_THAT(Files::Read(DataFolder() / "mix.wav.levels.txt").value_or(""), testing::HasSubstr("+beep"));
}
