/*
 * Declares the shop structure, which holds the upgrade rows and the lock state, and its screen,
 * which holds only the close button. Neither refers to the other.
 */
#pragma once

#include "game/world/structures/PlayerInteractionStructure.h"
#include "game/world/structures/StructureScreen.h"

namespace Engine {
class Button;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {
class StructureUnlocker;
class UpgradeStatItemBotShop;
} // namespace Pelanor

namespace Pelanor::Cub_Shop {

class CubManager;

/// Sells bots, and upgrades for them.
class CubShop : public PlayerInteractionStructure {
    ENGINE_TYPE(CubShop, PlayerInteractionStructure)

private:
    void OnDestroy() override;

public:
    bool NeedsExtraActionForReachableArea() const override { return true; }

private:
    void OnCreate() override;

public:
    bool CanInteract() const override;

private:
    // CanInteract reads the unlocker afresh on each call, so no state is stored here; only the
    // change has to be announced.
    void OnUnlocked() { NotifyInteractabilityChanged(); }

    // While this is true the unlocker has no say in CanInteract.
    bool m_IsUnlockedFromStart = true;
    // May be empty, so each use tests it first.
    OptionalRef<StructureUnlocker> m_Unlocker;
    Prefab<UpgradeStatItemBotShop> m_RowTemplate;
    Ref<VerticalLayout> m_UpgradeItemsParent;
    Ref<CubManager> m_CubManager;

    Ref<UpgradeStatItemBotShop> _deliverQuantityItem, _deliverCargoSpaceItem, _deliverMovementSpeedItem;
};

/// The bot shop's screen.
class CubShopUI : public UIPanel {
    ENGINE_TYPE(CubShopUI, UIPanel)

    void Start() override;
    void OnDestroy() override;
    void AfterShow() override;
    void BeforeHide() override;
    void OnGameplaySceneLoaded();

    Ref<Button> m_CloseButton;
};

} // namespace Pelanor::Cub_Shop

namespace Pelanor {
using Cub_Shop::CubShop;
using Cub_Shop::CubShopUI;
} // namespace Pelanor
