#include "game/items/tutorials/InventoryUITutorial.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/slots/InventorySlotUnlocker.h"
#include "game/items/tutorials/BestItemEquipTutorial.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/bottombar/BottomBarStateController.h"

#include <algorithm>

namespace Pelanor {

REGISTER(InventoryUITutorial, m_PlayerInventoryUI, m_LeftSlotUnlocker, m_RightSlotUnlocker,
         m_ItemForLeftSlotUnlockTutorial, m_ItemForRightSlotUnlockTutorial, m_BossKillKeyForLeftSlotTutorial,
         m_QuestToBeCompletedForUnlockTutorial, m_InventoryTutorialDelay);

namespace {

constexpr std::string_view UnlockShownKey = "InventoryUnlockTutorialShown";
constexpr std::string_view WeaponShownKey = "InventoryItemEquipTutorialShown";

} // namespace

void InventoryUITutorial::Start()
{
    ItemInventory::Instance->ItemAddedEvent.Subscribe(
        this, [this](const ItemAddedEventArgs& added) { OnItemAdded(added.Item); });
    if (m_QuestToBeCompletedForUnlockTutorial && !SaveSystem::GetBool(UnlockShownKey))
        m_QuestToBeCompletedForUnlockTutorial->StatusChangeEvent.Subscribe(this, &InventoryUITutorial::OnQuestChanged);
}

void InventoryUITutorial::OnDestroy()
{
    // The quest asset outlives the scene.
    if (m_QuestToBeCompletedForUnlockTutorial)
        m_QuestToBeCompletedForUnlockTutorial->StatusChangeEvent.UnsubscribeAll(this);
    Base::OnDestroy();
}

bool InventoryUITutorial::IsQuestReward(const ItemData& kind) const
{
    const auto reward = std::dynamic_pointer_cast<ItemRewardData>(m_QuestToBeCompletedForUnlockTutorial->RewardData());
    return reward && reward->ItemData().Get() == &kind;
}

void InventoryUITutorial::OnQuestChanged(Ref<BaseSideQuest> quest)
{
    if (!quest->IsCompleted() || SaveSystem::GetBool(UnlockShownKey))
        return;
    quest->StatusChangeEvent.UnsubscribeAll(this);
    if (const OwnedItem item = std::exchange(_targetItem, nullptr))
        StartBound(Teach(item, false));
}

void InventoryUITutorial::OnItemAdded(OwnedItem item)
{
    const Ref<ItemData> kind = item->ItemDataReference;
    if (kind->m_ItemType != ItemTypes::WEAPON) {
        if (SaveSystem::GetBool(UnlockShownKey))
            return;
        // With a quest named, only its reward opens the inventory, and only once the quest is done.
        if (m_QuestToBeCompletedForUnlockTutorial) {
            if (m_QuestToBeCompletedForUnlockTutorial->IsReadyToCollect() && IsQuestReward(*kind))
                _targetItem = item;
            return;
        }
        if (PlayerEquipment().IsSlotUnlocked(kind->m_ItemType))
            StartBound(Teach(item, false));
        return;
    }
    const bool isTheWeapon = !m_ItemForLeftSlotUnlockTutorial || m_ItemForLeftSlotUnlockTutorial == kind;
    const bool isEarned = !m_BossKillKeyForLeftSlotTutorial || m_BossKillKeyForLeftSlotTutorial->GetValue();
    if (isTheWeapon && isEarned && !SaveSystem::GetBool(WeaponShownKey))
        StartBound(Teach(item, true));
}

Routine InventoryUITutorial::Teach(OwnedItem item, bool opensClaws)
{
    const std::string_view shownKey = opensClaws ? WeaponShownKey : UnlockShownKey;
    co_await RealSeconds(m_InventoryTutorialDelay);
    _rewardPanels = FindComponents<CollectRewardUI>();
    co_await Until([this] { return IsQuiet(); });
    if (SaveSystem::GetBool(shownKey))
        co_return;
    _isTutorialShowing = true;
    if (!m_InventoryButton->IsUnlocked()) {
        m_InventoryButton->UnlockButton();
        co_await Until([this] { return m_InventoryButton->IsUnlocked(); });
    }

    // Saved before the steps, so that a quit among them loses nothing.
    const std::vector<Ref<InventorySlotUnlocker>> claws =
        opensClaws ? Claws() : std::vector<Ref<InventorySlotUnlocker>>();
    for (const Ref<InventorySlotUnlocker>& claw : claws)
        claw->SetAsUnlocked();
    SaveSystem::SetBool(shownKey, true);
    SaveSystem::Save();

    m_PlayerInventoryUI->m_BestItemEquipTutorial->AllowWeaponTutorialToSkip(true);
    m_PlayerInventoryUI->ToggleModalClickHideInteraction(false);
    co_await OpenInventory();
    for (const Ref<InventorySlotUnlocker>& claw : claws)
        claw->ResetLockIcon();
    for (const Ref<InventorySlotUnlocker>& claw : claws)
        co_await UnlockClaw(claw);
    co_await EquipItem(item);

    m_PlayerInventoryUI->ToggleModalClickHideInteraction(true);
    m_PlayerInventoryUI->m_BestItemEquipTutorial->AllowWeaponTutorialToSkip(false);
    _isTutorialShowing = false;
}

bool InventoryUITutorial::IsQuiet() const
{
    return !_isTutorialShowing && !WorldUITutorialHandler::Instance->IsVisible() &&
           std::ranges::none_of(_rewardPanels, [](const Ref<UIPanel>& panel) { return panel && panel->IsVisible(); }) &&
           !LevelUpActionsController::Instance->IsRunning() &&
           !UINavigator::Instance->IsAnyFullFocusUIOpen(UIViewId::Inventory) && !ItemMergePanel::MergeMode &&
           !ItemInfoPanel::Instance->IsVisible() && m_InventoryButton->IsActiveAndEnabled();
}

std::vector<Ref<InventorySlotUnlocker>> InventoryUITutorial::Claws() const
{
    if (LevelController::Instance->PlayerEntity->HasSecondClaw())
        return {m_LeftSlotUnlocker, m_RightSlotUnlocker};
    return {m_RightSlotUnlocker};
}

Routine InventoryUITutorial::OpenInventory()
{
    if (!m_PlayerInventoryUI->IsVisible()) {
        BlockUIInteraction();
        ShowSpotlight(m_InventoryButton->GetTransform());
        co_await Until([this] { return m_PlayerInventoryUI->IsVisible(); });
        HideSpotLight();
    }
    co_await While([this] { return m_PlayerInventoryUI->IsAnimating(); });
}

Routine InventoryUITutorial::UnlockClaw(Ref<InventorySlotUnlocker> claw)
{
    BlockUIInteraction();
    ShowSpotlight(claw->GetTransform(), HandPosition::Up, true, true, true, {},
                  {this, [this] { BlockUIInteraction(); }});
    co_await RealSeconds(0.6f);
    co_await claw->UnlockSlot();
}

Routine InventoryUITutorial::EquipItem(OwnedItem item)
{
    const Ref<ItemInfoPanel> panel = ItemInfoPanel::Instance;
    const Ref<RectTransform> card = RectOf(ItemCardView::Of(item));
    if (card && !item->Equipped) {
        BlockUIInteraction();
        TryScrollToItem(card, {this, [this, card] { ShowSpotlight(card); }});
        co_await Until([panel] { return panel->IsVisible(); });
        // A card tapped before the hand arrived opens another item, whose slot may still be locked: the lesson
        // puts it away and points at its own again.
        while (panel->TargetItem() != item) {
            panel->PlayHide();
            co_await While([panel] { return panel->IsVisible() || panel->IsAnimating(); });
            BlockUIInteraction();
            TryScrollToItem(card, {this, [this, card] { ShowSpotlight(card); }});
            co_await Until([panel] { return panel->IsVisible(); });
        }
        AllowScrolling();
        HideSpotLight();
        panel->ToggleCloseInteraction(false);
        co_await While([panel] { return panel->IsAnimating(); });

        ShowSpotlight(panel->GetEquipButtonTransform());
        co_await While([panel] { return panel->TargetItemData() != nullptr; });
        panel->ToggleCloseInteraction(true);
    }
    HideSpotLight();
    WorldUITutorialHandler::Instance->UnBlockUIInteraction();
}

} // namespace Pelanor
