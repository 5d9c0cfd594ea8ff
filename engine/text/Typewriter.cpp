/*
 * Types a label out by raising its count of visible characters. `Update` takes the elapsed time
 * off `m_Wait` and calls `Advance` while that is negative; each call raises a marker, shows a
 * character or ends the typing.
 */
#include "engine/text/Typewriter.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"

namespace Engine {

REGISTER(Typewriter, SecondsPerCharacter, Pause, PlayOnEnable, OnTextShown, OnMessage, ShowText, Restart, Skip);

namespace {

float PauseShareBetween(char32_t code, char32_t next)
{
    const auto isOneOf = [code](std::u32string_view codes) { return codes.find(code) != codes.npos; };
    // The point in "3.14" earns no pause, as no space follows; the full-width marks need none.
    const bool endsWord = next == ' ' || next == '\n';
    if (isOneOf(U"。！？") || (endsWord && isOneOf(U".!?…؟।")))
        return 1;
    return isOneOf(U"、，") || (endsWord && isOneOf(U",;:،")) ? 0.5f : 0;
}

} // namespace

Ref<Text> Typewriter::Label() const { return GetComponent<Text>(); }

void Typewriter::ShowText(std::string text)
{
    Label()->SetText(std::move(text));
    Restart();
}

void Typewriter::OnEnable()
{
    if (PlayOnEnable)
        Restart();
}

void Typewriter::Restart()
{
    Label()->SetVisibleCharacters(0);
    m_Typing = true;
    m_NextMarker = 0;
    m_Wait = 0;
}

void Typewriter::Skip()
{
    // Cleared before the event, so a listener can start a new text, and a second call does
    // nothing.
    if (!std::exchange(m_Typing, false))
        return;
    Label()->SetVisibleCharacters(-1);
    OnTextShown.Raise();
}

bool Typewriter::HasPendingMarker(std::string_view name) const
{
    const auto pending = Label()->Parsed().markers | std::views::drop(m_NextMarker);
    return m_Typing && std::ranges::find(pending, name, &Markup::Marker::name) != pending.end();
}

void Typewriter::Update()
{
    if (m_Typing)
        m_Wait -= Time::UnscaledDelta();
    // The remainder carries over: at 0.03 seconds each, a frame of 0.1 shows four plain characters
    // and leaves a wait of 0.02.
    while (m_Typing && m_Wait < 0)
        Advance();
}

// Raises one event at most, and last, since a listener may replace the text.
void Typewriter::Advance()
{
    const Markup& markup = Label()->Parsed();
    const int shown = std::max(0, Label()->VisibleCharacters());
    // The name is copied and the index moved on before the listener runs, as it may replace the
    // text or restart.
    if (m_NextMarker < std::ssize(markup.markers) && markup.markers[m_NextMarker].position <= shown)
        return OnMessage.Raise(std::string(markup.markers[m_NextMarker++].name));
    if (shown >= std::ssize(markup.characters))
        return Skip();

    const char32_t code = markup.characters[shown].code;
    // The last character adds no wait, so the end follows in the same `Update`.
    if (shown + 1 < std::ssize(markup.characters))
        m_Wait += SecondsPerCharacter + Pause * PauseShareBetween(code, markup.characters[shown + 1].code);
    Label()->SetVisibleCharacters(shown + 1);
    OnCharacterShown.Raise(code);
}

} // namespace Engine
