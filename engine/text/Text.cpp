/*
 * Keeps a label's text and look and works out its glyphs only when they are asked for. The stages
 * feed each other: the text is looked up, parsed and shaped, broken into lines at a size that
 * fits, placed in the box, and turned into a mesh. Setters just mark the stages that their change
 * touches, so several changes in a row cost one rebuild. Fields left unset fall back to the style.
 * One layout object serves both measuring and placing, so its lines are those of the latest break.
 */
#include "engine/text/Text.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextStyle.h"

namespace Engine {

REGISTER(Text, m_Style, m_Text, m_Key, m_Arguments, m_Font, m_Size, m_MinSize, m_LineSpacing, m_Wrap, m_UpperCase,
         m_OutlineColor, m_Gradient, m_Align, m_Overflow, m_AutoSize, m_RichText);

namespace {

/// A white that no file can spell, which tells a label whose colour was left to its style.
constexpr Color StyleColor{1, 1, 0.99999f, 1};
// The smallest size for auto-sizing, as a share of the font size, where the label names none.
constexpr float DefaultMinScale = 0.5f;
constexpr char32_t Ellipsis = U'…';

Vec2 AlignmentOf(TextAlign align)
{
    const int index = static_cast<int>(align);
    // Relies on the order of the enum: three values to a row, rows going down from y = 1. The
    // value 5 gives {1, 0.5}, and 7 gives {0.5, 0}.
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

void MakeUpperCase(Markup& markup)
{
    // Swapped with the markup's, so that both keep their room for the next text.
    thread_local std::vector<Markup::Character> characters;
    characters.clear();
    for (Markup::Character character : markup.characters) {
        // Only letters change; whatever else ASCII has stays as it is in every language.
        if (character.code < 0x80 && !(character.code >= 'a' && character.code <= 'z')) {
            characters.push_back(character);
            continue;
        }
        // The letters a to z come through here too, as languages differ: Turkish turns i into a
        // dotted capital. One letter may become several, each with the look of the first.
        for (const char32_t code :
             Strings::DecodeUtf8(Localization::ToUpper(Strings::EncodeUtf8({&character.code, 1})))) {
            character.code = code;
            characters.push_back(character);
        }
    }
    markup.characters.swap(characters);
}

} // namespace

void Text::Arguments::ReadFrom(const Node& node, LoadContext& context)
{
    // A missing node, or one that is not a list, leaves no arguments.
    values.clear();
    if (node && context.Expect(node, Node::Kind::List))
        for (const Node& item : node.Items())
            values.emplace_back(item.Text());
}

Text::Text()
{
    RaycastTarget = false;
    // A placeholder until the fields are loaded or the label is created, whichever replaces it
    // first.
    SetColor(StyleColor);
}

Text::~Text() = default;

void Text::OnFieldsLoaded()
{
    Graphic::OnFieldsLoaded();
    // Still the placeholder, so the file gave no colour. Only a style that was named counts here;
    // the default one is not loaded for this.
    if (GetColor() == StyleColor)
        SetColor(m_Style ? m_Style->Color : Color::White);
}

void Text::OnCreate()
{
    Graphic::OnCreate();
    if (GetColor() == StyleColor)
        SetColor(Color::White);
    Localization::OnLocaleChanged().Subscribe(this, &Text::OnLocaleChanged);
    // The language may have changed since someone measured it.
    m_ShapedStale = true;
    m_InfoBox.reset();
}

// With a key the words themselves change, so listeners are told; a literal text only needs shaping
// again.
void Text::OnLocaleChanged()
{
    // Letter forms and the order of fallbacks go by the language too.
    if (m_Key)
        NoteNewText();
    else
        Invalidate();
}

const std::string& Text::GetText() const
{
    // The lookup waits until the text is read and is repeated once the selected locale is another
    // one. A null `m_TextLocale` matches none and so forces it.
    if (m_Key && m_TextLocale != &Localization::Selected()) {
        m_TextLocale = &Localization::Selected();
        m_Text = m_Key.Get(m_Arguments.values);
    }
    return m_Text;
}

void Text::SetText(std::string text)
{
    // With a key set, even equal text must go on, or the label would keep following the language.
    if (!m_Key && text == m_Text)
        return;
    m_Key = {};
    m_Text = std::move(text);
    NoteNewText();
}

void Text::SetText(const LocalizedString& text, std::vector<FormatArg> arguments)
{
    if (!text)
        return SetText(std::string());
    if (text == m_Key && arguments == m_Arguments.values)
        return;
    m_Key = text;
    m_Arguments.values = std::move(arguments);
    // Cleared before listeners are told, so that one who reads the text gets the new one.
    m_TextLocale = nullptr;
    NoteNewText();
}

void Text::NoteNewText()
{
    // Comes first, so that a listener who measures the label does not get the old shape.
    Invalidate();
    OnTextChanged.Raise();
}

void Text::Invalidate()
{
    m_ShapedStale = true;
    MarkGlyphsDirty();
    MarkLayoutDirty();
}

void Text::MarkGlyphsDirty()
{
    // Without a remembered box, `Info` lays out again even if the rectangle is the same.
    m_InfoBox.reset();
    MarkMeshDirty();
}

// Setting an equal value costs nothing. An empty optional equals no value, so setting just what
// the style gives still fixes it on the label.
template<class T, class V>
void Text::Change(T& field, const V& value)
{
    if (field == value)
        return;
    field = value;
    Invalidate();
}

Ref<TextStyle> Text::Style() const
{
    if (!m_Style)
        m_Style = Assets::Load<TextStyle>("text/styles/label");
    return m_Style;
}

void Text::SetStyle(Ref<TextStyle> style)
{
    Change(m_Style, style);
    // Replaces a colour set earlier, even if the style is the same one, so a colour of the label's
    // own has to be set afterwards.
    SetColor(Style()->Color);
}

Ref<Font> Text::GetFont() const { return m_Font ? m_Font.Get() : Style()->Font.Get(); }

void Text::SetFont(Ref<Font> font) { Change(m_Font, font); }

float Text::FontSize() const { return m_Size.value_or(Style()->Size); }

void Text::SetFontSize(float size) { Change(m_Size, size); }

void Text::SetAutoSize(bool autoSize) { Change(m_AutoSize, autoSize); }

// Never above the font size: with size 40 and none given it is 20, and a given 60 counts as 40.
float Text::MinFontSize() const { return std::min(FontSize(), m_MinSize.value_or(FontSize() * DefaultMinScale)); }

void Text::SetMinFontSize(float size) { Change(m_MinSize, size); }

bool Text::Wraps() const { return m_Wrap.value_or(Style()->Wrap); }

void Text::SetWraps(bool wraps) { Change(m_Wrap, wraps); }

void Text::SetAlign(TextAlign align) { Change(m_Align, align); }

void Text::SetOverflow(TextOverflow overflow) { Change(m_Overflow, overflow); }

void Text::SetRichText(bool richText) { Change(m_RichText, richText); }

void Text::SetOutlineColor(Color color)
{
    m_OutlineColor = color;
    // The glyphs stay where they are, so only the mesh is built again.
    MarkMeshDirty();
}

void Text::SetGradient(Color top, Color bottom)
{
    m_Gradient = {top, bottom};
    MarkMeshDirty();
}

// Wrapping, alignment, capitals, line spacing and auto-sizing stay the label's own.
void Text::CopyLook(const Text& other)
{
    m_Style = other.m_Style;
    m_Font = other.m_Font;
    m_Size = other.m_Size;
    m_OutlineColor = other.m_OutlineColor;
    m_Gradient = other.m_Gradient;
    SetColor(other.GetColor());
    Invalidate();
}

void Text::SetVisibleCharacters(int count)
{
    // The layout covers the whole text whatever the count, so characters do not shift as more of
    // them appear.
    if (std::exchange(m_VisibleCharacters, count) != count)
        MarkMeshDirty();
}

ShapedText Text::Shape(Markup markup) const
{
    return ShapedText(std::move(markup), *GetFont(), Style()->LetterSpacing, Localization::Selected().Code);
}

const ShapedText& Text::Shaped()
{
    if (!m_Shaped)
        m_Shaped = std::make_unique<ShapedText>();
    if (m_ShapedStale) {
        // Refilled in place: a label whose number changes every hit keeps its buffers.
        Markup& markup = m_Shaped->markup;
        if (m_RichText)
            Markup::Parse(GetText(), FontSize(), markup);
        else
            Markup::Plain(GetText(), markup);
        // Has to come before the shaping, as it can change the number of characters and the cells
        // must match them.
        if (m_UpperCase.value_or(Style()->UpperCase))
            MakeUpperCase(markup);
        m_Shaped->Reshape(*GetFont(), Style()->LetterSpacing, Localization::Selected().Code);
        m_ShapedStale = false;
    }
    return *m_Shaped;
}

const Markup& Text::Parsed() { return Shaped().markup; }

const TextLayout& Text::Break(const ShapedText& text, float size, float width)
{
    if (!m_Layout)
        m_Layout = std::make_unique<TextLayout>();
    // The result is overwritten by the next call, so a reference to it is good only until then.
    m_Layout->Break(text, size, Wraps() ? width : Math::Infinity, m_LineSpacing.value_or(Style()->LineSpacing));
    return *m_Layout;
}

Vec2 Text::PreferredSize(float width) { return Break(Shaped(), FontSize(), width).Size(); }

float Text::PreferredWidth() { return PreferredSize().x; }

float Text::PreferredHeight() { return PreferredSize(GetRect().width).y; }

float Text::FittingSize(Vec2 box)
{
    const auto fits = [&](float size) { return Break(Shaped(), size, box.x).Fits(box); };
    float largest = FontSize();
    if (!m_AutoSize || fits(largest))
        return largest;
    float fitting = MinFontSize();
    // Halves the range between a size known not to fit and one that fits or is the minimum, down
    // to a hundredth of the font size. From 40 with a minimum of 20, the range of 20 takes six
    // halvings to fall below 0.4. The minimum itself is not tested, so the text can still be too
    // big at it. Shaped lengths are multiples of the size, so no step shapes again.
    while (largest - fitting > FontSize() / 100) {
        const float middle = (fitting + largest) / 2;
        (fits(middle) ? fitting : largest) = middle;
    }
    return fitting;
}

void Text::LayOut(const Rect& box)
{
    const float size = FittingSize(box.Size());
    const bool dots = m_Overflow == TextOverflow::Ellipsis;
    m_Shortened.reset();
    if (m_Overflow != TextOverflow::Overflow) {
        // The width of the dots at this size, kept free so that they still fit after the cut.
        const float reserve = dots ? Shape(Markup::Plain("…")).cells[0].advance * size : 0;
        const int count = Break(Shaped(), size, box.width).CountFitting(box.Size(), reserve);
        if (count < Shaped().Count()) {
            Markup markup = Parsed();
            markup.characters.resize(count);
            // The dots take the colour of the last character kept, or the label's own when none is
            // left, and have scale 1, as measured for the reserve.
            if (dots)
                markup.characters.push_back({Ellipsis, count > 0 ? markup.characters.back().color : std::nullopt});
            m_Shortened = std::make_unique<ShapedText>(Shape(std::move(markup)));
        }
    }
    // Breaks once more, because the shared layout may still hold the lines of the last size tried
    // or of the uncut text.
    Break(m_Shortened ? *m_Shortened : Shaped(), size, box.width).Place(box, AlignmentOf(m_Align), m_Info);
}

const TextInfo& Text::Info()
{
    const Rect box = GetRect();
    if (m_InfoBox != box) {
        LayOut(box);
        // Set before the event, so that a listener who calls `Info` gets the placed glyphs instead
        // of starting another layout.
        m_InfoBox = box;
        OnGlyphsPlaced.Raise(m_Info);
    }
    return m_Info;
}

void Text::FillMesh(UIMesh& mesh)
{
    // Has to come first: laying out decides whether there is a shortened text, and the mesh needs
    // the same markup that was placed.
    const TextInfo& info = Info();
    const TextStyle& style = *Style();
    const TextLook look{GetColor(),
                        m_Gradient.value_or(std::array{Color::White, style.FootTint}),
                        m_OutlineColor.value_or(style.OutlineColor),
                        style.Outline,
                        style.Shadow,
                        m_VisibleCharacters};
    AddText(mesh, info, m_Shortened ? m_Shortened->markup : Parsed(), look);
}

} // namespace Engine
