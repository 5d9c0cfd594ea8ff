#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/TextInfo.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct Locale;
struct Markup;
struct ShapedText;
class TextLayout;
class TextStyle;

ENGINE_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// What becomes of a text that is still too large at its smallest size.
ENGINE_ENUM(TextOverflow, Overflow, Ellipsis, Truncate);

/// A label: `Text: {style: title, key: common/max}`. It shrinks to fit its rectangle unless `autoSize` is off. In the
/// world it stands on a world canvas, which may be on its own object.
class Text : public Graphic {
    ENGINE_TYPE(Text, Graphic)

public:
    Text();
    ~Text() override;

    /// With its tags; for a key, in the selected language.
    const std::string& GetText() const;
    /// Replaces any key. Setting the same text again costs nothing.
    void SetText(std::string text);
    /// Shows a text of the tables, and follows changes of language.
    template<std::convertible_to<FormatArg>... Args>
    void SetText(const LocalizedString& text, const Args&... arguments)
    {
        SetText(text, std::vector<FormatArg>{FormatArg(arguments)...});
    }
    void SetText(const LocalizedString& text, std::vector<FormatArg> arguments);
    /// Empty while it shows a plain text.
    const LocalizedString& Key() const { return m_Key; }

    // The style gives whatever the label does not set itself.

    Ref<TextStyle> Style() const;
    /// Also takes over the style's colour.
    void SetStyle(Ref<TextStyle> style);
    Ref<Font> GetFont() const;
    void SetFont(Ref<Font> font);
    /// With auto-sizing, the largest size; `Info` tells the one in use.
    float FontSize() const;
    void SetFontSize(float size);
    bool AutoSize() const { return m_AutoSize; }
    void SetAutoSize(bool autoSize);
    float MinFontSize() const;
    void SetMinFontSize(float size);
    bool Wraps() const;
    void SetWraps(bool wraps);
    TextAlign Align() const { return m_Align; }
    void SetAlign(TextAlign align);
    void SetOverflow(TextOverflow overflow);
    /// Off, tags are shown as typed.
    void SetRichText(bool richText);
    void SetOutlineColor(Color color);
    /// Multiplied into the colour, from the top of each letter to its foot.
    void SetGradient(Color top, Color bottom);
    /// Takes over another label's style, font, size and colours.
    void CopyLook(const Text& other);

    /// How many characters are drawn, the others keeping their room; negative for all.
    int VisibleCharacters() const { return m_VisibleCharacters; }
    void SetVisibleCharacters(int count);

    // Measured at `FontSize`.
    float PreferredWidth() override;
    float PreferredHeight() override;
    Vec2 PreferredSize(float width = Math::Infinity);

    /// The characters and markers, without tags.
    const Markup& Parsed();
    /// Lines and glyphs as they are drawn, laid out now if need be.
    const TextInfo& Info();
    /// Has the glyphs laid out afresh and `OnGlyphsPlaced` raised again before the next drawing.
    void MarkGlyphsDirty();

    /// Raised with the flat glyphs after every layout; effects rewrite them here.
    Event<TextInfo&> OnGlyphsPlaced;
    Event<> OnTextChanged;

    void OnFieldsLoaded() override;
    void OnCreate() override;

protected:
    void FillMesh(UIMesh& mesh) override;

private:
    struct Arguments {
        void ReadFrom(const Node& node, LoadContext& context);
        std::vector<FormatArg> values;
    };

    template<class T, class V>
    void Change(T& field, const V& value);
    void Invalidate();
    void NoteNewText();
    void OnLocaleChanged();
    const ShapedText& Shaped();
    ShapedText Shape(Markup markup) const;
    /// Valid until the next call: one layout is kept and broken again.
    const TextLayout& Break(const ShapedText& text, float size, float width);
    float FittingSize(Vec2 box);
    void LayOut(const Rect& box);

    mutable OptionalRef<TextStyle> m_Style;
    mutable std::string m_Text;
    LocalizedString m_Key;
    Arguments m_Arguments;
    OptionalRef<Font> m_Font;
    std::optional<float> m_Size, m_MinSize, m_LineSpacing;
    std::optional<bool> m_Wrap, m_UpperCase;
    std::optional<Color> m_OutlineColor;
    /// Top, then bottom.
    std::optional<std::array<Color, 2>> m_Gradient;
    TextAlign m_Align = TextAlign::Center;
    TextOverflow m_Overflow = TextOverflow::Overflow;
    bool m_AutoSize = true;
    bool m_RichText = true;

    /// The locale that `m_Text` was last looked up in.
    mutable const Locale* m_TextLocale = nullptr;
    int m_VisibleCharacters = -1;
    std::unique_ptr<ShapedText> m_Shaped;
    bool m_ShapedStale = true;
    std::unique_ptr<TextLayout> m_Layout;
    /// What was laid out instead, when the text had to be cut short.
    std::unique_ptr<ShapedText> m_Shortened;
    TextInfo m_Info;
    /// The rectangle that `m_Info` is right for.
    std::optional<Rect> m_InfoBox;
};

} // namespace Engine
