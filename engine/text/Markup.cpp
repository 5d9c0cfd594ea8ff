/*
 * Turns a tagged string into a flat list of characters that each carry their own colour, scale,
 * rise, weight and slant. Parsing cuts the string at each '<': the text before it goes in as it
 * stands, and what lies between the brackets is offered to the parser as a tag. Opening tags push
 * onto a stack or raise a count, closing ones undo that, and each character added takes the state
 * of that moment. The result is filled in place, so one markup can serve many texts.
 */
#include "engine/text/Markup.h"

#include "engine/content/Content.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

std::optional<Color> ParseColor(std::string_view value)
{
    // Read once, at the first use, and kept. A palette name wins; any other value has to read as a
    // hex colour, or the tag stays as text.
    static const Node palette = Content::ReadYaml("palette.data.yaml");
    return Color::FromHex(palette.Has(value) ? std::string_view(palette[value].Text()) : value);
}

/// "150%", "1.5em" or canvas units, as a multiple of the font size.
std::optional<float> ParseLength(std::string_view value, float fontSize)
{
    const float unit = value.ends_with('%') ? 100 : value.ends_with("em") ? 1 : fontSize;
    // The trim takes off the unit and a plus but leaves a minus. At font size 32, "48px" gives 48
    // / 32 = 1.5, the same as "150%" and "1.5em".
    const std::optional<float> number = Numbers::Parse<float>(Strings::TrimView(value, "+%empx"));
    if (!number || !std::isfinite(*number) || unit <= 0)
        return std::nullopt;
    return *number / unit;
}

class Parser {
public:
    Parser(float fontSize, Markup& into) : result(into), m_FontSize(fontSize)
    {
        result.characters.clear();
        result.markers.clear();
        result.sprites.clear();
    }

    void AddText(std::string_view text)
    {
        while (!text.empty())
            if (const char32_t code = Strings::TakeUtf8(text); code != '\r')
                Add(code);
    }

    /// Takes what stands between the brackets; false when that is no tag.
    bool AddTag(std::string_view tag)
    {
        if (tag.starts_with('?')) {
            // A marker adds no character: the count so far is the index that the next character
            // will get, or the end of the text.
            result.markers.push_back({static_cast<int>(result.characters.size()), std::string(tag.substr(1))});
            return true;
        }
        if (tag.starts_with('/'))
            return Close(Strings::ToLower(tag.substr(1)));
        if (tag.starts_with('#'))
            return Push(m_Colors, ParseColor(tag));
        const size_t equals = tag.find('=');
        const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        // The name is all that stands before the '=', so `sprite name="coin"` opens "sprite name"
        // with the value coin.
        return Open(Strings::ToLower(tag.substr(0, equals)), Strings::TrimView(value, "\"' "));
    }

    Markup& result;

private:
    bool Open(const std::string& name, std::string_view value)
    {
        if (name == "color")
            return Push(m_Colors, ParseColor(value));
        if (name == "voffset")
            return Push(m_Rises, ParseLength(value, m_FontSize));
        if (name == "size") {
            std::optional<float> scale = ParseLength(value, m_FontSize);
            // A signed size is a change from 1: "+20%" gives 0.2 + 1 = 1.2 and "-20%" gives 0.8.
            if (scale && (value.starts_with('+') || value.starts_with('-')))
                *scale += 1;
            // An empty optional compares less than any number, so an unreadable size fails here
            // too, as does "-100%", which comes to 0.
            return scale > 0.0f && Push(m_Scales, scale);
        }
        // Without a value the tag falls through to the last branch and stays as text.
        if ((name == "sprite" || name == "sprite name" || name == "sprite index") && !value.empty()) {
            Add(Markup::SpriteCode).sprite = static_cast<int>(result.sprites.size());
            result.sprites.emplace_back(value);
        } else if (name == "br") {
            Add('\n');
        } else if (name == "b") {
            ++m_Bold;
        } else if (name == "i") {
            ++m_Italic;
        } else {
            return false;
        }
        return true;
    }

    // A closing tag with nothing open is still taken out of the text, and changes nothing.
    bool Close(const std::string& name)
    {
        if (name == "color")
            Pop(m_Colors);
        else if (name == "size")
            Pop(m_Scales);
        else if (name == "voffset")
            Pop(m_Rises);
        else if (name == "b")
            m_Bold = std::max(0, m_Bold - 1);
        else if (name == "i")
            m_Italic = std::max(0, m_Italic - 1);
        else
            return false;
        return true;
    }

    // The reference holds only until the next character is added, which may move the list.
    Markup::Character& Add(char32_t code)
    {
        const std::optional<Color> color = m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back());
        const float scale = m_Scales.empty() ? 1 : m_Scales.back();
        const float rise = m_Rises.empty() ? 0 : m_Rises.back();
        result.characters.push_back({code, color, scale, rise, m_Bold > 0, m_Italic > 0});
        return result.characters.back();
    }

    template<class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value)
    {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template<class T>
    static void Pop(std::vector<T>& stack)
    {
        if (!stack.empty())
            stack.pop_back();
    }

    float m_FontSize;
    std::vector<Color> m_Colors;
    std::vector<float> m_Scales, m_Rises;
    int m_Bold = 0, m_Italic = 0;
};

} // namespace

Markup Markup::Parse(std::string_view text, float fontSize)
{
    Markup markup;
    Parse(text, fontSize, markup);
    return markup;
}

void Markup::Parse(std::string_view text, float fontSize, Markup& into)
{
    Parser parser(fontSize, into);
    for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
        parser.AddText(text.substr(0, open));
        text.remove_prefix(open + 1);
        const size_t close = text.find_first_of("<>");
        // On failure only the '<' becomes text and the rest is searched again, so a stray one does
        // not swallow a later tag: "a<b<i>c" gives "a<bc" with an italic c.
        if (close != std::string_view::npos && text[close] == '>' && parser.AddTag(text.substr(0, close)))
            text.remove_prefix(close + 1);
        else
            parser.AddText("<");
    }
    parser.AddText(text);
}

Markup Markup::Plain(std::string_view text)
{
    Markup markup;
    Plain(text, markup);
    return markup;
}

void Markup::Plain(std::string_view text, Markup& into)
{
    Parser parser(1, into);
    parser.AddText(text);
}

std::string Markup::ToString() const
{
    std::string text;
    for (const Character& character : characters)
        if (character.sprite < 0)
            Strings::AppendUtf8(text, character.code);
    return text;
}

} // namespace Engine
