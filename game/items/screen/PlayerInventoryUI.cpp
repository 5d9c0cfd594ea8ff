/*
 * Runs the inventory screen: it builds a card for each owned item and each selected currency,
 * keeps them in step with the inventory, and passes sorting, equipping and merging on to its
 * helpers. Initialize must come before the first show, because the show and hide hooks use the
 * scene handlers fetched there. Start builds the cards, hands them to the sorter and only then
 * listens for added and equipped items, which lead to a new best-item calculation and a sort. The
 * card list is shared with the sorter by address, and its indices match those of the owned items.
 */
#include "game/items/screen/PlayerInventoryUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UIWidget.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/merge/MergeButtonHandler.h"
#include "game/items/preview/InventoryModel.h"
#include "game/items/preview/ZodePreviewController.h"
#include "game/items/screen/BestItemsHandler.h"
#include "game/items/screen/ItemsSection.h"
#include "game/items/slots/EquipSlotsPanel.h"
#include "game/items/slots/WeaponSelectionPanel.h"
#include "game/items/tutorials/BestItemEquipTutorial.h"
#include "game/items/tutorials/InventoryUITutorial.h"
#include "game/items/tutorials/MergeTutorial.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/badges/NotificationGroupBadge.h"
#include "game/ui/bottombar/BottomBarStateController.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/camera/InventoryQualitySettingHandler.h"
#include "game/ui/widgets/FilterButtonController.h"
#include "game/ui/widgets/TabGroup.h"

#include <algorithm>

namespace Pelanor {

REGISTER(PlayerInventoryButtonContext, m_ZodePreviewController, m_InventoryQualitySettingHandler);

namespace ItemInventorySystem::UI {

REGISTER(PlayerInventoryUI, m_EquipSlotsPanel, m_MergeTutorial, m_MergeButtonHandler, m_BestItemEquipTutorial,
         m_BestItemsHandler, m_CloseButton, m_BestEquipButton, m_LoadoutUIWidget, m_ItemCardViewPrefab,
         m_CurrencyRewardCardPrefab, m_InventoryTab, m_ScrollRect, m_ItemsSection, m_ScrollsSection, m_TrinketSection,
         m_ResourceSection, m_ScrollsLabel, m_ResourcesLabel, m_TrinketsLabel, m_LayoutRects, m_ItemSorter,
         m_ItemMergePanel, m_MustIncludeCurrencies, m_WeaponSelectionPanel);

Ref<PlayerInventoryUI> PlayerInventoryUI::Instance()
{
    if (!_instance)
        PopupButtonLoader::EnsurePopup<PlayerInventoryUI>();
    return _instance;
}

void PlayerInventoryUI::OnCreate()
{
    UIPanel::OnCreate();
    _instance = this;
    // A level may end while either is open.
    ItemMergePanel::MergeMode = WeaponSelectionPanel::IsSelectionMode = false;
}

void PlayerInventoryUI::Initialize(Ref<IPopupButtonContext> context)
{
    const Ref<BottomBarStateController> button =
        dynamic_cast<BottomBarStateController*>(context->FeatureUnlock().Get());
    const auto scene = context->ButtonObject()->GetComponent<PlayerInventoryButtonContext>();
    _zodePreviewController = scene->ZodePreviewController();
    _inventoryQualitySettingHandler = scene->InventoryQualitySettingHandler();
    // Searches inactive children too, so that the handler is found even while its object is
    // switched off.
    GetComponentInChildren<ZodePreviewInputHandler>(Inactive::Include)->Initialize(_zodePreviewController);
    m_MergeTutorial->Initialize(button);
    m_BestItemEquipTutorial->Initialize(button);
    if (const auto tutorial = GetComponent<InventoryUITutorial>())
        tutorial->Initialize(button);
    // The bar's badge is not handed this screen's transform: its sources sit on the button, since the upgrade count
    // waits while its object is inactive and this screen's canvas is off whenever it is closed.
}

void PlayerInventoryUI::Start()
{
    UIPanel::Start();
    // Points into the inventory object, so it may be used only as long as that object lives;
    // OnDestroy checks for the inventory first.
    _equipmentSystem = &ItemInventory::Instance->m_EquipmentSystem;
    BuildItemCards();
    // Removing the handler before adding it keeps it to a single subscription.
    _equipmentSystem->EquipEvent.Unsubscribe(this, &PlayerInventoryUI::OnItemEquipStatusChange);
    _equipmentSystem->EquipEvent.Subscribe(this, &PlayerInventoryUI::OnItemEquipStatusChange);
    InitializeCurrencyCards(*m_ScrollsSection, m_ScrollsLabel, {CurrencyType::Scrolls}, false);
    InitializeCurrencyCards(*m_ResourceSection, m_ResourcesLabel, {CurrencyType::Default, CurrencyType::ChestKey}, true,
                            m_MustIncludeCurrencies);
    InitializeCurrencyCards(*m_TrinketSection, m_TrinketsLabel, {CurrencyType::Trinkets}, true);
    // The first call comes once all three sections have their cards, because it refreshes the
    // visibility of every one of them. Later calls come from currency updates.
    ShowCurrencyCards();
    Layout::MarkForRebuild(RectOf(m_ItemsSection));
    m_EquipSlotsPanel->Initialize();
    for (const EquipSlotConfig& slot : _equipmentSystem->EquipSlots)
        if (slot.EquippedItemRuntimeData)
            slot.EquippedItemRuntimeData->RefreshView();
    // The sorter keeps the address of `_itemCards`, so cards added or removed later reach it
    // without another call. It also filters and sorts at once, which is why the cards have to be
    // built and bound by now.
    m_ItemSorter.Initialize(_itemCards, m_ItemMergePanel);
    m_InventoryTab->TabSelectEvent.Subscribe(this, &PlayerInventoryUI::OnInventoryTabSelected);
    // Set before the event is raised, so that a listener which checks the flag already finds it
    // true.
    IsInitialized = true;
    OnInitialize.Raise();

    // A second handler on the same event: this one recalculates the best items and sorts, while
    // the one subscribed earlier only redraws the item that changed.
    _equipmentSystem->EquipEvent.Subscribe(this, &PlayerInventoryUI::OnItemEquipped);
    ItemInventory::Instance->ItemAddedEvent.Subscribe(this, &PlayerInventoryUI::OnItemAddedEvent);
    m_CloseButton->OnClick.Subscribe(this, &PlayerInventoryUI::OnCloseButtonClicked);
    m_BestEquipButton->OnClick.Subscribe(this, &PlayerInventoryUI::OnBestEquipButtonClicked);

    m_MergeButtonHandler->SetMergeButtonVisibility(m_MergeTutorial->CanShowMergeButton());

    // A subscription made after the scene has loaded would miss that load, so a loaded scene is
    // handled at once. Otherwise the handler waits for the event and drops its subscription on the
    // first call.
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        OnGameplaySceneLoaded();
    else
        LevelController::OnGameplaySceneLoaded.Subscribe(this, &PlayerInventoryUI::OnGameplaySceneLoaded);
}

void PlayerInventoryUI::OnDestroy()
{
    UIPanel::OnDestroy();
    // The event is static and outlives the screen. If the gameplay scene never loaded, the
    // subscription from Start is still there and would call into a destroyed object.
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    if (m_InventoryTab)
        m_InventoryTab->TabSelectEvent.UnsubscribeAll(this);
    // The equipment system is part of the inventory, so its pointer is touched only while the
    // inventory exists. It is still null if Start never ran.
    if (ItemInventory::Instance) {
        ItemInventory::Instance->ItemAddedEvent.UnsubscribeAll(this);
        if (_equipmentSystem)
            _equipmentSystem->EquipEvent.UnsubscribeAll(this);
    }
    // Inactive cards are included because those hidden at a zero balance, or left over from the
    // design, would otherwise be passed over.
    for (const Ref<ItemsSection>& section : {m_ScrollsSection, m_ResourceSection, m_TrinketSection})
        if (section)
            for (const Ref<CardViewBase>& card : section->GetComponentsInChildren<CardViewBase>(Inactive::Include))
                card->UnInitialize();
}

void PlayerInventoryUI::OnGameplaySceneLoaded()
{
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    m_BestItemsHandler->CalculateBestItems();
}

void PlayerInventoryUI::BuildItemCards()
{
    const std::vector<OwnedItem>& items = ItemInventory::Instance->m_AvailableItems;
    _itemCards.clear();
    _itemCards.reserve(items.size());
    // Cards placed while designing the screen are reused before any is made.
    ItemSorter::Cards cards = m_ItemsSection->GetComponentsInChildren<ItemCardView>();
    m_ItemsSection->ManageProperAmountOfCards(static_cast<int>(items.size()), cards, m_ItemCardViewPrefab);
    // Only the first `items.size()` cards enter `_itemCards`, so that card i shows item i. With 3
    // items and 5 cards placed in the design, cards 3 and 4 stay hidden and out of the list.
    for (std::size_t i = 0; i < items.size(); ++i) {
        BindItemCard(cards[i], items[i]);
        _itemCards.push_back(cards[i]);
    }
}

void PlayerInventoryUI::BindItemCard(const Ref<ItemCardView>& card, OwnedItem item)
{
    card->SetObjectActive(true);
    // The id has to be read before the next statement moves the item away.
    card->GetSceneObject()->SetName(fmt::format("Item {}", item->m_Id));
    card->SetTargetItemAndBind(std::move(item));
    // Subscribed once per card, so that a card bound while merge mode is open can be picked; the merge panel ignores
    // clicks outside merge mode.
    card->ItemClickedEvent.Unsubscribe(m_ItemMergePanel.Get(), &ItemMergePanel::OnItemClicked);
    card->ItemClickedEvent.Subscribe(m_ItemMergePanel.Get(), &ItemMergePanel::OnItemClicked);
}

// Selects the currencies whose type is in `types`, in the order of the currency manager, and gives
// each a card in the section. `alwaysShown` overrides `hideAtZero` for single currencies: the
// resource section hides an empty balance unless the currency is listed there, while the scrolls
// section passes false and so shows every one of its cards.
void PlayerInventoryUI::InitializeCurrencyCards(ItemsSection& section, const LocalizedString& label,
                                                const std::vector<CurrencyType>& types, bool hideAtZero,
                                                const std::vector<Ref<Currency>>& alwaysShown)
{
    section.m_HeaderText->SetText(label);
    // Cards placed while designing the section are reused before any is made.
    _currencyCards = section.GetComponentsInChildren<CardViewBase>();
    std::vector<Ref<Currency>> selected;
    for (const Ref<Currency>& currency : CurrencyManager::Instance->Currencies())
        if (Contains(types, currency->CurrencyType))
            selected.push_back(currency);
    section.ManageProperAmountOfCards(static_cast<int>(selected.size()), _currencyCards, m_CurrencyRewardCardPrefab);
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const Ref<Currency>& currency = selected[i];
        const Ref<CardViewBase>& card = _currencyCards[i];
        card->SetTargetCurrencyAndBind(currency);
        card->SetObjectActive(true);
        // With `hideAtZero` set and the currency not listed, a balance of 0 leaves the card hidden
        // and a balance of 5 leaves it shown. If this is true, the card is also remembered below,
        // so that ShowCurrencyCards can switch it on again after an update.
        const bool shownAtZero = !hideAtZero || Contains(alwaysShown, currency);
        card->SetObjectActive(shownAtZero || !currency->IsEmpty());
        if (shownAtZero)
            _cardsShownAtZero[currency] = card;
        // After the card's own handler, which hides it at zero.
        currency->Update.Subscribe(this, &PlayerInventoryUI::ShowCurrencyCards);
    }
}

void PlayerInventoryUI::ShowCurrencyCards()
{
    // The cards have to come back on before the sections are refreshed, because RefreshVisibility
    // counts active cards. The other way round, a section whose only card had just been hidden at
    // zero would lose its title and its place in the column.
    for (const auto& [currency, card] : _cardsShownAtZero)
        card->SetObjectActive(true);
    for (const Ref<ItemsSection>& section : {m_ScrollsSection, m_ResourceSection, m_TrinketSection})
        section->RefreshVisibility();
}

void PlayerInventoryUI::BeforeShow()
{
    // Paired with the call in BeforeHide, which passes the same object as the key.
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    _inventoryQualitySettingHandler->ChangeQualitySettingsForUI();
    _zodePreviewController->ToggleRTCamera(true);
    InventoryPlayerModelHandler::Instance->LoadProperModelUpgrade(false);
    // Stops a run left over from an earlier opening, so that closing and reopening quickly doesn't
    // leave two routines switching the same rects.
    _layoutRefresh.Stop();
    _layoutRefresh = StartBound(RefreshLayouts());
    // The merge lesson and the slots may have moved on while the screen was closed.
    m_MergeButtonHandler->SetMergeButtonVisibility(m_MergeTutorial->CanShowMergeButton());
    m_EquipSlotsPanel->RefreshSlots();
    m_LoadoutUIWidget->Show();
    _zodePreviewController->ToggleLegAnimator(true);
}

Routine PlayerInventoryUI::RefreshLayouts()
{
    // Switching an object off and on makes the components on it run their enable step again. Where
    // a rect holds an ItemsSection, that step sizes the grid but gives up while the section has no
    // width, so the frame's wait lets a first layout happen before it.
    co_await Frames(1);
    for (const Ref<RectTransform>& rect : m_LayoutRects) {
        rect->GetSceneObject()->SetActive(false);
        rect->GetSceneObject()->SetActive(true);
    }
    co_await Frames(1);
}

void PlayerInventoryUI::AfterShow()
{
    // A frame later, so that a tutorial which waited for this opening has claimed the screen.
    CallAfterFrames(1, [this] {
        // ToggleModalClickHideInteraction(false) makes the close button non-interactable, so a
        // tutorial that has locked the screen this way also keeps the merge lesson from starting.
        // A running show or hide animation does the same.
        if (m_CloseButton->IsInteractable() && !IsAnimating())
            m_MergeTutorial->StartTutorial(false);
    });
}

void PlayerInventoryUI::BeforeHide()
{
    OnBeforeUIClose.Raise();
    // On every hide, not only the close button's: a screen closed by the navigator or the backdrop would otherwise
    // leave the world drawn in the interface's layers and the preview camera running.
    _inventoryQualitySettingHandler->ChangeQualitySettingsForGame();
    SetPreviewRunning(false);
    m_LoadoutUIWidget->Hide();
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

void PlayerInventoryUI::AfterHide()
{
    // MergeMode is static, and both SortCards and the card filter read it, so a hide in the middle
    // of a merge is passed on to the merge button's handler instead of being left for the next
    // opening.
    if (ItemMergePanel::MergeMode)
        m_MergeButtonHandler->OnMergeCloseButtonClick();
}

void PlayerInventoryUI::SetPreviewRunning(bool running)
{
    _zodePreviewController->ToggleRTCamera(running);
    _zodePreviewController->ToggleLegAnimator(running);
}

void PlayerInventoryUI::OnInventoryTabSelected() { m_ScrollRect->SetVerticalPosition(1); }

void PlayerInventoryUI::OnCloseButtonClicked()
{
    // BeforeHide makes this call and the next one as well, so both have to bear being run twice
    // for one closing.
    _inventoryQualitySettingHandler->ChangeQualitySettingsForGame();
    SetPreviewRunning(false);
    AudioManager::ButtonClick();
    PlayHide();
    ItemInventory::Instance->ClearAllNewFlags();
}

void PlayerInventoryUI::Resort()
{
    m_BestItemsHandler->CalculateBestItems();
    SortCards();
}

void PlayerInventoryUI::SortCards()
{
    // While merging, the grid keeps the merge's filter and order: the usual sort would move the cards that fit the
    // chosen item from the front, and a new card would pass by the filter.
    if (ItemMergePanel::MergeMode)
        m_ItemMergePanel->ArrangeGrid();
    else
        m_ItemSorter.Sort(m_ItemSorter.m_SortBy);
}

void PlayerInventoryUI::OnItemAddedEvent(const ItemAddedEventArgs& added)
{
    // Copied because the event's arguments are const and the item is moved into its card further
    // down.
    OwnedItem item = added.Item;
    m_BestItemsHandler->CalculateBestItems();
    const std::vector<OwnedItem>& items = ItemInventory::Instance->m_AvailableItems;
    // Works on `_itemCards` itself, so a new card joins the end of the list that the sorter points
    // to. Pairing by index relies on a new item standing last among the owned ones: when a fifth
    // item joins four, it is found at index 4, which is the card just made.
    m_ItemsSection->ManageProperAmountOfCards(static_cast<int>(items.size()), _itemCards, m_ItemCardViewPrefab);
    const auto index = std::ranges::find(items, item);
    // An item that is no longer, or not yet, in the inventory gets no card, and the grid isn't
    // sorted. The best items have been recalculated by then.
    if (index == items.end())
        return;
    if (const std::size_t i = index - items.begin(); i < _itemCards.size())
        BindItemCard(_itemCards[i], std::move(item));
    Layout::MarkForRebuild(RectOf(m_ItemsSection));
    SortCards();
}

void PlayerInventoryUI::OnItemEquipped(const ItemEquipEventArgs&) { Resort(); }

void PlayerInventoryUI::OnItemEquipStatusChange(const ItemEquipEventArgs& change)
{
    if (change.Item)
        change.Item->RefreshView();
}

// Redraws without sorting, so a card whose level or rarity has changed keeps its place in the grid
// until the next sort.
void PlayerInventoryUI::RefreshItem(const OwnedItem& item)
{
    // Its copies may share its level.
    for (const OwnedItem& owned : ItemInventory::Instance->m_AvailableItems)
        if (owned->ItemDataReference == item->ItemDataReference)
            owned->RefreshView();
    m_EquipSlotsPanel->RefreshSlots();
    m_BestItemsHandler->CalculateBestItems();
}

void PlayerInventoryUI::RemoveFromInventorySlot(OwnedItem item)
{
    if (const Ref<ItemCardView> card = ItemCardView::Of(item)) {
        // Leaves the remaining cards in their order, which OnItemAddedEvent depends on when it
        // pairs cards and items by index.
        std::erase(_itemCards, card);
        // Destroyed only at the end of the frame; hidden now so that the rebuild below leaves its place out.
        card->SetObjectActive(false);
        Destroy(card->GetSceneObject());
    }
    // Comes after the card has been looked up, since the item is moved away here.
    ItemInventory::Instance->RemoveItem(std::move(item));
    Layout::MarkForRebuild(RectOf(m_ItemsSection));
}

// Does nothing if no slots panel is found among the children.
void PlayerInventoryUI::EquipItemInSlot(OwnedItem item)
{
    if (const auto panel = GetComponentInChildren<EquipSlotsPanel>())
        panel->EquipItemInInventorySlot(std::move(item));
}

void PlayerInventoryUI::OnBestEquipButtonClicked()
{
    AudioManager::ButtonClick();
    AutoEquipBestItems();
}

// Empties the unlocked slots, groups the owned items by type and equips the best of each group.
// Items in locked slots stay where they are, and types without an unlocked slot are skipped. The
// waiting count raised at the start must be lowered again at the end, so an early return added
// between the two would leave it raised.
void PlayerInventoryUI::AutoEquipBestItems()
{
    ItemEquipmentSystem& equipment = PlayerEquipment();
    // Otherwise health would dip while the slots are empty.
    StatsManager::Instance->IncreaseSusequentWaitingCount();

    // The loop walks a copy, so that unequipping an item can change EquippedItems without
    // invalidating the iteration.
    const std::vector<OwnedItem> equipped = equipment.EquippedItems;
    for (const OwnedItem& item : equipped) {
        const auto slot = std::ranges::find(equipment.EquipSlots, item, &EquipSlotConfig::EquippedItemRuntimeData);
        if (slot != equipment.EquipSlots.end() && slot->IsUnlocked())
            equipment.UnequipItem(item);
    }

    // By type, in the order in which each type first shows among the cards.
    std::vector<std::pair<ItemTypes, std::vector<OwnedItem>>> groups;
    for (const Ref<ItemCardView>& card : _itemCards) {
        const OwnedItem item = card->TargetItem();
        const ItemTypes type = item->ItemDataReference->m_ItemType;
        if (!equipment.IsSlotUnlocked(type))
            continue;
        auto group = std::ranges::find(groups, type, &std::pair<ItemTypes, std::vector<OwnedItem>>::first);
        // Insert returns an iterator to the new group, so `group` stays usable below even when the
        // vector has had to reallocate.
        if (group == groups.end())
            group = groups.insert(groups.end(), {type, {}});
        group->second.push_back(item);
    }
    for (auto& [type, items] : groups) {
        // Rarity decides first and level only breaks ties: a pair of (3, 1) comes before (2, 9).
        // Items equal in both keep the order of their cards.
        std::ranges::stable_sort(items, std::greater{},
                                 [](const OwnedItem& item) { return std::pair(item->m_Rarity, item->Level()); });
        const auto unlocked = std::ranges::count_if(equipment.EquipSlots, [](const EquipSlotConfig& slot) {
            return slot.m_SlotType == ItemTypes::WEAPON && slot.IsUnlocked();
        });
        // Weapons fill as many slots as are unlocked, limited by how many are owned: 5 weapons and
        // 2 slots give 2, while 1 weapon and 2 slots give 1. Other types take one item, and
        // `items[0]` exists because a group is created only when an item is about to join it.
        const auto count = type == ItemTypes::WEAPON ? std::min<std::ptrdiff_t>(std::ssize(items), unlocked) : 1;
        for (std::ptrdiff_t i = 0; i < count; ++i)
            EquipItemInSlot(items[i]);
    }

    // The count goes down before the stats are calculated, once, for the finished set of
    // equipment. Saving follows the last change, so that no half-filled state is stored.
    StatsManager::Instance->DecreaseSusequentWaitingCount();
    StatsManager::Instance->CalculateStats();
    equipment.SaveEquippedItems();
    m_EquipSlotsPanel->RefreshSlots();
}

void PlayerInventoryUI::StartBestEquipTutorial(bool enableClickRestriction, ItemTypes gearType)
{
    // Starting popups take precedence: while they run the tutorial isn't started, and the caller
    // gets no sign of it.
    if (StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning)
        return;
    // Refreshed first because BestOthers is read just below. The caller's `gearType` is only a
    // fallback for when BestOthers holds no value.
    m_BestItemsHandler->CalculateBestItems();
    m_BestItemEquipTutorial->StartBestEquipTutorial(enableClickRestriction,
                                                    m_BestItemsHandler->BestOthers.ValueOr(gearType));
}

void PlayerInventoryUI::ToggleModalClickHideInteraction(bool canClose)
{
    m_CloseButton->SetInteractable(canClose);
    // The setting only decides whether the backdrop is wired; a tap on it checks the live switch.
    m_ModalClickHidesUI = _isModalEnabled = canClose;
}

Ref<ItemCardView> PlayerInventoryUI::GetFirstItemToEquip() const
{
    // Goes by the order of the owned items, so the card returned need not be the first one seen in
    // the sorted grid, and it may be one that the filter has hidden.
    for (const Ref<ItemCardView>& card : _itemCards) {
        const ItemRuntimeData& item = *card->TargetItem();
        if (!item.Equipped && PlayerEquipment().IsSlotUnlocked(item.ItemDataReference->m_ItemType))
            return card;
    }
    return nullptr;
}

Ref<Transform> PlayerInventoryUI::GetCloseButtonTransform() const { return m_CloseButton->GetTransform(); }

} // namespace ItemInventorySystem::UI

} // namespace Pelanor
