/*
 * Mixes in software what the voices play, then writes it out as a sound file with a text report.
 * For each update, `Add` resamples a voice's stretch of its clip, applies gain and pan and sums it
 * into one growing stereo mix. The mix, the synthesised clips and the names heard in each second
 * live in a single `Recorder`, which `Finish` reports on, saves and empties.
 */
#include "engine/audio/MixRecorder.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Levels.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Settings.h"

#include <cmath>
#include <fmt/core.h>
#include <map>
#include <unordered_map>

namespace Engine {
namespace {

struct Recorder {
    std::string file;
    size_t limit = 0;
    Samples mix;
    std::unordered_map<const AudioClip*, Samples> clips;
    /// What played in each second, to show where the music changed and what each loud moment was.
    std::map<size_t, std::string> backdrop;
};

Recorder& TheRecorder()
{
    static Recorder recorder = [] {
        Recorder made;
        made.file = Settings::GetString("audio.record");
        made.limit = Samples::FramesIn(Settings::GetFloat("audio.recordSeconds", 180));
        made.mix.channels.resize(2);
        return made;
    }();
    return recorder;
}

// The first request for a clip synthesises it on the calling thread; later ones reuse the result
// until `Finish`.
const Samples& SamplesOf(const AudioClip& clip)
{
    Recorder& recorder = TheRecorder();
    const auto found = recorder.clips.find(&clip);
    if (found != recorder.clips.end())
        return found->second;
    return recorder.clips[&clip] = clip.Synthesiser()();
}

// Blends two neighbouring samples: frame 2.25 takes three quarters of sample 2 and a quarter of
// sample 3. `frame` must lie within the channel; the sample after its last counts as 0.
float SampleAt(const std::vector<float>& channel, double frame)
{
    const auto whole = static_cast<size_t>(frame);
    const float part = static_cast<float>(frame - static_cast<double>(whole));
    const float next = whole + 1 < channel.size() ? channel[whole + 1] : 0;
    return Math::Lerp(channel[whole], next, part);
}

std::string Report(const Recorder& recorder)
{
    const Levels levels = AudioLevels::Measure(recorder.mix);
    std::string text = fmt::format("seconds {:.1f}, peak {:.3f}, {} samples at full scale, rms {:.1f} dB\n",
                                   levels.seconds, levels.peak, levels.fullScale, levels.rms);
    const std::vector<double> loudness = AudioLevels::LoudnessOver(recorder.mix, 1);
    // Loudness windows begin a quarter of a second apart, so entry 4 * n is the one that begins at
    // second n.
    for (size_t second = 0; second * 4 < loudness.size(); ++second) {
        float peak = 0;
        for (const std::vector<float>& channel : recorder.mix.channels)
            for (size_t i = second * Samples::Rate; i < std::min(channel.size(), (second + 1) * Samples::Rate); ++i)
                peak = std::max(peak, std::abs(channel[i]));
        const auto backdrop = recorder.backdrop.find(second);
        text += fmt::format("{:4} {:6.1f} dB  peak {:.3f}  {}\n", second, loudness[second * 4], peak,
                            backdrop == recorder.backdrop.end() ? "" : backdrop->second);
    }
    return text;
}

} // namespace

bool MixRecorder::IsOn() { return !TheRecorder().file.empty(); }

void MixRecorder::Add(const Playback& playback, double from, double to, float gain, float pan, size_t first,
                      size_t last)
{
    Recorder& recorder = TheRecorder();
    last = std::min(last, recorder.limit);
    // A voice that is still waiting to start has not moved, so `to` equals `from` and it adds
    // nothing.
    if (!playback.clip || last <= first || to <= from)
        return;
    for (std::vector<float>& channel : recorder.mix.channels)
        channel.resize(std::max(channel.size(), last));
    // The music and ambience of each second, and the effects that began in it.
    if (playback.bus != Audio::EffectsBus || from == 0) {
        // Effects are listed each time they begin, as in "+Hit +Hit", while other sounds are not
        // repeated within a second.
        std::string& names = recorder.backdrop[first / Samples::Rate];
        const std::string name = playback.bus == Audio::EffectsBus ? "+" + playback.name : playback.name;
        if (playback.bus == Audio::EffectsBus || names.find(name) == std::string::npos)
            names += (names.empty() ? "" : " ") + name;
    }
    // The name is noted before this test, so a muted voice still shows in the report, but its clip
    // need not be synthesised for it.
    if (gain <= 0)
        return;

    const Samples& samples = SamplesOf(*playback.clip);
    const size_t frames = samples.Frames();
    if (frames == 0)
        return;
    // A voice that began within these frames sounds in their last part only.
    const size_t count = std::min(last - first, Samples::FramesIn((to - from) / std::max(playback.pitch, 0.01f)));
    const size_t start = last - count;
    // Mono is panned with equal power, as the device does; stereo plays as it is.
    const float angle = (Math::Clamp(pan, -1, 1) + 1) * Math::Pi / 4;
    // The squares of the two factors add up to 1: a pan of 0 gives about 0.707 on both sides, a
    // pan of -1 gives 1 and 0.
    const float sides[2] = {std::cos(angle), std::sin(angle)};
    for (size_t i = 0; i < count; ++i) {
        // Spreads the stretch evenly over the mix frames, which is how pitch takes effect: at
        // pitch 2 each mix frame moves about two clip frames on.
        double frame = (from + (to - from) * static_cast<double>(i) / static_cast<double>(count)) * Samples::Rate;
        // A loop's position keeps growing past the clip's length, so it is wrapped here; a clip
        // played once ends.
        if (playback.loop)
            frame = std::fmod(frame, static_cast<double>(frames));
        else if (frame >= static_cast<double>(frames))
            break;
        for (size_t side = 0; side < 2; ++side) {
            const bool stereo = samples.channels.size() == 2;
            const float sample = SampleAt(samples.channels[stereo ? side : 0], frame);
            // Voices are added without a limiter, so the sum can pass full scale; the report
            // counts such samples.
            recorder.mix.channels[side][start + i] += sample * gain * (stereo ? 1 : sides[side]);
        }
    }
}

const Samples& MixRecorder::Recording() { return TheRecorder().mix; }

void MixRecorder::Finish()
{
    Recorder& recorder = TheRecorder();
    if (recorder.file.empty() || recorder.mix.Frames() == 0)
        return;
    const std::string report = Report(recorder);
    // If the sound file cannot be written, the report is not tried.
    if (!Files::Replace(recorder.file, recorder.mix.ToWav()) || !Files::Replace(recorder.file + ".levels.txt", report))
        Log::Error("Cannot write {}: {}", recorder.file, Files::LastError());
    // Two empty channels must remain, since `Add` writes to both sides.
    recorder.mix.channels.assign(2, {});
    recorder.clips.clear();
    recorder.backdrop.clear();
}

} // namespace Engine
