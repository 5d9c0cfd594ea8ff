/*
 * Parses rows of notes and the pitches in them. `ReadFrom` walks through the words with `steps` as
 * its cursor, and each word but a bar line moves it on by one. Words that are not symbols go to
 * `ParsePitch`, one name of a chord at a time.
 */
#include "engine/audio/Notes.h"

#include "engine/content/LoadContext.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Engine {

std::optional<float> ParsePitch(std::string_view text)
{
    if (const std::optional<float> hertz = Numbers::Parse<float>(text))
        return *hertz > 0 ? hertz : std::nullopt;

    // A letter's index is its number of semitones above C; the dots stand for the black keys.
    constexpr std::string_view keyboard = "C.D.EF.G.A.B";
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        return std::nullopt;
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = Numbers::Parse<int>(text.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > 9)
        return std::nullopt;
    // `C5` gives 0 - 9 + 12 = 3 semitones above A4, or about 523 hertz.
    const int aboveA4 = static_cast<int>(keyboard.find(text[0])) + accidental - 9 + (*octave - 4) * 12;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

void Notes::ReadFrom(const Node& node, LoadContext& context)
{
    *this = {};
    if (!context.Expect(node, Node::Kind::Scalar))
        return;

    for (const std::string& word : Strings::Split(Strings::Replace(node.Text(), "\n", " "), ' ', true)) {
        if (word == "|") {
            barLines.push_back(steps);
            continue;
        }
        if (word == "-") {
            // Only notes that end exactly here grow, so a chord is held together, and a hold after
            // a rest changes nothing.
            for (Note& note : notes)
                if (note.step + note.held == steps)
                    ++note.held;
        } else if (word == "x" || word == "o") {
            notes.push_back({.step = steps, .strength = word == "x" ? 1 : 0.45f});
        } else if (word != ".") {
            for (const std::string& name : Strings::Split(word, '+')) {
                if (const std::optional<float> pitch = ParsePitch(name))
                    notes.push_back({.step = steps, .pitch = *pitch});
                else
                    context.Error(node, "'" + name + "' is not a note");
            }
        }
        // A word with a bad name still takes its step, which keeps later notes in place.
        ++steps;
    }
}

} // namespace Engine
