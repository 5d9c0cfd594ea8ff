#pragma once

#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/tutorials/ItemGridTutorial.h"

namespace Pelanor {

class BaseSideQuest;
namespace ObjectiveSystem {
class CollectRewardUI;
}
using ObjectiveSystem::CollectRewardUI;
class InventorySlotUnlocker;
class PlayerInventoryUI;
class SaveSystemBoolKey;

/// Opens the inventory to the player with a first piece of gear, and the claws' slots with a first weapon.
class InventoryUITutorial : public ItemGridTutorial {
    ENGINE_TYPE(InventoryUITutorial, ItemGridTutorial)

    void Start() override;
    void OnDestroy() override;
    void OnItemAdded(OwnedItem item);
    void OnQuestChanged(Ref<BaseSideQuest> quest);
    bool IsQuestReward(const ItemData& kind) const;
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
    OptionalRef<ItemData> m_ItemForRightSlotUnlockTutorial;
    OptionalRef<SaveSystemBoolKey> m_BossKillKeyForLeftSlotTutorial;
    /// Its reward, if not a weapon, opens the inventory when the quest is done; without one any first gear does.
    OptionalRef<BaseSideQuest> m_QuestToBeCompletedForUnlockTutorial;
    float m_InventoryTutorialDelay = 1.5f;

    std::vector<Ref<CollectRewardUI>> _rewardPanels;
    bool _isTutorialShowing = false;
    OwnedItem _targetItem;
};

} // namespace Pelanor
