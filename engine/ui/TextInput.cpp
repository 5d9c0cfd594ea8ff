/*
 * Edits one line of text from the keyboard while the field is selected. In each focused frame
 * `Edit` decodes the stored UTF-8 into characters, changes that copy at the caret and hands the
 * result to `SetText`, which stores it, refreshes the label and raises the change event. Gaining
 * focus remembers the text so that Escape can bring it back, and losing focus raises `OnEndEdit`,
 * whatever the cause.
 */
#include "engine/ui/TextInput.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace Engine {

REGISTER(TextInput, m_Text, Label, Placeholder, Kind, CharacterLimit, OnValueChanged, OnSubmit, OnEndEdit);

void TextInput::SetText(std::string text, Notify notify)
{
    // `Edit` comes here every focused frame, so unchanged text must end here without an event.
    if (text == m_Text)
        return;
    m_Text = text;
    m_Caret = std::min(m_Caret, Strings::Length(m_Text));
    ShowText();
    // Raises the local copy, so a listener that calls `SetText` again does not alter the string
    // being passed.
    if (notify == Notify::Yes)
        OnValueChanged.Raise(text);
}

void TextInput::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    const Vec2 point = RectOf(Label)->ScreenToLocal(event.position).value_or(Vec2(0));
    const std::size_t length = Strings::Length(m_Text);
    // Starts at the end and takes the nearest gap between characters; an empty text leaves the
    // caret at 0.
    m_Caret = length;
    for (std::size_t i = 0; i < length; ++i)
        if (Math::Distance(CaretPoint(i), point) < Math::Distance(CaretPoint(m_Caret), point))
            m_Caret = i;
}

void TextInput::OnEnable()
{
    Selectable::OnEnable();
    ShowText();
}

void TextInput::Update()
{
    if (!IsFocused())
        return;
    // Comes before the keys below, so that Enter submits what was typed in the same frame and
    // Escape discards it too.
    Edit();
    ShowCaret();
    if (Input::KeyPressed(Key::Escape)) {
        SetText(m_TextAtFocus);
        Select(nullptr);
    } else if (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::KeypadEnter)) {
        OnSubmit.Raise(std::string(m_Text));
        // A listener may have moved the selection already; clearing it then would take the focus
        // from its new owner.
        if (IsFocused())
            Select(nullptr);
    }
}

void TextInput::OnSelectionChanged(bool selected)
{
    Input::SetTextInputActive(selected);
    if (m_CaretImage)
        m_CaretImage->SetEnabled(false);
    if (!selected)
        return OnEndEdit.Raise(std::string(m_Text));
    m_TextAtFocus = m_Text;
    m_Caret = Strings::Length(m_Text);
    m_BlinkStart = Time::UnscaledNow();
}

void TextInput::Edit()
{
    std::u32string text = Strings::DecodeUtf8(m_Text);
    const std::size_t caretBefore = m_Caret;
    Insert(text, Input::Text());
    if (Input::ControlHeld() && Input::KeyTyped(Key::V))
        Insert(text, Clipboard::GetText());
    if (Input::ControlHeld() && Input::KeyPressed(Key::C))
        Clipboard::SetText(m_Text);
    if (Input::KeyTyped(Key::Backspace) && m_Caret > 0)
        text.erase(--m_Caret, 1);
    // With the caret at the end this erases nothing. A caret past the end would throw, hence the
    // clamp in `SetText`.
    if (Input::KeyTyped(Key::Delete))
        text.erase(m_Caret, 1);
    if (Input::KeyTyped(Key::Left) && m_Caret > 0)
        --m_Caret;
    if (Input::KeyTyped(Key::Right) && m_Caret < text.size())
        ++m_Caret;
    if (Input::KeyPressed(Key::Home))
        m_Caret = 0;
    if (Input::KeyPressed(Key::End))
        m_Caret = text.size();

    if (m_Caret != caretBefore)
        m_BlinkStart = Time::UnscaledNow();
    SetText(Strings::EncodeUtf8(text));
}

void TextInput::Insert(std::u32string& text, std::string_view typed)
{
    // Each character is checked against the text as grown so far, so a paste is cut at the limit:
    // "xyz" after "abc" with a limit of 5 gives "abcxy".
    for (const char32_t character : Strings::DecodeUtf8(typed))
        if (Accepts(text, character))
            text.insert(m_Caret++, 1, character);
}

bool TextInput::Accepts(std::u32string_view text, char32_t character) const
{
    if (character < U' ' || (CharacterLimit > 0 && std::ssize(text) >= CharacterLimit))
        return false;
    if (Kind == TextInputKind::Any)
        return true;
    // Nothing may go in front of a leading minus.
    if (m_Caret == 0 && text.starts_with(U'-'))
        return false;
    if (character == U'.')
        return Kind == TextInputKind::Decimal && text.find(U'.') == text.npos;
    return character == U'-' ? m_Caret == 0 : character >= U'0' && character <= U'9';
}

void TextInput::ShowText()
{
    if (Label) {
        Label->SetRichText(false);
        Label->SetText(m_Text);
    }
    if (Placeholder)
        Placeholder->SetActive(m_Text.empty());
}

void TextInput::ShowCaret()
{
    if (!m_CaretImage) {
        m_CaretImage = SceneObject::Create<RectTransform>("Caret", Label->GetTransform())->AddComponent<Image>();
        m_CaretImage->RaycastTarget = false;
    }
    m_CaretImage->SetColor(Label->GetColor());
    // Visible for the first 0.6 of each second since the caret last moved.
    m_CaretImage->SetEnabled(Math::Repeat(Time::UnscaledNow() - m_BlinkStart, 1) < 0.6f);
    RectTransform& caret = m_CaretImage->GetRectTransform();
    caret.SetSize({4, m_Text.empty() ? Label->FontSize() : Label->Info().fontSize});
    caret.SetLocalPosition({CaretPoint(m_Caret), 0});
}

// Gives the gap before character `index`, in the label's space; an index past the last character
// gives that character's right edge.
Vec2 TextInput::CaretPoint(std::size_t index) const
{
    const TextInfo& info = Label->Info();
    const Rect& box = Label->GetRect();
    // Without characters the alignment decides: remainders 0, 1 and 2 give the left edge, centre
    // and right edge of the box.
    if (info.characters.empty())
        return {box.x + box.width * (static_cast<int>(Label->Align()) % 3) / 2, box.Center().y};
    const TextInfo::Character& next = info.characters[std::min(index, info.characters.size() - 1)];
    return {index < info.characters.size() ? next.left : next.right,
            info.lines[next.line].baseline + info.fontSize * 0.35f};
}

} // namespace Engine
