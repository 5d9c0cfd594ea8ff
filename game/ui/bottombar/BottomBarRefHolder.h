/*
 * Gives other code one place to find the transforms of the bottom bar's buttons, through a static
 * Instance that OnCreate fills. The getters only return the registered references.
 */
#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Pelanor {

/// Where collected reward cards fly to.
class BottomBarRefHolder : public Component {
    ENGINE_TYPE(BottomBarRefHolder, Component)

public:
    // Empty until OnCreate has run, and a holder created later takes the place of this one.
    static inline Ref<BottomBarRefHolder> Instance;

    Ref<RectTransform> ShopButton() const { return m_ShopButton; }
    Ref<RectTransform> InventoryButton() const { return m_InventoryButton; }
    Ref<RectTransform> PlayerUpgradeButton() const { return m_PlayerUpgradeButton; }
    Ref<RectTransform> ResearchButton() const { return m_ResearchButton; }
    Ref<RectTransform> DungeonHubButton() const { return m_DungeonHubButton; }

private:
    void OnCreate() override { Instance = this; }

    Ref<RectTransform> m_ShopButton, m_InventoryButton, m_PlayerUpgradeButton, m_ResearchButton, m_DungeonHubButton;
};

} // namespace Pelanor
