/*
 * Breaks a shaped text into lines at one font size, then turns those lines into glyph corners and
 * character ranges inside a box. `Break` has to come first, since the other methods read the
 * lines, size and text pointer it leaves behind. Lines fill greedily and are evened out only when
 * the last holds a lone word. One index names a character in `cells`, in the markup and in the
 * resulting `TextInfo`. Heights are measured down from the text's top until `Place` turns them
 * into upward coordinates.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// The same for every font, so that a fallback never moves a line, and chosen to put capitals in the middle of it.
constexpr float Ascent = 0.96f;
constexpr float Descent = 0.24f;
constexpr float ItalicSlant = 0.2f;
/// A box sized to the preferred width must hold the text despite rounding.
constexpr float Tolerance = 0.05f;

} // namespace

TextLayout::TextLayout(const ShapedText& text, float fontSize, float width, float lineSpacing)
{
    Break(text, fontSize, width, lineSpacing);
}

void TextLayout::Break(const ShapedText& text, float fontSize, float width, float lineSpacing)
{
    m_Text = &text;
    m_FontSize = fontSize;
    BreakGreedily(width, lineSpacing);
    if (!EndsInLoneWord())
        return;
    // A lone word under full lines reads as left behind: the narrowest width that keeps as many lines, and breaks
    // no word, shares the words out evenly instead.
    const size_t count = m_Lines.size();
    // `fits` only takes widths that were tried and passed. Twelve halvings narrow a 400 wide box
    // to within 200 / 4096, about 0.05. An infinite width never gets here, as its lines all end in
    // '\n' and `EndsInLoneWord` turns those away.
    float fits = width, fails = width / 2;
    for (int step = 0; step < 12; ++step) {
        const float middle = (fits + fails) / 2;
        BreakGreedily(middle, lineSpacing);
        (m_Lines.size() == count && !m_BrokeWord ? fits : fails) = middle;
    }
    // The last width tried may have failed, so the lines are built once more from the best one.
    BreakGreedily(fits, lineSpacing);
}

void TextLayout::BreakGreedily(float width, float lineSpacing)
{
    m_Lines.clear();
    m_Size = {};
    m_BrokeWord = false;
    // `FindLineEnd` always returns more than `first`, which ends this loop. An empty text gets no
    // lines and a zero size, and a '\n' at the very end opens no further line.
    for (int first = 0; first < m_Text->Count(); first = m_Lines.back().next)
        AddLine(first, FindLineEnd(first, width), lineSpacing);
}

bool TextLayout::EndsInLoneWord() const
{
    if (m_Lines.size() < 2 || m_BrokeWord)
        return false;
    const Line& last = m_Lines.back();
    // A line that a break of the text itself begins stays as written.
    if (m_Text->markup.characters[last.first - 1].code == '\n')
        return false;
    // The line's own first character is left out: only a second place to break proves a second
    // word.
    for (int i = last.first + 1; i < last.end; ++i)
        if (m_Text->cells[i].mayStartLine)
            return false;
    return true;
}

int TextLayout::FindLineEnd(int first, float width)
{
    float used = 0;
    int lastBreak = first;
    for (int i = first; i < m_Text->Count(); ++i) {
        const ShapedText::Cell& cell = m_Text->cells[i];
        if (m_Text->markup.characters[i].code == '\n')
            return i + 1;
        // Noted before the width test, so that the character that overflows can itself start the
        // next line. With advances of 10 and a width of 30, "ab cd" overflows at 'c' and breaks
        // right there.
        if (cell.mayStartLine)
            lastBreak = i;
        used += cell.advance * m_FontSize;
        // The first character is taken however narrow the box, or breaking would never advance.
        // Spaces may overhang because `AddLine` trims them, and a cluster is never split.
        if (used <= width + Tolerance || i == first || !cell.startsCluster || m_Text->IsSpace(i))
            continue;
        if (lastBreak > first)
            return lastBreak;
        // Reached only when the line offers no earlier break. The flag makes `Fits` fail and keeps
        // `Break` from evening out the lines.
        m_BrokeWord = true;
        return i;
    }
    return m_Text->Count();
}

void TextLayout::AddLine(int first, int next, float lineSpacing)
{
    Line line{first, next, next};
    while (line.end > first && m_Text->IsSpace(line.end - 1))
        --line.end;
    // The largest scale on the line sets its height. Starting from the first character gives a
    // line of nothing but spaces a height too.
    float scale = m_Text->markup.characters[first].scale;
    for (int i = first; i < line.end; ++i) {
        line.width += m_Text->cells[i].advance * m_FontSize;
        scale = std::max(scale, m_Text->markup.characters[i].scale);
    }
    const float height = scale * m_FontSize;
    // Line spacing only widens the gap above later lines. At size 40 and spacing 1.5 the gap is
    // 0.5 * 1.2 * 40 = 24, so a second line has its baseline at 48 + 24 + 38.4 = 110.4.
    const float gap = m_Lines.empty() ? 0 : (lineSpacing - 1) * (Ascent + Descent) * height;
    line.baseline = m_Size.y + gap + Ascent * height;
    line.bottom = line.baseline + Descent * height;
    m_Size = {std::max(m_Size.x, line.width), line.bottom};
    m_Lines.push_back(line);
}

bool TextLayout::Fits(Vec2 box) const
{
    // A single line may poke its empty top and bottom out of the box.
    const float height = m_Lines.size() == 1 ? m_Size.y / (Ascent + Descent) : m_Size.y;
    // At size 40 a single line thus needs a height of 40, but two lines need the full 96.
    return !m_BrokeWord && m_Size.x <= box.x + Tolerance && height <= box.y + Tolerance;
}

int TextLayout::CountFitting(Vec2 box, float reserve) const
{
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        const Line& line = m_Lines[i];
        // The cut falls in the last line that has room below it, so the reserve is wanted there
        // even if that line is narrow enough.
        const bool nextIsBelow = i + 1 < m_Lines.size() && m_Lines[i + 1].bottom > box.y + Tolerance;
        if (!nextIsBelow && line.width <= box.x + Tolerance)
            continue;
        int end = line.end;
        for (float width = line.width; end > line.first && (width + reserve > box.x || m_Text->IsSpace(end - 1));)
            width -= m_Text->cells[--end].advance * m_FontSize;
        return end;
    }
    return m_Text->Count();
}

void TextLayout::VisualOrder(const Line& line, std::vector<int>& order) const
{
    order.resize(line.end - line.first);
    std::iota(order.begin(), order.end(), line.first);
    int highest = 0;
    for (const int index : order)
        highest = std::max<int>(highest, m_Text->cells[index].level);
    // Reverses each run at or above the level, from the highest level down to 1, as the Unicode
    // bidirectional algorithm does. Levels 0 1 1 2 2 turn the order 0 1 2 3 4 into 0 1 2 4 3, then
    // into 0 3 4 2 1.
    for (int level = highest; level > 0; --level) {
        const auto reaches = [&](int index) { return m_Text->cells[index].level >= level; };
        for (auto start = order.begin(); start != order.end();) {
            start = std::find_if(start, order.end(), reaches);
            const auto end = std::find_if_not(start, order.end(), reaches);
            std::reverse(start, end);
            start = end;
        }
    }
}

void TextLayout::AddGlyphs(TextInfo& info, int index, Vec2 pen) const
{
    const ShapedText::Cell& cell = m_Text->cells[index];
    const Markup::Character& character = m_Text->markup.characters[index];
    for (const ShapedText::Glyph& shaped : std::span(m_Text->glyphs).subspan(cell.firstGlyph, cell.glyphCount)) {
        Rect box{0, -ShapedText::SpriteDrop, ShapedText::SpriteSize, ShapedText::SpriteSize};
        if (shaped.font)
            box = GlyphAtlas::Bounds(*shaped.font, shaped.id);
        if (box.width <= 0 || box.height <= 0)
            continue;

        TextInfo::Glyph& glyph = info.glyphs.emplace_back();
        glyph.character = index;
        glyph.line = info.characters[index].line;
        glyph.baseline = pen.y;
        glyph.font = shaped.font;
        glyph.id = shaped.id;
        // Offset and rise count in ems of the label's size; the character's own scale applies to
        // the shape alone.
        const Vec2 origin = pen + (shaped.offset + Vec2(0, character.rise)) * m_FontSize;
        const float slant = character.italic && shaped.font ? ItalicSlant : 0;
        const std::array<Vec2, 4> corners{box.Min(), {box.x, box.YMax()}, box.Max(), {box.XMax(), box.y}};
        for (int i = 0; i < 4; ++i) {
            // Slants about the baseline: a corner 0.7 ems up moves 0.14 ems to the right, one
            // below the baseline to the left.
            const Vec2 corner = corners[i] + Vec2(corners[i].y * slant, 0);
            glyph.corners[i] = Vec3(origin + corner * (character.scale * m_FontSize), 0);
        }
        info.characters[index].visible = true;
    }
}

TextInfo TextLayout::Place(const Rect& box, Vec2 alignment) const
{
    TextInfo info;
    Place(box, alignment, info);
    return info;
}

void TextLayout::Place(const Rect& box, Vec2 alignment, TextInfo& info) const
{
    info.glyphs.clear();
    info.characters.clear();
    info.lines.clear();
    info.fontSize = m_FontSize;
    info.size = m_Size;
    thread_local std::vector<int> order;
    // A text 48 high in a box from 0 to 100 has its top at 48, 74 or 100 for an alignment of 0,
    // 0.5 or 1.
    const float top = box.y + m_Size.y + (box.height - m_Size.y) * alignment.y;
    const float blockLeft = box.x + (box.width - m_Size.x) * alignment.x;
    for (const Line& line : m_Lines) {
        Vec2 pen(box.x + (box.width - line.width) * alignment.x, top - line.baseline);
        // A right-to-left paragraph set to the left keeps its block there, but starts each line at the block's right.
        if (alignment.x < 0.5f && line.first < m_Text->Count() && m_Text->cells[line.first].rightToLeft)
            pen.x = blockLeft + m_Size.x - line.width;
        TextInfo::Line placed{line.first, line.next - 1, line.first, line.end - 1, pen.y, pen.x, line.width};
        while (placed.firstVisibleCharacter < line.end && m_Text->IsSpace(placed.firstVisibleCharacter))
            ++placed.firstVisibleCharacter;
        // Has to precede `AddGlyphs`, which looks characters up by index. The lines cover the text
        // without gaps, so each character lands at its own index.
        for (int i = line.first; i < line.next; ++i)
            info.characters.push_back({m_Text->markup.characters[i].code, static_cast<int>(info.lines.size())});
        info.lines.push_back(placed);

        VisualOrder(line, order);
        // Trailing characters take no part in the reordering, yet still need their left and right
        // ends, so they follow on the right.
        for (int i = line.end; i < line.next; ++i)
            order.push_back(i);
        for (const int index : order) {
            AddGlyphs(info, index, pen);
            info.characters[index].left = pen.x;
            pen.x += m_Text->cells[index].advance * m_FontSize;
            info.characters[index].right = pen.x;
        }
    }
}

} // namespace Engine
