/*
 * Renders a piece, written as note patterns, into two channels that loop without a gap.
 * `Synthesiser` copies the fields into a function that lets `Perform` mix one track after another
 * into a buffer longer than the piece. Reverb, wrapping and scaling to the peak follow in that
 * order. `Validate` reports patterns that do not fit their section or whose bar lines are
 * misplaced.
 */
#include "engine/audio/Music.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"

#include <map>

namespace Engine {
namespace {

/// Room for the last notes and their echoes, which the loop carries over to its start.
constexpr double Overhang = 6;

/// All that the synthesis needs of a piece.
struct Score {
    double beatSeconds;
    int sectionBeats;
    float swing;
    std::vector<std::string> form;
};

// Returns null if the track has neither that section nor `all`; the track then rests there.
const Notes* PatternFor(const Music::Track& track, const std::string& section)
{
    const Notes* pattern = track.notes.Find(section);
    return pattern ? pattern : track.notes.Find("all");
}

void Perform(const Music::Track& track, const Score& score, Samples& samples)
{
    // At 120 beats a minute and 2 steps a beat, a step lasts 0.25 seconds.
    const double stepSeconds = score.beatSeconds / track.stepsPerBeat;
    const int sectionSteps = score.sectionBeats * track.stepsPerBeat;
    // Maps the pan to a quarter turn, so the squares of the two gains add up to 1 and a part keeps
    // its power wherever it sits. In the middle both are about 0.71.
    const float angle = (track.pan + 1) * Math::Pi / 4;

    // A part uses few distinct notes, so each is rendered once.
    std::map<std::pair<float, int>, std::vector<float>> rendered;
    const auto play = [&](const Notes::Note& note, int step) {
        // Strength is left out of the key because it is applied only while mixing. The lookup
        // inserts the entry, so the size passed as the seed below already counts it, and starts at
        // 1.
        std::vector<float>& part = rendered[{note.pitch, note.held}];
        if (part.empty()) {
            const float hertz = (note.pitch > 0 ? note.pitch : track.pitch) * std::exp2(track.transpose / 12);
            const float seconds = track.length > 0 ? track.length : static_cast<float>(note.held * stepSeconds);
            part = track.Render(hertz, seconds, rendered.size());
        }
        // With a swing of 0.5 and steps of 0.25 seconds, step 3 sounds at 0.875 seconds instead of
        // 0.75.
        const double at = (step + (step % 2 == 1 ? score.swing : 0.0)) * stepSeconds;
        const float strength = note.strength * (step % track.stepsPerBeat == 0 ? 1 : 0.85f);
        samples.Add(0, at, part, strength * std::cos(angle));
        samples.Add(1, at, part, strength * std::sin(angle));
    };

    for (int section = 0; section < Count(score.form); ++section) {
        const Notes* pattern = PatternFor(track, score.form[section]);
        // A pattern without steps would keep the loop below from advancing. A skipped section
        // still takes up its time, since steps are counted from the section's index.
        if (!pattern || pattern->steps == 0)
            continue;
        for (int first = 0; first < sectionSteps; first += pattern->steps)
            for (const Notes::Note& note : pattern->notes)
                play(note, section * sectionSteps + first + note.step);
    }
}

} // namespace

REGISTER(Music, Tempo, BeatsPerBar, BarsPerSection, Swing, Form, Tracks, Volume, Reverb);

void Music::Track::ReadFrom(const Node& node, LoadContext& context)
{
    ReadFields(*this, WithInstrument(node, context), context);
}

// The defaults give 1 section of 8 bars of 4 beats: 32 beats at 100 a minute, or 19.2 seconds.
float Music::Length() const { return static_cast<float>(Count(Form) * BarsPerSection * BeatsPerBar) * 60 / Tempo; }

std::function<Samples()> Music::Synthesiser() const
{
    const Score score{60.0 / Tempo, BarsPerSection * BeatsPerBar, Swing, Form};
    return [score, tracks = Tracks, length = Length(), peak = Volume, reverb = Reverb] {
        Samples samples;
        samples.channels.assign(2, std::vector<float>(Samples::FramesIn(length + Overhang)));
        for (const Track& track : tracks)
            Perform(track, score, samples);
        samples.Reverberate(reverb);
        // Wrapping comes after the reverb so that echoes are carried over too, and before the
        // scaling because the added tail can raise the peak.
        samples.Wrap(Samples::FramesIn(length));
        samples.Normalise(peak);
        return samples;
    };
}

void Music::Validate(Problems& problems) const
{
    // The tempo is tested first because `Length` divides by it.
    if (Tempo <= 0 || Length() <= 0)
        return problems.Error("the piece has no length");
    if (Volume <= 0 || Volume > 1)
        problems.Error("the volume must lie above 0 and at most at 1");

    for (int i = 0; i < Count(Tracks); ++i) {
        const int barSteps = BeatsPerBar * Tracks[i].stepsPerBeat;
        for (const auto& [section, pattern] : Tracks[i].notes) {
            if (section != "all" && !Contains(Form, section))
                problems.Error("track {}: the form has no section {}", i + 1, section);
            // With 64 steps in a section, a pattern of 16 fits four times, while one of 24 would
            // leave 16 over.
            if (barSteps <= 0 || pattern.steps == 0 || BarsPerSection * barSteps % pattern.steps != 0)
                problems.Error("track {}, {}: {} steps do not fill the section evenly", i + 1, section, pattern.steps);
            // With 8 steps a bar, the lines must stand at 8, 16, 24 and so on. Only the first
            // mismatch is reported, as it usually shifts those after it.
            for (int bar = 1; bar <= Count(pattern.barLines); ++bar) {
                if (pattern.barLines[bar - 1] != bar * barSteps) {
                    problems.Error("track {}, {}: bar {} does not have {} steps", i + 1, section, bar, barSteps);
                    break;
                }
            }
        }
    }
}

} // namespace Engine
