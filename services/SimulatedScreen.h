#pragma once

#include "services/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Services {

/// The face of a stand-in: an ad, a consent form, a purchase dialog. On a phone these take the game to the background,
/// so a modal one stops the game's time while it shows.
class SimulatedScreen : public Component {
    ENGINE_TYPE(SimulatedScreen, Component)

public:
    /// By its prefab's name in content/services/screens. It survives scene loads.
    static Ref<SimulatedScreen> Show(std::string_view name);

    void SetMessage(std::string message);
    void Close(bool accepted);

    /// Its time has run out; it closes by itself a moment later.
    Event<> OnFinished;
    /// The player tapped what it advertises.
    Event<> OnClicked;
    Event<bool /*accepted*/> OnClosed;

private:
    void OnCreate() override;
    Routine Play();

    bool m_Modal = true;
    /// 0 waits for the player.
    float m_Seconds = 0;
    float m_CloseAfter = 0;
    OptionalRef<Button> m_Accept;
    OptionalRef<Button> m_Click;
    OptionalRef<Button> m_Close;
    OptionalRef<Image> m_Progress;
    OptionalRef<Text> m_Message;
};

} // namespace Services
