#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Pelanor {

class DamageNumberSpawnController;

namespace Utilities {

/// A button that can look unavailable and still take the tap, to say why.
class ToasterButton : public Component {
    ENGINE_TYPE(ToasterButton, Component)

public:
    void SetVisualState(bool active);
    void SetInteractable(bool interactable);
    void SetToasterText(std::string text);
    void PlayToaster();

private:
    void OnCreate() override;

    Ref<Button> m_Button;
    Ref<Image> m_TargetImage;
    Ref<Sprite> m_ActiveSprite, m_InactiveSprite;
    Ref<DamageNumberSpawnController> m_Toaster;

public:
    Event<> OnClick;
    bool IsActive = true;
};

} // namespace Utilities

using Utilities::ToasterButton;

} // namespace Pelanor
