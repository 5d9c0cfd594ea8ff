#pragma once

#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/tutorials/ItemGridTutorial.h"

namespace Pelanor {

class CollectRewardUI;
class InventorySlotUnlocker;
class PlayerInventoryUI;
class SaveSystemBoolKey;

/// Opens the inventory to the player with a first piece of gear, and the claws' slots with a first weapon.
class InventoryUITutorial : public ItemGridTutorial {
    ENGINE_TYPE(InventoryUITutorial, ItemGridTutorial)

    void Start() override;
    void OnItemAdded(OwnedItem item);
    Routine Teach(OwnedItem item, bool opensClaws);
    /// Whether nothing else has the player's attention.
    bool IsQuiet() const;
    /// Those that the crab has.
    std::vector<Ref<InventorySlotUnlocker>> Claws() const;
    Routine OpenInventory();
    Routine UnlockClaw(Ref<InventorySlotUnlocker> claw);
    Routine EquipItem(OwnedItem item);

    Ref<PlayerInventoryUI> m_PlayerInventoryUI;
    Ref<InventorySlotUnlocker> m_LeftSlotUnlocker, m_RightSlotUnlocker;
    // Without these two, any weapon starts its lesson.
    OptionalRef<ItemData> m_ItemForLeftSlotUnlockTutorial;
    OptionalRef<SaveSystemBoolKey> m_BossKillKeyForLeftSlotTutorial;
    float m_InventoryTutorialDelay = 1.5f;

    std::vector<Ref<CollectRewardUI>> _rewardPanels;
    bool _isTutorialShowing = false;
};

} // namespace Pelanor
