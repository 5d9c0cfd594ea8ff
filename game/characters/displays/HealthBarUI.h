#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class HealthComponent;

/// The crab's health as a bar with numbers.
class HealthBarUI : public UIPanel {
    ENGINE_TYPE(HealthBarUI, UIPanel)

    void Update() override;

    Ref<HealthComponent> m_PlayerHealthComponent;
    Ref<Image> m_HealthFillRect;
    Ref<Text> m_HealthText;
    int _currentHealth = -1;
    int _maxHealth = -1;
};

} // namespace Pelanor
