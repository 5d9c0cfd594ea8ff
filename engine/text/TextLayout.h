#pragma once

#include "engine/text/ShapedText.h"
#include "engine/text/TextInfo.h"

namespace Engine {

/// Breaks a shaped text into lines at one font size, and places them in a box.
class TextLayout {
public:
    /// An infinite `width` never wraps. The text must outlive the layout.
    TextLayout(const ShapedText& text, float fontSize, float width, float lineSpacing);
    TextLayout() = default;
    /// Breaks another text, or at another size, reusing the room of the lines.
    void Break(const ShapedText& text, float fontSize, float width, float lineSpacing);

    Vec2 Size() const { return m_Size; }
    /// Whether it lies within `box` with every word whole.
    bool Fits(Vec2 box) const;
    /// How many characters stay within `box` when the last line must leave `reserve` free.
    int CountFitting(Vec2 box, float reserve) const;
    /// `alignment` runs from (0, 0) at the bottom left to (1, 1) at the top right.
    TextInfo Place(const Rect& box, Vec2 alignment) const;
    /// The same into `info`, whose room is kept.
    void Place(const Rect& box, Vec2 alignment, TextInfo& info) const;

private:
    struct Line {
        /// `end` leaves out the trailing spaces; the following line starts at `next`.
        int first = 0, end = 0, next = 0;
        float width = 0;
        /// Below the text's top.
        float baseline = 0, bottom = 0;
    };

    void BreakGreedily(float width, float lineSpacing);
    /// Whether the last of several lines holds a single word.
    bool EndsInLoneWord() const;
    int FindLineEnd(int first, float width);
    void AddLine(int first, int next, float lineSpacing);
    void VisualOrder(const Line& line, std::vector<int>& order) const;
    void AddGlyphs(TextInfo& info, int index, Vec2 pen) const;

    const ShapedText* m_Text = nullptr;
    float m_FontSize = 0;
    std::vector<Line> m_Lines;
    Vec2 m_Size;
    bool m_BrokeWord = false;
};

} // namespace Engine
