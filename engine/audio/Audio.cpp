/*
 * Plays sounds by name through the mixer, and finds them again by that name to fade, stop or query
 * them. Play looks up the sound, makes room within its voice limit, picks a variation and hands a
 * filled playback to the mixer. Playing voices are tracked by the mixer alone; what is kept here
 * is the cache of sounds and a random source.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Engine::Audio {
namespace {

/// The listener is on the camera, some 35 units from the crab, and all that is on screen should be heard well.
constexpr Placement InTheWorld{.spatialBlend = 1,
                               .dopplerLevel = 0,
                               .spread = 60,
                               .rolloff = AudioRolloff::Linear,
                               .minDistance = 38,
                               .maxDistance = 70};

/// Apart from the game's stream, so that switching sound off changes no roll.
RandomSource s_Random(1);

Ref<Sound> Find(std::string_view name)
{
    // Failures are cached too, so a missing sound is warned of once and is not looked for again.
    static OrderedMap<std::string, Ref<Sound>> known;
    if (name.empty() || name == "[Uncategorized]")
        return nullptr;
    const auto [entry, isNew] = known.try_emplace(name);
    if (isNew) {
        entry->second = Assets::TryLoad<Sound>(name);
        if (!entry->second)
            Log::Warning("There is no sound '{}'", name);
    }
    return entry->second;
}

std::vector<Voice> VoicesOf(const Ref<Sound>& sound)
{
    std::vector<Voice> voices = Mixer::Voices();
    // Without a sound every voice is dropped, so callers can pass on a failed lookup. The name
    // compared is the one that Play stored in the playback.
    std::erase_if(voices, [&](const Voice& voice) { return !sound || !voice || voice.Get()->name != sound->Name(); });
    return voices;
}

// An unknown variation name falls back to a random pick. A sound without variations gives an empty
// one, for which Play uses the sound itself as the clip.
Sound::Variation Choose(const Sound& sound, const std::string& name)
{
    if (sound.Variations.empty())
        return {};
    const auto named = std::ranges::find(sound.Variations, name, &Sound::Variation::name);
    if (!name.empty() && named != sound.Variations.end())
        return *named;
    return sound.Variations[s_Random.Range(0, Count(sound.Variations))];
}

} // namespace

Voice Play(std::string_view name, const PlayOptions& options)
{
    const Ref<Sound> sound = Find(name);
    if (!sound)
        return {};

    // Asked on every hit of a fight, so it collects nothing.
    if (const Mixer::NamedVoices others = Mixer::VoicesNamed(sound->Name());
        others.playing > 0 && others.playing >= sound->Voices)
        others.oldest.Stop();

    const Sound::Variation variation = Choose(*sound, options.variation);
    // A spread of 0.1 gives a factor from 0.9 to 1.1. A pitch in the options replaces both this
    // and the variation's own pitch.
    const float detune = 1 + s_Random.Range(-sound->PitchSpread, sound->PitchSpread);
    // Copies that start together would add up to a bang, as when one swing hits a crowd.
    const int together = Mixer::VoicesNamed(sound->Name()).starting;

    Playback playback;
    playback.clip = variation.clip ? Ref<AudioClip>(variation.clip) : Ref<AudioClip>(sound);
    playback.name = sound->Name();
    playback.bus = sound->Bus;
    playback.volume = options.volume * variation.volume / static_cast<float>(1 + together);
    playback.pitch = std::max(options.pitch.value_or(variation.pitch * detune), 0.01f);
    playback.loop = playback.clip->IsSeamless();
    playback.startAt = options.startAt;
    // Without a position, the playback keeps its default placement.
    if (options.position) {
        playback.position = *options.position;
        playback.placement = InTheWorld;
    }
    return Mixer::Start(std::move(playback));
}

void Stop(std::string_view name) { FadeOut(name, 0); }

void FadeOut(std::string_view name, float seconds)
{
    for (const Voice& voice : VoicesOf(Find(name)))
        voice.FadeOut(seconds);
}

bool IsPlaying(std::string_view name) { return !VoicesOf(Find(name)).empty(); }

// Asks the assets directly, so that probing for a name logs no warning from here and leaves the
// cache alone.
bool Exists(std::string_view name) { return !name.empty() && Assets::TryLoad<Sound>(name); }

std::vector<std::string> Variations(std::string_view name)
{
    const Ref<Sound> sound = Find(name);
    if (!sound)
        return {};
    std::vector<std::string> names;
    for (const Sound::Variation& variation : sound->Variations)
        names.push_back(variation.name);
    // A sound without variations offers its own name, so an empty list means that there is no such
    // sound.
    if (names.empty())
        names.push_back(sound->Name());
    return names;
}

void StopBus(std::string_view bus)
{
    // Goes by the bus that each playback was given, whatever its sound; the name must match
    // exactly.
    for (const Voice& voice : Mixer::Voices())
        if (voice && voice.Get()->bus == bus)
            voice.Stop();
}

} // namespace Engine::Audio
