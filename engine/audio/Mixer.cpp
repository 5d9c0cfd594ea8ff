/*
 * Owns the list of playbacks and moves them along with real time. `Mixer::Start` appends a
 * playback, and `UpdateAudio` then advances the clock, fades and moves each voice, gives it a
 * device channel when it can, passes its part to the recorder and clears away what has ended. A
 * voice without a channel keeps its place by arithmetic, so timing works without a device too.
 * Buses, mutes and the clock are shared state that `GainOf` reads afresh at each call.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/MixRecorder.h"
#include "engine/core/Loop.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr size_t HistoryLimit = 4096;
constexpr float SpeedOfSound = 340;
/// A loop has no silence at its ends, so it is eased in, and out again if played only once.
constexpr float LoopEase = 0.1f;

struct Bus {
    float volume = 1;
    bool muted = false;
};

std::vector<std::shared_ptr<Playback>> s_Playbacks;
/// Ended playbacks, kept for the next sounds so that steady play allocates nothing.
std::vector<std::shared_ptr<Playback>> s_Spares;
constexpr std::size_t SpareLimit = 64;
OrderedMap<std::string, Bus> s_Buses;
std::vector<std::string> s_History;
bool s_SoundsMuted = false;
double s_Clock = 0;
double s_LastReal = 0;

/// Where the sound is as the listener sees it; nothing when its place does not matter.
std::optional<Vec3> OffsetOf(const Playback& playback)
{
    const Ref<AudioListener> listener = AudioListener::Current();
    if (!listener || playback.placement.spatialBlend <= 0)
        return std::nullopt;
    const Ref<Transform> ears = listener->GetTransform();
    // Turned into the listener's own axes, so x tells left from right whichever way the listener
    // faces.
    return ears->InverseTransformDirection(playback.position - ears->Position());
}

float Attenuation(const Placement& placement, float distance)
{
    // The lower bounds avoid a division by 0 and keep `far` from falling below `near`.
    const float near = std::max(placement.minDistance, 0.01f);
    const float far = std::max(placement.maxDistance, near);
    const float full = placement.rolloff == AudioRolloff::Linear ? 1 - Math::InverseLerp(near, far, distance)
                                                                 : near / Math::Clamp(distance, near, far);
    // The blend mixes the result with full volume. Without linear rolloff, a minimum distance of 1
    // gives 0.25 at distance 4, and a blend of 0.5 makes that 0.625. Beyond the maximum distance
    // this curve stays at near / far instead of reaching 0.
    return Math::Lerp(1, full, placement.spatialBlend);
}

float PanOf(const Placement& placement, Vec3 offset)
{
    // Within the minimum distance the pan narrows towards the centre, so a sound passing through
    // the listener does not jump between sides: with a minimum of 2, a sound 1 to the right gets
    // 0.5.
    const float side = offset.x / std::max({Math::Length(offset), placement.minDistance, 0.01f});
    // A spread of 90 halves the pan, 180 centres it and 360 swaps the sides.
    return side * placement.spatialBlend * (1 - placement.spread / 180);
}

AudioDevice::Mix MixOf(Playback& playback, float seconds)
{
    AudioDevice::Mix mix{Mixer::GainOf(playback), playback.pitch, 0, playback.loop};
    const std::optional<Vec3> offset = OffsetOf(playback);
    if (!offset)
        return mix;

    const Placement& placement = playback.placement;
    const float distance = Math::Length(*offset);
    mix.pan = PanOf(placement, *offset);
    // Doppler needs an earlier distance and some time between the two, so a voice that is just
    // getting its channel only notes where it is.
    if (playback.lastDistance && seconds > 0) {
        // Positive when the sound moves away, which lowers the pitch: at 34 units a second, with
        // level and blend at 1, the pitch is divided by 1.1. The clamp limits the change to a
        // factor of 2 either way.
        const float receding = (distance - *playback.lastDistance) / seconds;
        mix.pitch /=
            Math::Clamp(1 + receding * placement.dopplerLevel * placement.spatialBlend / SpeedOfSound, 0.5f, 2);
    }
    playback.lastDistance = distance;
    return mix;
}

/// Frees a channel for a voice that matters more than the one on it.
void MakeRoomFor(const Playback& playback)
{
    Playback* least = nullptr;
    // A higher number matters less. The comparison is strict, so a voice of equal priority keeps
    // its channel: for a new 128 among 128, 200 and 255, the 255 gives way.
    for (const std::shared_ptr<Playback>& other : s_Playbacks)
        if (other->channel && other->priority > (least ? least->priority : playback.priority))
            least = other.get();
    // The loser is not ended. It moves on unheard, and `Advance` asks for a channel for it again
    // at each update.
    if (least)
        AudioDevice::Stop(std::exchange(least->channel, 0));
}

void Advance(Playback& playback, float seconds)
{
    const bool audible = AudioDevice::IsOpen();
    const float sinceStart = static_cast<float>(s_Clock - playback.startAt);
    if (sinceStart < 0)
        return;
    if (audible && !AudioDevice::IsLoaded(*playback.clip)) {
        // Moving the start to now makes a sound whose samples come late begin at its beginning,
        // not partway in.
        playback.startAt = s_Clock;
        return;
    }

    if (audible && !playback.channel) {
        if (!AudioDevice::HasFreeChannel())
            MakeRoomFor(playback);
        playback.channel = AudioDevice::Play(*playback.clip, playback.elapsed, MixOf(playback, 0));
        // The device starts at `elapsed` just now, so no time is added in this update. If no
        // channel was found, the voice moves on silently below.
        if (playback.channel)
            return;
    }

    // A voice that falls due within the update gets just the rest of it: due 10 ms into a 16 ms
    // step, it moves 6 ms, times the pitch.
    playback.elapsed += std::min(seconds, sinceStart) * playback.pitch;
    if (playback.channel) {
        AudioDevice::Adjust(playback.channel, MixOf(playback, seconds));
        // With a channel the device decides when the sound is over; without one the clip's length
        // does, and a loop goes on.
        playback.ended = !AudioDevice::IsPlaying(playback.channel);
    } else {
        playback.ended = !playback.loop && playback.elapsed >= playback.clip->Length();
    }
}

void UpdateAudio()
{
    const float seconds = static_cast<float>(Time::Real() - s_LastReal);
    s_LastReal = Time::Real();
    // Taken before the clock moves. The next update starts from the same clock value that ends
    // this one, so recorded stretches meet without gap or overlap.
    const size_t firstFrame = Samples::FramesIn(s_Clock);
    s_Clock += seconds;
    const bool recording = MixRecorder::IsOn();

    for (const std::shared_ptr<Playback>& playback : s_Playbacks) {
        playback->fade = Math::Clamp01(playback->fade + playback->fadeRate * seconds);
        // Reaching 0 ends a voice only while it is fading out, so one that fades in from 0
        // survives.
        if (!playback->clip || (playback->fade == 0 && playback->fadeRate < 0))
            playback->ended = true;
        if (!playback->ended) {
            const double before = playback->elapsed;
            Advance(*playback, seconds);
            if (recording) {
                const std::optional<Vec3> offset = OffsetOf(*playback);
                MixRecorder::Add(*playback, before, playback->elapsed, Mixer::GainOf(*playback),
                                 offset ? PanOf(playback->placement, *offset) : 0, firstFrame,
                                 Samples::FramesIn(s_Clock));
            }
        }
        // Setting the channel to 0 in the same step ensures that it is given back once.
        if (playback->ended && playback->channel)
            AudioDevice::Stop(std::exchange(playback->channel, 0));
    }
    for (std::shared_ptr<Playback>& playback : s_Playbacks) {
        if (playback->ended && s_Spares.size() < SpareLimit) {
            // Let the clip go now rather than when the slot is next used.
            playback->clip = {};
            s_Spares.push_back(std::move(playback));
        }
    }
    // Playbacks moved to the spares leave null pointers behind, so that test comes first. When the
    // spares are full, ended playbacks are simply dropped.
    std::erase_if(s_Playbacks, [](const std::shared_ptr<Playback>& playback) { return !playback || playback->ended; });
}

void OnPauseChanged(bool paused)
{
    // Starts measuring afresh, or the first update after a pause of 30 seconds without updates
    // would move the clock and the voices by all 30.
    s_LastReal = Time::Real();
    AudioDevice::SetPaused(paused);
}

void StartAudio() { Application::OnPauseChanged.Subscribe(Owner::Process(), OnPauseChanged); }

void StopAudio()
{
    MixRecorder::Finish();
    s_Playbacks.clear();
    s_Spares.clear();
    AudioDevice::Close();
}

} // namespace

LOOP_SYSTEM(ProcessStart, StartAudio);
LOOP_SYSTEM(Effects, UpdateAudio);
LOOP_SYSTEM(Shutdown, StopAudio);

Voice Mixer::Start(Playback playback)
{
    // Nothing new starts once the loop is quitting; the caller gets an empty voice.
    if (!playback.clip || Loop::IsQuitting())
        return {};
    // A start in the past becomes now, so the default of 0 plays at once.
    playback.startAt = std::max(playback.startAt, s_Clock);
    playback.clip->Preload();

    if (Application::IsHeadless()) {
        // Its full room at once, so that a long session's history never grows it again.
        s_History.reserve(HistoryLimit);
        // Drops the older half when full, which makes the costly shift rare. Counts from
        // `TimesPlayed` cover what is left.
        if (s_History.size() == HistoryLimit)
            s_History.erase(s_History.begin(), s_History.begin() + HistoryLimit / 2);
        s_History.push_back(playback.name);
    }
    if (s_Spares.empty())
        return Voice(s_Playbacks.emplace_back(std::make_shared<Playback>(std::move(playback))));
    std::shared_ptr<Playback>& slot = s_Playbacks.emplace_back(std::move(s_Spares.back()));
    s_Spares.pop_back();
    // Has to be read before the next line overwrites the slot. The number grows with each reuse,
    // so it tells the slot's sounds apart.
    playback.generation = slot->generation + 1;
    *slot = std::move(playback);
    return Voice(slot);
}

std::vector<Voice> Mixer::Voices()
{
    std::vector<Voice> voices;
    for (const std::shared_ptr<Playback>& playback : s_Playbacks)
        if (!playback->ended)
            voices.emplace_back(playback);
    return voices;
}

Mixer::NamedVoices Mixer::VoicesNamed(std::string_view name)
{
    NamedVoices found;
    // Playbacks are appended and removed without reordering, so the first match is the oldest.
    // Ended ones can linger until the next update and are skipped.
    for (const std::shared_ptr<Playback>& playback : s_Playbacks) {
        if (playback->ended || playback->name != name)
            continue;
        const Voice voice(playback);
        if (found.playing++ == 0)
            found.oldest = voice;
        found.starting += voice.Elapsed() == 0 ? 1 : 0;
    }
    return found;
}

float Mixer::GainOf(const Playback& playback)
{
    const Bus bus = s_Buses.ValueOr(playback.bus);
    // A voice still waiting for its start has no gain.
    if (bus.muted || (s_SoundsMuted && playback.bus != Audio::MusicBus) || playback.startAt > s_Clock)
        return 0;

    float gain = playback.volume * playback.fade * bus.volume;
    if (const std::optional<Vec3> offset = OffsetOf(playback))
        gain *= Attenuation(playback.placement, Math::Length(*offset));
    if (playback.clip->IsSeamless()) {
        const float elapsed = static_cast<float>(playback.elapsed);
        // For a clip of 2 seconds played once, both 0.05 and 1.95 seconds give a margin of 0.05
        // and half the gain. A loop is eased at its start alone, as its elapsed time is not
        // wrapped.
        const float margin = playback.loop ? elapsed : std::min(elapsed, playback.clip->Length() - elapsed);
        gain *= Math::Clamp01(margin / LoopEase);
    }
    return std::max(gain, 0.0f);
}

void AudioClip::Preload()
{
    if (AudioDevice::Open())
        AudioDevice::Load(*this);
}

void AudioClip::Unload()
{
    for (const std::shared_ptr<Playback>& playback : s_Playbacks) {
        if (playback->clip != this)
            continue;
        // The voices must give up their channels before the buffer is deleted below. They stay in
        // the list, marked as ended, until the next update.
        playback->ended = true;
        if (playback->channel)
            AudioDevice::Stop(std::exchange(playback->channel, 0));
    }
    AudioDevice::Unload(*this);
}

// Setting a value creates the bus if needed.
void Audio::SetBusMuted(std::string_view bus, bool muted) { s_Buses[bus].muted = muted; }
bool Audio::IsBusMuted(std::string_view bus) { return s_Buses.ValueOr(bus).muted; }
void Audio::SetBusVolume(std::string_view bus, float volume) { s_Buses[bus].volume = Math::Clamp01(volume); }
float Audio::BusVolume(std::string_view bus) { return s_Buses.ValueOr(bus).volume; }
void Audio::SetSoundsMuted(bool muted) { s_SoundsMuted = muted; }
bool Audio::AreSoundsMuted() { return s_SoundsMuted; }
double Audio::Clock() { return s_Clock; }
const std::vector<std::string>& Audio::History() { return s_History; }
int Audio::TimesPlayed(std::string_view name) { return static_cast<int>(std::ranges::count(s_History, name)); }
void Audio::ClearHistory() { s_History.clear(); }

} // namespace Engine
