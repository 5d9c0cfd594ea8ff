#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Notify.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Image;
class Text;

ENGINE_ENUM(TextInputKind, Any, Integer, Decimal);

/// A line of text to type in. It has the keyboard from a tap on it until Enter, Escape or a tap elsewhere.
class TextInput final : public Selectable {
    ENGINE_TYPE(TextInput, Selectable)

public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text, Notify notify = Notify::Yes);
    bool IsFocused() const { return Selected() == this; }
    void Focus() { Select(this); }

    Ref<Text> Label;
    /// Active while it is empty.
    OptionalRef<SceneObject> Placeholder;
    TextInputKind Kind = TextInputKind::Any;
    /// 0 for none.
    int CharacterLimit = 0;

    Event<const std::string&> OnValueChanged;
    /// On Enter, before `OnEndEdit`.
    Event<const std::string&> OnSubmit;
    Event<const std::string&> OnEndEdit;

    void OnPointerDown(const PointerEvent& event) override;
    void OnEnable() override;
    void Update() override;

private:
    void OnSelectionChanged(bool selected) override;
    void Edit();
    void Insert(std::u32string& text, std::string_view typed);
    bool Accepts(std::u32string_view text, char32_t character) const;
    void ShowText();
    void ShowCaret();
    Vec2 CaretPoint(std::size_t index) const;

    std::string m_Text;
    std::string m_TextAtFocus;
    /// In characters.
    std::size_t m_Caret = 0;
    float m_BlinkStart = 0;
    Ref<Image> m_CaretImage;
};

} // namespace Engine
