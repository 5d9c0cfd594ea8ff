#pragma once

#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/tutorials/ItemGridTutorial.h"

#include "game/data/keys/SaveSystemKeyFwd.h"
#include <functional>

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
class BestItemEquipTutorial;
class ItemCardView;
namespace ObjectiveSystem {
class CollectRewardUI;
}
using ObjectiveSystem::CollectRewardUI;
class InventorySlotUnlocker;
namespace ItemInventorySystem::UI {
class PlayerInventoryUI;
}
using ItemInventorySystem::UI::PlayerInventoryUI;

/// Opens the inventory to the player with a quest's gear, and the claws' slots with the weapon of a boss.
class InventoryUITutorial : public ItemGridTutorial {
    ENGINE_TYPE(InventoryUITutorial, ItemGridTutorial)

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnItemAdded(OwnedItem item);
    void OnQuestChanged(Ref<BaseSideQuest> quest);
    bool IsQuestReward(const ItemData& kind) const;
    Routine UnlockChapter();
    Routine WeaponSlotChapter();
    /// Points at the bar's button once `closeScreens` has cleared the way, until the screen has shown; `onShown`
    /// runs the moment it has.
    Routine OpenInventory(bool blockOnOpening, std::function<void()> closeScreens, std::function<void()> onShown);
    Routine UnlockSlot(Ref<InventorySlotUnlocker> slot, bool first);
    Routine ItemSteps();
    void OnCardClicked();
    void OnItemPanelShown();
    void OnEquipPressed();
    /// Whether nothing else has the player's attention.
    bool IsQuiet() const;
    /// Those that the crab has claws for.
    std::vector<Ref<InventorySlotUnlocker>> Claws() const;

public:
    Ref<PlayerInventoryUI> m_PlayerInventoryUI;
    Ref<ScrollView> m_ItemScrollView;
    /// Its reward, if not a weapon, opens the inventory when the quest is done.
    OptionalRef<BaseSideQuest> m_QuestToBeCompletedForUnlockTutorial;
    Ref<InventorySlotUnlocker> m_LeftSlotUnlocker, m_RightSlotUnlocker;
    // Without these two, any weapon starts the claws' lesson.
    OptionalRef<ItemData> m_ItemForLeftSlotUnlockTutorial;
    OptionalRef<ItemData> m_ItemForRightSlotUnlockTutorial;
    OptionalRef<SaveSystemBoolKey> m_BossKillKeyForLeftSlotTutorial;
    float m_InventoryTutorialDelay = 1.5f;

protected:
    Ref<ScrollView> ItemScrollView() const override { return m_ItemScrollView; }

private:
    OwnedItem _targetItem;
    Ref<ItemCardView> _itemCardViewForTutorial;
    Ref<BestItemEquipTutorial> _bestItemEquipTutorial;
    bool _isTutorialShowing = false;
    std::vector<Ref<CollectRewardUI>> _rewardPanels;
    bool _inventoryShown = false;
    bool _itemPanelShown = false;
};

} // namespace Pelanor
