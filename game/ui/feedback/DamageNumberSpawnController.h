#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
class FloatingText;
} // namespace Engine

namespace Pelanor {

/// Floats a short notice up from a button when it is tapped.
class DamageNumberSpawnController : public Component {
    ENGINE_TYPE(DamageNumberSpawnController, Component)

public:
    void DmPopUpEffectSpawner();
    void SetPopupText(std::string text) { m_PopupText = std::move(text); }

    bool DisableButtonClickSpawnEffect = false;

private:
    void Start() override;

    Prefab<FloatingText> m_dmPopUpEffect;
    std::string m_PopupText;
    float m_PopupScale = 1;
    float m_LerpOffsetYvalue = 5;
    int m_Offset = -200;
    bool m_CenterXInParent = false;

    Ref<Button> _mButton;
};

} // namespace Pelanor
