/*
 * Builds a sound effect in one channel from layers of tones, and tells how long it lasts.
 * `ForEachStrike` turns a layer into timed strikes for both `RingingTime` and `Synthesiser`, so
 * the buffer always matches what is mixed into it. A loop period, when set, takes the place of the
 * ringing time as the length.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundName.h"
#include "engine/content/Register.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float ReverbTail = 0.7f;

struct Strike {
    float at, seconds, pitch, strength;
};

/// Each strike of the layer in turn; the mixer asks for lengths every frame, so nothing is collected.
template<class F>
void ForEachStrike(const Sound::Layer& layer, F visit)
{
    // Without notes, the layer is itself a single strike at full strength.
    if (layer.notes.notes.empty()) {
        visit(Strike{layer.at, layer.length, layer.pitch, 1});
        return;
    }
    // With a `step` of 0.08 and a `length` of 0.1, a note at step 3 held for 2 starts 0.24 seconds
    // after the layer and lasts 0.18.
    for (const Notes::Note& note : layer.notes.notes)
        visit(Strike{layer.at + layer.step * static_cast<float>(note.step),
                     layer.length + layer.step * static_cast<float>(note.held - 1),
                     note.pitch > 0 ? note.pitch : layer.pitch, note.strength});
}

float RingingTime(const std::vector<Sound::Layer>& layers, float reverb)
{
    float end = 0;
    for (const Sound::Layer& layer : layers)
        ForEachStrike(layer,
                      [&](const Strike& strike) { end = std::max(end, strike.at + strike.seconds + layer.release); });
    return reverb > 0 ? end + ReverbTail : end;
}

} // namespace

REGISTER(AudioClip);
REGISTER(Sound, Layers, Volume, Reverb, Loop, Bus, Variations, PitchSpread, Voices);

void SoundName::ReadFrom(const Node& node, LoadContext& context)
{
    name = node.Text();
    // An empty name and this one literal are kept without being looked up as an asset.
    if (!name.empty() && name != "[Uncategorized]")
        context.ReadAssetKey(node, CastTo<Sound>);
}

void Sound::Layer::ReadFrom(const Node& node, LoadContext& context)
{
    ReadFields(*this, WithInstrument(node, context), context);
}

float Sound::Length() const { return IsSeamless() ? Loop : RingingTime(Layers, Reverb); }

std::function<Samples()> Sound::Synthesiser() const
{
    return [layers = Layers, peak = Volume, reverb = Reverb, loop = Loop] {
        Samples samples;
        // Sized for the full ringing even when the sound loops, so that `Wrap` has a tail to fold
        // back.
        samples.channels.emplace_back(Samples::FramesIn(RingingTime(layers, reverb)));
        uint64_t seed = 0;
        for (const Layer& layer : layers)
            ForEachStrike(layer, [&](const Strike& strike) {
                // The seed counts strikes across the layers, so noise differs from strike to
                // strike yet comes out the same each time the sound is built.
                samples.Add(0, strike.at, layer.Render(strike.pitch, strike.seconds, ++seed), strike.strength);
            });

        samples.Reverberate(reverb);
        // Fades the end of the ringing before it is wrapped, so the tail reaches the loop's start
        // without a click.
        samples.FadeEnd(reverb > 0 ? ReverbTail : 0.002f);
        if (loop > 0)
            samples.Wrap(Samples::FramesIn(loop));
        samples.Normalise(peak);
        return samples;
    };
}

void Sound::Validate(Problems& problems) const
{
    const auto borrowsClip = [](const Variation& variation) { return static_cast<bool>(variation.clip); };
    // `all_of` holds for an empty list, hence the separate test for having no variations.
    if (Layers.empty() && (Variations.empty() || !std::ranges::all_of(Variations, borrowsClip)))
        problems.Error("a sound needs layers, or a clip for each variation");
    if (Volume <= 0 || Volume > 1)
        problems.Error("the volume must lie above 0 and at most at 1");
    if (Voices < 1)
        problems.Error("a sound needs at least one voice");
}

} // namespace Engine
