#include "game/items/tutorials/InventoryUITutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/ScrollView.h"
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
#include "game/ui/buttons/ButtonToOpenUiScreen.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Pelanor {

REGISTER(InventoryUITutorial, m_PlayerInventoryUI, m_ItemScrollView, m_QuestToBeCompletedForUnlockTutorial,
         m_LeftSlotUnlocker, m_RightSlotUnlocker, m_ItemForLeftSlotUnlockTutorial, m_ItemForRightSlotUnlockTutorial,
         m_BossKillKeyForLeftSlotTutorial, m_InventoryTutorialDelay);

namespace {

constexpr std::string_view UnlockShownKey = "InventoryUnlockTutorialShown";
constexpr std::string_view WeaponShownKey = "InventoryItemEquipTutorialShown";

} // namespace

void InventoryUITutorial::OnCreate() { _bestItemEquipTutorial = GetComponent<BestItemEquipTutorial>(); }

void InventoryUITutorial::Start()
{
    if (SaveSystem::GetBool(UnlockShownKey) && SaveSystem::GetBool(WeaponShownKey))
        return;
    _isTutorialShowing = false;
    ItemInventory::Instance->ItemAddedEvent.Subscribe(
        this, [this](const ItemAddedEventArgs& added) { OnItemAdded(added.Item); });
    if (m_QuestToBeCompletedForUnlockTutorial && !SaveSystem::GetBool(UnlockShownKey))
        m_QuestToBeCompletedForUnlockTutorial->StatusChangeEvent.Subscribe(this, &InventoryUITutorial::OnQuestChanged);
}

void InventoryUITutorial::OnDestroy()
{
    if (ItemInventory::Instance)
        ItemInventory::Instance->ItemAddedEvent.UnsubscribeAll(this);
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

void InventoryUITutorial::OnItemAdded(OwnedItem item)
{
    const Ref<ItemData> kind = item->ItemDataReference;
    if (!SaveSystem::GetBool(UnlockShownKey) && m_QuestToBeCompletedForUnlockTutorial &&
        m_QuestToBeCompletedForUnlockTutorial->IsReadyToCollect() && IsQuestReward(*kind)) {
        _targetItem = item;
        return;
    }
    const bool isEarned = !m_BossKillKeyForLeftSlotTutorial || m_BossKillKeyForLeftSlotTutorial->GetValue();
    if (!SaveSystem::GetBool(WeaponShownKey) && isEarned) {
        const bool isTheWeapon = m_ItemForLeftSlotUnlockTutorial ? m_ItemForLeftSlotUnlockTutorial == kind
                                                                 : kind->m_ItemType == ItemTypes::WEAPON;
        if (!isTheWeapon)
            return;
        _targetItem = item;
        // The block waits in the chapter until the screen is quiet: raised now, it would hold a chest's reward
        // panel shut and the player with it.
        StartBound(WeaponSlotChapter());
        return;
    }
    if (SaveSystem::GetBool(WeaponShownKey))
        ItemInventory::Instance->ItemAddedEvent.UnsubscribeAll(this);
}

void InventoryUITutorial::OnQuestChanged(Ref<BaseSideQuest> quest)
{
    if (SaveSystem::GetBool(UnlockShownKey) || !quest->IsCompleted())
        return;
    quest->StatusChangeEvent.UnsubscribeAll(this);
    if (_targetItem)
        StartBound(UnlockChapter());
}

Routine InventoryUITutorial::UnlockChapter()
{
    const ItemTypes type = _targetItem->ItemDataReference->m_ItemType;
    if (type == ItemTypes::WEAPON || type == ItemTypes::None) {
        if (WorldUITutorialHandler::Instance->IsUiBlocked())
            WorldUITutorialHandler::Instance->UnBlockUIInteraction();
        co_return;
    }
    SaveSystem::SetBool(UnlockShownKey, true);
    SaveSystem::Save();
    co_await RealSeconds(m_InventoryTutorialDelay);
    // The quest's reward panel, a level-up or another lesson may still be up: a lesson over them would point
    // at a button the player cannot reach.
    _rewardPanels = FindComponents<CollectRewardUI>();
    co_await Until([this] { return IsQuiet(); });

    if (!m_InventoryButton->IsUnlocked()) {
        auto landed = std::make_shared<bool>(false);
        m_InventoryButton->UnlockButton({this, [landed] { *landed = true; }});
        co_await Until([landed] { return *landed; });
    }

    if (_isTutorialShowing)
        co_return;
    BlockUIInteraction();
    m_PlayerInventoryUI->ToggleModalClickHideInteraction(false);
    _isTutorialShowing = true;
    co_await OpenInventory(
        false,
        [] {
            for (const UIViewId screen : {UIViewId::ShopUI, UIViewId::PlayerUpgradesUI, UIViewId::ZodeBuff,
                                          UIViewId::MissionCenterUI, UIViewId::AnimalDiaryUI})
                UINavigator::Instance->Close(screen);
        },
        [this] { BlockUIInteraction(); });
    co_await RealSeconds(0.1f);
    co_await ItemSteps();
}

Routine InventoryUITutorial::WeaponSlotChapter()
{
    // As for the unlock chapter: a chest's rewards or another lesson come first. The inventory, too, is let
    // settle: while it closes it still counts as shown, and the slots would be taught on a closed screen. And the
    // bar's button waits for its own lesson: pointed at while locked, it would hold the player with nothing to tap.
    _rewardPanels = FindComponents<CollectRewardUI>();
    co_await Until(
        [this] { return IsQuiet() && !m_PlayerInventoryUI->IsAnimating() && m_InventoryButton->IsUnlocked(); });
    if (_isTutorialShowing || SaveSystem::GetBool(WeaponShownKey))
        co_return;
    _isTutorialShowing = true;
    SaveSystem::SetBool(WeaponShownKey, true);
    SaveSystem::Save();
    // Only the slots of claws the crab has: a slot opened for a missing claw would take a weapon it cannot hold.
    const std::vector<Ref<InventorySlotUnlocker>> slots = Claws();
    for (const Ref<InventorySlotUnlocker>& slot : slots)
        slot->SetAsUnlocked();
    _bestItemEquipTutorial->AllowWeaponTutorialToSkip(true);
    BlockUIInteraction();

    const auto onInventoryShown = [this] {
        BlockUIInteraction();
        _bestItemEquipTutorial->AllowWeaponTutorialToSkip(false);
    };
    if (m_PlayerInventoryUI->IsVisible()) {
        UINavigator::Instance->CloseAllFullFocusUI(UIViewId::Inventory);
        co_await RealSeconds(m_InventoryTutorialDelay);
        onInventoryShown();
    } else {
        co_await RealSeconds(m_InventoryTutorialDelay);
        co_await OpenInventory(true, [] { UINavigator::Instance->CloseAllFullFocusUI(); }, onInventoryShown);
    }
    // The slots were opened in the data; their padlocks stay until each one's animation.
    for (const Ref<InventorySlotUnlocker>& slot : slots)
        slot->ResetLockIcon();

    // The first slot follows the screen's own block and blocks again as it opens; the next blocks once the one
    // before is done.
    for (size_t i = 0; i < slots.size(); ++i)
        co_await UnlockSlot(slots[i], i == 0);
    co_await ItemSteps();
}

Routine InventoryUITutorial::OpenInventory(bool blockOnOpening, std::function<void()> closeScreens,
                                           std::function<void()> onShown)
{
    const Ref<ButtonToOpenUiScreen> button = m_InventoryButton->ButtonToOpenUiScreen();
    _inventoryShown = false;
    const auto shown = [this, onShown] {
        onShown();
        m_PlayerInventoryUI->OnShowCompletedEvent.UnsubscribeAll(this);
        _inventoryShown = true;
    };
    button->OnUIOpening.Subscribe(this, [this, button, blockOnOpening, shown] {
        if (blockOnOpening)
            BlockUIInteraction();
        button->OnUIOpening.UnsubscribeAll(this);
        HideSpotLight();
        // A screen that was up already shows no more, and the lesson would wait for it for good.
        if (m_PlayerInventoryUI->IsVisible() && !m_PlayerInventoryUI->IsAnimating())
            shown();
        else
            m_PlayerInventoryUI->OnShowCompletedEvent.Subscribe(this, shown);
    });
    closeScreens();
    ShowSpotlight(m_InventoryButton->GetTransform());
    co_await Until([this] { return _inventoryShown; });
}

Routine InventoryUITutorial::UnlockSlot(Ref<InventorySlotUnlocker> slot, bool first)
{
    if (!first)
        BlockUIInteraction();
    co_await RealSeconds(0.1f);
    ShowSpotlight(slot->GetTransform(), HandPosition::Up, true, true, true, {},
                  {this, [this] { BlockUIInteraction(); }});
    co_await RealSeconds(0.5f);
    if (first)
        BlockUIInteraction();
    co_await slot->UnlockSlot();
}

Routine InventoryUITutorial::ItemSteps()
{
    const Ref<ItemInfoPanel> panel = ItemInfoPanel::Instance;
    _itemCardViewForTutorial = ItemCardView::Of(_targetItem);
    // Worn already, the item's panel offers no equip to press.
    if (!_itemCardViewForTutorial || _targetItem->Equipped) {
        // Nothing to point at: the chapter ends here instead of leaving every tap blocked.
        m_PlayerInventoryUI->ToggleModalClickHideInteraction(true);
        WorldUITutorialHandler::Instance->UnBlockUIInteraction();
        _isTutorialShowing = false;
        co_return;
    }
    for (;;) {
        // A card tapped before the hand arrived opens another item, whose slot may still be locked: the lesson puts
        // it away and points at its own again.
        if (panel->IsVisible() && panel->TargetItem() != _targetItem) {
            panel->PlayHide();
            co_await While([panel] { return panel->IsVisible() || panel->IsAnimating(); });
            BlockUIInteraction();
        }
        const Ref<RectTransform> card = RectOf(_itemCardViewForTutorial);
        TryScrollToItem(card, {this, [] {}}, false);
        _itemCardViewForTutorial->ItemClickedEvent.UnsubscribeAll(this);
        _itemCardViewForTutorial->ItemClickedEvent.Subscribe(this,
                                                             [this](const ItemClickEventArgs&) { OnCardClicked(); });
        _itemPanelShown = false;
        panel->OnShowCompletedEvent.UnsubscribeAll(this);
        panel->OnShowCompletedEvent.Subscribe(this, &InventoryUITutorial::OnItemPanelShown);
        ShowSpotlight(card);
        // The item's panel may be up already, and would show no more.
        if (panel->IsVisible() && !panel->IsAnimating())
            OnItemPanelShown();
        co_await Until([this] { return _itemPanelShown; });
        if (panel->TargetItem() == _targetItem)
            co_return;
    }
}

void InventoryUITutorial::OnItemPanelShown()
{
    const Ref<ItemInfoPanel> panel = ItemInfoPanel::Instance;
    _itemPanelShown = true;
    // Another item's panel: the steps put it away and point at the card again.
    if (panel->TargetItem() != _targetItem)
        return;
    BlockUIInteraction();
    panel->ToggleCloseInteraction(false);
    panel->OnShowCompletedEvent.UnsubscribeAll(this);
    // Listened to only once the lesson's own item is open: an equip on another item's panel must not end it.
    panel->OnEquipItemPressed.Subscribe(this, [this] { OnEquipPressed(); });
    panel->OnEquipWeaponItemPressed.Subscribe(this, [this] { OnEquipPressed(); });
    ShowSpotlight(panel->GetEquipButtonTransform(), HandPosition::Up, false, false, true);
}

void InventoryUITutorial::OnCardClicked()
{
    // A scroll still on its way would hold the grid again after the tap.
    _scrollCoroutine.Stop();
    m_ItemScrollView->SetEnabled(IsEnabled());
    _itemCardViewForTutorial->ItemClickedEvent.UnsubscribeAll(this);
    HideSpotLight();
}

void InventoryUITutorial::OnEquipPressed()
{
    const Ref<ItemInfoPanel> panel = ItemInfoPanel::Instance;
    panel->ToggleCloseInteraction(true);
    m_PlayerInventoryUI->ToggleModalClickHideInteraction(true);
    panel->OnEquipItemPressed.UnsubscribeAll(this);
    panel->OnEquipWeaponItemPressed.UnsubscribeAll(this);
    HideSpotLight();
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

} // namespace Pelanor
