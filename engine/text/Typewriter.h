#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class Text;

/// Types out the label on its object, in unscaled time. Words never jump between lines while it does.
class Typewriter : public Component {
    ENGINE_TYPE(Typewriter, Component)

public:
    /// Starts over with that text.
    void ShowText(std::string text);
    /// Starts over with what the label holds.
    void Restart();
    /// Shows the rest at once and raises `OnTextShown`. Markers that were not reached stay silent.
    void Skip();
    bool IsTyping() const { return m_Typing; }
    Ref<Text> Label() const;
    /// Whether the text has a `<?name>` that typing has yet to reach.
    bool HasPendingMarker(std::string_view name) const;

    Event<> OnTextShown;
    /// Raised with the name of each `<?name>` as typing reaches it.
    Event<const std::string&> OnMessage;
    Event<char32_t> OnCharacterShown;

    float SecondsPerCharacter = 0.03f;
    /// Added after the end of a sentence; half as much after a comma.
    float Pause = 0.2f;
    bool PlayOnEnable = false;

    void OnEnable() override;
    void Update() override;

private:
    void Advance();

    bool m_Typing = false;
    int m_NextMarker = 0;
    float m_Wait = 0;
};

} // namespace Engine
