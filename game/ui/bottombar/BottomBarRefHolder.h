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
    static inline Ref<BottomBarRefHolder> Instance;

    Ref<RectTransform> ShopButton, InventoryButton, PlayerUpgradeButton, ResearchButton, DungeonHubButton;

private:
    void OnCreate() override { Instance = this; }
};

} // namespace Pelanor
