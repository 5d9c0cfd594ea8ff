/*
 * Synthesises sounds and music to plain samples and measures them, with no playback involved. Two
 * tests sweep the game's own assets, judging them against limits and against the median of their
 * kind, so a newly added clip is covered without being listed. The others add small assets of
 * their own to pin down note timing, the content check and the WAV format.
 */
#include "engine/audio/Levels.h"
#include "engine/audio/Music.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundName.h"
#include "engine/content/Register.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Engine;

namespace {

using Synthesis = EngineTest;

// It exists to give the content check a list of sound names to look through.
class Noisemaker : public Asset {
    ENGINE_TYPE(Noisemaker, Asset)
    std::vector<SoundName> m_Sounds;
};
REGISTER(Noisemaker, m_Sounds);

// Returns the largest jump between neighbouring samples, which is where a click shows up. Fewer
// than two samples give 0.
float SteepestStep(std::span<const float> samples)
{
    float steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

// Runs the checks that hold for any clip and returns the samples, so that the caller can measure
// them without synthesising again. The trace puts the clip's name on each failure.
Samples ExpectClean(const AudioClip& clip)
{
    SCOPED_TRACE(clip.Name());
    Samples samples = clip.Synthesiser()();
    EXPECT_NEAR(static_cast<double>(samples.Frames()) / Samples::Rate, clip.Length(), 1e-3);
    EXPECT_GT(samples.Peak(), 0.05f);
    EXPECT_LT(samples.Peak(), 0.7f) << "leave room for the other sounds";

    for (const std::span<const float> channel : samples.channels) {
        // An offset thumps when the sound is cut short. A sample that is no number fails here too.
        EXPECT_NEAR(std::reduce(channel.begin(), channel.end(), 0.0) / static_cast<double>(channel.size()), 0, 0.015);
        if (clip.IsSeamless()) {
            // A loop may wrap at any height, so its seam is judged against the wave itself: the
            // jump from last sample to first may be up to 1.2 times the steepest step in the 200
            // samples on either side. Each channel needs at least 200 samples for this.
            const float around = std::max(SteepestStep(channel.first(200)), SteepestStep(channel.last(200)));
            EXPECT_LE(std::abs(channel.front() - channel.back()), around * 1.2f) << "the loop's seam clicks";
        } else {
            // Both the first value and the slope count. A sound that starts at zero but leaps up
            // in the next samples clicks as well.
            EXPECT_LT(std::abs(channel.front()) + SteepestStep(channel.first(4)), 0.005f) << "it starts with a click";
            EXPECT_LT(std::abs(channel.back()) + SteepestStep(channel.last(4)), 0.005f) << "it ends with a click";
        }
    }
    return samples;
}

TEST_F(Synthesis, NoClipClipsClicksOrStandsOut)
{
    const std::vector<Ref<AudioClip>> clips = Assets::LoadAll<AudioClip>();
    ASSERT_FALSE(clips.empty());
    std::vector<std::pair<double, std::string>> effects;
    for (const Ref<AudioClip>& clip : clips) {
        const Samples samples = ExpectClean(*clip);
        const auto* sound = dynamic_cast<const Sound*>(clip.Get());
        // Loops and other buses are left out, because they are not meant to match the level of a
        // one-off effect.
        if (sound && sound->Bus == "Effects" && !sound->IsSeamless())
            effects.emplace_back(AudioLevels::Measure(samples).loudness, clip->Name());
    }

    // Big moments may be somewhat louder than the rest; what plays on every hit or tap must not be.
    std::ranges::sort(effects);
    // The pairs sort by loudness first, so the middle one holds the median. Unlike a mean, it is
    // hardly moved by a few loud outliers.
    const double median = effects[effects.size() / 2].first;
    for (const auto& [loudness, name] : effects)
        EXPECT_LT(loudness - median, 5) << name << " is far louder than the other effects";
}

TEST_F(Synthesis, TheInterfaceIsHeardOverTheMusic)
{
    // The usual level of the usual piece: the median tenth of a second of the median piece.
    std::vector<double> music;
    for (const Ref<Music>& piece : Assets::LoadAll<Music>()) {
        std::vector<double> loudness = AudioLevels::LoudnessOver(piece->Synthesiser()(), 0.1);
        // This puts the middle value in its place without sorting the rest, which is all a median
        // needs. Quiet openings and endings weigh little in it.
        std::ranges::nth_element(loudness, loudness.begin() + static_cast<std::ptrdiff_t>(loudness.size() / 2));
        music.push_back(loudness[loudness.size() / 2]);
    }
    ASSERT_FALSE(music.empty());
    std::ranges::sort(music);
    const double usual = music[music.size() / 2];

    // What a tap makes must stand clearly above it; the rest must at least not sink beneath it.
    const std::vector<std::string> taps = {"click", "tab", "pop", "toggle_on", "toggle_off", "card"};
    for (const Ref<Sound>& sound : Assets::LoadAll<Sound>("audio/interface")) {
        const double loudness = AudioLevels::Measure(sound->Synthesiser()()).loudness;
        // A tap has to clear the music by 3, any other interface sound by 0.
        EXPECT_GT(loudness, usual + (std::ranges::count(taps, sound->Name()) ? 3 : 0)) << sound->Name();
    }
}

TEST_F(Synthesis, NotesSoundAtTheirPitchAndTime)
{
    // At tempo 60 with one step per beat, each of the four steps lasts a second: A4, the same note
    // held, a rest, then Bb2. Reverb and release are off so that nothing rings on into the rest or
    // past the end.
    Content::AddFile("scale.yaml", "{asset: Music, tempo: 60, barsPerSection: 1, reverb: 0,"
                                   " tracks: [{stepsPerBeat: 1, release: 0, notes: {all: A4 - . Bb2}}]}");
    const std::vector<float> left = Assets::Load<Music>("scale")->Synthesiser()().channels[0];

    std::vector<int> cycles(4);
    // Each upward zero crossing counts as one cycle in its second, so the count for a second is
    // the frequency in hertz. A piece longer than four seconds makes at() throw.
    for (size_t i = 1; i < left.size(); ++i)
        cycles.at(i / Samples::Rate) += left[i - 1] < 0 && left[i] >= 0;
    const auto about = [](int hertz) { return testing::AllOf(testing::Ge(hertz - 1), testing::Le(hertz + 1)); };
    EXPECT_THAT(cycles, testing::ElementsAre(about(440), about(440), about(0), about(116)));
}

TEST_F(Synthesis, TheCheckFindsMistakes)
{
    Content::AddFile("a.yaml", "{asset: Noisemaker, m_Sounds: [click, '', '[Uncategorized]', klick]}");
    Content::AddFile("b.yaml", "{asset: Sound, layers: [{like: kazoo}, {notes: C4 H4}]}");
    // The first bar has three steps and the second has five, so the total of eight is right while
    // the bars are not. The check has to count by bar.
    Content::AddFile("c.yaml", "{asset: Music, tracks: [{stepsPerBeat: 1, notes: {all: x x x | x x x x x}}]}");
    // The expected errors are announced before the check runs and logs them.
    for (const char* mistake : {"klick", "kazoo", "'H4' is not a note", "bar 1 does not have 4 steps"})
        ExpectError(mistake);
    Content::Check();
}

TEST_F(Synthesis, WritesAWavFile)
{
    const std::string wav = Samples{{{0, 1}, {-1, 2}}}.ToWav();
    using namespace std::string_literals;
    // The channels are interleaved frame by frame: 0, -1, 1, 2. The last value is out of range and
    // is clamped to the same bytes as 1 instead of wrapping round. The s suffix keeps the zero
    // bytes, at which a plain C string would end.
    EXPECT_EQ(wav, "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data\x08\0\0\0"
                   "\0\0\x01\x80\xff\x7f\xff\x7f"s);
}

} // namespace
