#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class LoadContext;
class Node;

/// The frequency of a note such as `A4`, `F#5` or `Bb2`, or of a plain number of hertz.
std::optional<float> ParsePitch(std::string_view text);

/// A row of equal steps: `C5` is a note, `C4+E4` a chord, `x` and `o` a hard and a soft hit at the tone's own pitch,
/// `-` holds, `.` rests and `|` ends a bar.
struct Notes {
    struct Note {
        int step = 0;
        int held = 1;
        /// 0 for the tone's own.
        float pitch = 0;
        float strength = 1;
    };

    void ReadFrom(const Node& node, LoadContext& context);

    std::vector<Note> notes;
    int steps = 0;
    /// The step after each bar line.
    std::vector<int> barLines;
};

} // namespace Engine
