/*
 * Fills and drives the popup for one item, either an owned one that can be equipped, upgraded or
 * dismantled, or a preview that only displays. ShowItemInfo stores the item and the mode, lets
 * Init fill the widgets and then starts the show. Init leaves the numbers to UpdateStats, which
 * ends in ShowNextUpgradeCost; a successful upgrade comes back through TryRefreshUI instead of
 * Init. m_TargetItem is the shared state: the handlers bound in OnCreate do nothing without it and
 * BeforeHide drops it, so whatever needs the item has to run before the hide.
 */
#include "game/items/info/ItemInfoPanel.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/chance/RarityVisuals.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/data/rewards/RarityTableBasedItemRewardData.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/info/DismantleUI.h"
#include "game/items/info/ItemUpgradeEffects.h"
#include "game/items/info/RarityPerkItem.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/screen/BestItemsHandler.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/slots/EquipSlotView.h"
#include "game/items/slots/EquipSlotsPanel.h"
#include "game/items/slots/WeaponSelectionPanel.h"
#include "game/ui/layout/LayoutHelpers.h"
#include "game/ui/widgets/ToasterButton.h"

namespace Pelanor {

REGISTER(ItemInfoPanel, m_ItemCard, m_ItemName, m_ItemDescription, m_UpgradeCostTextMeat, m_UpgradeCostTextScroll,
         m_CloseButton, m_EquipButton, m_UnequipButton, m_UpgradeButton, m_UpgradeMaxButton, m_DismantleButton,
         m_StatIcon, m_StatNameText, m_StatValueText, m_StatLayoutGroup, m_UpgradePricesLayoutGroup,
         m_RarityPerkItemSetup, m_LevelSliderFillImage, m_UpgradeEffects, m_LevelSliderText, m_LocalizedLevelText,
         MaxLevelReachedLabel, InsufficientCurrencyLabel, m_RarityTag, m_RarityText, m_UpgradeSfx, m_WeaponDamageBox,
         m_WeaponDamageIcon, m_WeaponDamageText, m_Frame, m_Footer);

namespace {

// The colour is decided on the exact amounts, not on the formatted texts. A balance of 50 against
// a price of 120 is red, while 120 against 120 is white, because only a smaller balance counts as
// short.
std::string PriceLine(const PriceInfo& price)
{
    const int64_t balance = price.Currency->CurrencyInAccount();
    return fmt::format("{} <color={}>{}</color>/{}", price.Currency->TMPSpriteText,
                       balance < price.Price ? "red" : "white", Helper::GetRoundUpNumbersAsString(balance),
                       Helper::GetRoundUpNumbersAsString(price.Price));
}

} // namespace

void ItemInfoPanel::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    m_EquipButton->SetToasterText(LocalizationManager::Instance->CommonFields.IsLocked.Get());

    // Bound once, not at every fill and unbound at every hide: clearing all of a button's handlers would also drop
    // those others add to it. With no item from the start of a hide, a tap while the panel fades does nothing, as
    // it would with the handlers gone.
    const auto bind = [this](Event<>& click, auto handler) {
        click.Subscribe(this, [this, handler] {
            if (!m_TargetItem)
                return;
            AudioManager::ButtonClick();
            handler();
        });
    };
    bind(m_CloseButton->OnClick, [this] { PlayHide(); });
    bind(m_EquipButton->OnClick, [this] { OnEquipButtonClick(); });
    bind(m_UnequipButton->OnClick, [this] { OnUnequipButtonClick(); });
    m_DismantleButton->OnClick.Subscribe(this, [this] {
        // At level 1 the tap is ignored, in line with the button being disabled at that level.
        if (m_TargetItem && m_TargetItem->Level() - 1 != 0)
            DismantleUI::Instance->Show(m_TargetItem);
    });
    bind(m_UpgradeButton->OnClick, [this] { OnUpgradeButtonClick(*m_UpgradeButton, &ItemRuntimeData::Upgrade); });
    bind(m_UpgradeMaxButton->OnClick,
         [this] { OnUpgradeButtonClick(*m_UpgradeMaxButton, &ItemRuntimeData::UpgradeMax); });
    // Read before the first ShowItemInfo overwrites the canvas order. TryShowRewardPreview falls
    // back to it when there is no tapped canvas to go by.
    _defaultCanvasSortingOrder = m_Canvas->SortingOrder();
}

void ItemInfoPanel::Start()
{
    UIPanel::Start();
    _equipSlotsPanel = PlayerInventoryUI::Instance()->m_EquipSlotsPanel;
}

// The item must not be null, because Init reads it straight away. Item and mode are stored before
// Init, which depends on both.
void ItemInfoPanel::ShowItemInfo(OwnedItem item, bool isPreview, int sortingOrder)
{
    _isPreviewMode = isPreview;
    m_TargetItem = std::move(item);
    m_Canvas->SetSortingOrder(sortingOrder);
    Init();
    // A show that cuts a hide short ends it without its last step.
    _playingUIAnimation = false;
    PlayShow();
}

// Unwraps the reward step by step: a rarity table is replaced by the reward it yields, and a reset
// item by plain item data with the same definition, level and rarity. What remains has to be an
// ItemRewardData with a definition. A null reward fails every cast and so gives false.
bool ItemInfoPanel::TryShowRewardPreview(std::shared_ptr<IRewardData> reward, Ref<RectTransform> tapped)
{
    if (const auto* table = dynamic_cast<const RarityTableBasedItemRewardData*>(reward.get()))
        reward = table->GetReward();
    if (const auto* reset = dynamic_cast<const ResetItemRuntimeData*>(reward.get());
        reset && reset->ItemRuntimeData() && reset->ItemRuntimeData()->ItemDataReference)
        reward = std::make_shared<ItemRewardData>(reset->ItemRuntimeData()->ItemDataReference, reset->Level(),
                                                  reset->Rarity());
    const auto* item = dynamic_cast<const ItemRewardData*>(reward.get());
    if (!item || !item->ItemData())
        return false;
    const Ref<Canvas> canvas = tapped ? tapped->GetCanvas() : nullptr;
    // The item is created for display and is not added to the inventory here. The panel goes five
    // above the tapped canvas, so a canvas at 120 puts it at 125.
    ShowPreview(ItemFactory::CreateItemRuntimeData(item->ItemData(), item->Level(), item->Rarity()),
                canvas ? canvas->SortingOrder() + 5 : _defaultCanvasSortingOrder);
    return true;
}

void ItemInfoPanel::Init()
{
    // Viewing an owned item clears its new mark, viewing a preview does not. The flag changes
    // before the save, so that the cleared state is what gets written.
    if (!_isPreviewMode && m_TargetItem->IsNew) {
        m_TargetItem->SetNewState(false, true);
        ItemInventory::Instance->SaveAvailableItems();
        m_TargetItem->RefreshView();
    }
    m_ItemCard->SetTargetItem(m_TargetItem);
    m_ItemCard->m_DisableBestTag = true;
    m_ItemCard->UpdateView();
    m_ItemName->SetText(TargetItemData()->LocalizedLabel());
    m_ItemDescription->SetText(TargetItemData()->GetLocalizedDescription());

    if (_isPreviewMode) {
        // Has to come before the hiding below, because UpdateStats reaches ShowNextUpgradeCost,
        // which switches the first cost text on and, with two prices, the second as well.
        UpdateStats();
        m_RarityPerkItemSetup->Init(*m_TargetItem);
        ShowWeaponDamage();
        m_EquipButton->SetObjectActive(false);
        m_UnequipButton->SetObjectActive(false);
        m_UpgradeButton->SetObjectActive(false);
        m_UpgradeMaxButton->SetObjectActive(false);
        m_DismantleButton->SetObjectActive(false);
        m_UpgradeCostTextMeat->SetObjectActive(false);
        m_UpgradeCostTextScroll->SetObjectActive(false);
        FitFrame();
        return;
    }

    if (m_TargetItem->Equipped) {
        m_EquipButton->SetObjectActive(false);
        m_UnequipButton->SetObjectActive(true);
    } else {
        m_EquipButton->SetObjectActive(true);
        // A locked slot changes only the look of the button. It stays tappable so that
        // OnEquipButtonClick can tell the player why the item cannot be worn.
        m_EquipButton->SetInteractable(true);
        m_EquipButton->SetVisualState(PlayerEquipment().IsSlotUnlocked(TargetItemData()->m_ItemType));
        m_UnequipButton->SetObjectActive(false);
    }

    m_UpgradeButton->SetObjectActive(true);
    m_UpgradeMaxButton->SetObjectActive(true);
    UpdateStats();

    // Here too only the look depends on the price: a tap on an upgrade that cannot be paid must
    // still reach OnUpgradeButtonClick to be answered.
    const bool affordable = m_TargetItem->IsUpgradable() && m_TargetItem->CanAffordToUpgrade();
    for (const Ref<ToasterButton>& button : {m_UpgradeButton, m_UpgradeMaxButton}) {
        button->SetInteractable(true);
        button->SetVisualState(affordable);
    }

    const int playerLevel = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
    // The limit itself is included: with the setting at 5 the button appears at player level 5,
    // not 6.
    m_DismantleButton->SetObjectActive(playerLevel >= ItemInventory::Instance->m_DismantleAvailableAfterLevel);
    m_DismantleButton->SetInteractable(m_TargetItem->Level() > 1);

    m_RarityPerkItemSetup->Init(*m_TargetItem);
    ShowWeaponDamage();
    FitFrame();
}

void ItemInfoPanel::FitFrame()
{
    if (!m_Frame || !m_Footer)
        return;
    // The full height is measured once, before a preview has shortened the frame. With a frame of
    // 1000 and a footer of 200, a preview gets 800 and an owned item 1000 again. Measuring at
    // every call would take the 800 for the full height and shrink the next preview to 600.
    if (_frameHeight <= 0)
        _frameHeight = m_Frame->Size().y;
    // A preview offers nothing to do: the panel ends below the perks, not around an empty foot.
    m_Footer->SetObjectActive(!_isPreviewMode);
    m_Frame->SetSize(Axis::Vertical, _frameHeight - (_isPreviewMode ? m_Footer->Size().y : 0));
}

bool ItemInfoPanel::TryRefreshUI()
{
    if (!m_TargetItem)
        return false;
    m_ItemCard->SetTargetItem(m_TargetItem);
    m_TargetItem->RefreshView();
    // A worn item is also drawn in the equipment slots, by a separate view that needs its own
    // update.
    if (_equipSlotsPanel)
        if (const Ref<EquipSlotView> view = _equipSlotsPanel->FindViewShowing(m_TargetItem))
            view->UpdateView();
    UpdateStats();
    if (ItemInventory::Instance->m_UseSameLevelForSameItemInstances)
        for (const OwnedItem& copy : ItemInventory::Instance->m_AvailableItems) {
            // Copies are matched by definition alone, whatever their rarity. When the target goes
            // from level 3 to 4, another copy at 3 is set to 4 as well.
            if (copy == m_TargetItem || copy->ItemDataReference != m_TargetItem->ItemDataReference)
                continue;
            copy->SetLevel(m_TargetItem->Level());
            copy->RefreshView();
        }
    // A new level can change which items are best, and their tags with it.
    PlayerInventoryUI::Instance()->BestItemsHandler()->CalculateBestItems();
    return true;
}

void ItemInfoPanel::UpdateStats()
{
    if (!m_TargetItem)
        return;
    const ItemRuntimeData& item = *m_TargetItem;
    const ItemCollection& catalogue = *ItemCollection::Instance;
    const ItemEffects effect = TargetItemData()->m_ItemEffect;
    m_StatNameText->SetText(ItemData::GetItemEffectShortString(effect));
    m_StatValueText->SetText(fmt::format("+{}%", Numbers::RoundToInt(item.GetCurrentValue())));
    m_StatIcon->SetSprite(catalogue.ItemCharacteristicsIconProvider->GetEffectIcon(effect));

    // The slider divides as floats, since level 3 of 10 would give 0 in whole numbers instead of
    // 0.3. Only the divisor is raised to 1; the text still shows the real maximum.
    const int maxLevel = item.GetMaxUpgradeLevel();
    // A kind without tiers has a maximum of 0, which must not divide.
    m_LevelSliderFillImage->SetFillAmount(static_cast<float>(item.Level()) / static_cast<float>(std::max(maxLevel, 1)));
    m_LevelSliderText->SetText(fmt::format("{}: {}/{}", m_LocalizedLevelText.Get(), item.Level(), maxLevel));
    // A rebuild still waiting from an earlier call is dropped, so the wait counts from the latest
    // change.
    _statLayout.Stop();
    _statLayout = StartBound(RebuildStatLayout());
    m_RarityText->SetText(catalogue.RarityInfoProvider->GetLabel(item.m_Rarity));
    m_RarityTag->SetSprite(catalogue.RarityInfoProvider->GetSprite(item.m_Rarity));
    // Repeated here because an upgrade from level 1 to 2 does not pass through Init and still has
    // to enable the button.
    m_DismantleButton->SetInteractable(item.Level() > 1);
    ShowNextUpgradeCost();
}

void ItemInfoPanel::ShowNextUpgradeCost()
{
    const std::vector<PriceInfo>* prices = m_TargetItem->GetNextUpgradeCost();
    // A null list and an empty one both mean that no further level can be bought. The first cost
    // text then carries the maximum-level label, and it is switched on explicitly because an
    // earlier preview may have hidden it.
    if (!prices || prices->empty()) {
        m_UpgradeButton->SetVisualState(false);
        m_UpgradeMaxButton->SetVisualState(false);
        m_UpgradeCostTextMeat->SetObjectActive(true);
        m_UpgradeCostTextMeat->SetText(MaxLevelReachedLabel.Get());
        m_UpgradeCostTextScroll->SetObjectActive(false);
    } else {
        const bool affordable = m_TargetItem->IsUpgradable() && m_TargetItem->CanAffordToUpgrade();
        for (const Ref<ToasterButton>& button : {m_UpgradeButton, m_UpgradeMaxButton}) {
            button->SetInteractable(true);
            button->SetVisualState(affordable);
        }
        m_UpgradeCostTextMeat->SetObjectActive(true);
        m_UpgradeCostTextMeat->SetText(PriceLine(prices->front()));
        // A tier of one price has no second line to show.
        m_UpgradeCostTextScroll->SetObjectActive(prices->size() > 1);
        if (prices->size() > 1)
            m_UpgradeCostTextScroll->SetText(PriceLine(prices->at(1)));
    }
    _pricesLayout.Stop();
    _pricesLayout = StartRoutine(RebuildPricesLayout());
}

Routine ItemInfoPanel::RebuildStatLayout()
{
    // The new texts need a few frames to settle their sizes. The group is tested after the wait,
    // since it is optional and may be gone by then.
    co_await Frames(3);
    if (m_StatLayoutGroup)
        Layout::MarkForRebuild(RectOf(m_StatLayoutGroup));
}

Routine ItemInfoPanel::RebuildPricesLayout()
{
    co_await Frames(3);
    if (m_UpgradePricesLayoutGroup)
        UI::LayoutRebuildHelper::ForceRebuildLayout(m_UpgradePricesLayoutGroup);
}

// The box needs three things at once: a weapon, an icon for its damage type and damage affinity
// being enabled. Icon and label are set even while it is hidden, so nothing stays behind from the
// previous item.
void ItemInfoPanel::ShowWeaponDamage()
{
    const ItemData& item = *TargetItemData();
    m_WeaponDamageBox->SetObjectActive(item.m_ItemType == ItemTypes::WEAPON && item.DamageTypeIcon() &&
                                       ItemCollection::Instance->IsDamageAffinityEnabled());
    m_WeaponDamageIcon->SetSprite(item.DamageTypeIcon());
    m_WeaponDamageText->SetText(item.DamageTypeLabel());
}

void ItemInfoPanel::OnUpgradeButtonClick(ToasterButton& button, bool (ItemRuntimeData::*upgrade)())
{
    bool isMaxed = false;
    // Called only for isMaxed, its result is not used. The maximum is tested first because any
    // failure of the upgrade itself is answered with the message about missing currency, which
    // would be wrong for a fully upgraded item.
    m_TargetItem->IsUpgradable(&isMaxed);
    if (isMaxed) {
        button.SetToasterText(MaxLevelReachedLabel.Get());
        return button.PlayToaster();
    }
    if (std::invoke(upgrade, m_TargetItem)) {
        AudioManager::Play(m_UpgradeSfx);
        m_UpgradeEffects->Play(m_ItemCard);
        TryRefreshUI();
        return;
    }
    button.SetToasterText(InsufficientCurrencyLabel.Get());
    button.PlayToaster();
    Log::Info("Cannot upgrade");
}

void ItemInfoPanel::OnEquipButtonClick()
{
    const ItemEquipmentSystem& equipment = PlayerEquipment();
    const ItemTypes type = TargetItemData()->m_ItemType;
    if (!equipment.IsSlotUnlocked(type)) {
        // Say when the slot opens, as the slot itself does, rather than only that it is shut.
        const auto slot = std::ranges::find(equipment.EquipSlots, type, &EquipSlotConfig::m_SlotType);
        // A slot opens once the player level is above m_UnlockAt, so a value of 4 is announced as
        // level 5. A slot that is unlocked manually has no such level and gets the plain locked
        // text.
        const LocalizationFields& texts = LocalizationManager::Instance->CommonFields;
        m_EquipButton->SetToasterText(slot == equipment.EquipSlots.end() || slot->m_UnlockManually
                                          ? texts.IsLocked.Get()
                                          : texts.UnlockAtLevel.Get(slot->m_UnlockAt + 1));
        return m_EquipButton->PlayToaster();
    }

    // With both weapon slots open and full, the player has to choose which weapon to replace. In
    // every other case the slots panel can place the item directly.
    if (type == ItemTypes::WEAPON && equipment.IsBothHandUnlocked() && equipment.IsBothHandsAreEquipped()) {
        PlayerInventoryUI::Instance()->m_WeaponSelectionPanel->Init(m_TargetItem);
        PlayHide();
        // Raised after the hide has been started, so listeners cannot count on TargetItem.
        // OnEquipItemPressed is raised before its hide, while the item is still set.
        OnEquipWeaponItemPressed.Raise();
    } else {
        _equipSlotsPanel->EquipItemInInventorySlot(m_TargetItem);
        OnEquipItemPressed.Raise();
        PlayHide();
    }
}

void ItemInfoPanel::OnUnequipButtonClick()
{
    _equipSlotsPanel->UnequipItemFromInventorySlot(m_TargetItem);
    PlayHide();
}

Sequence ItemInfoPanel::PlayHide()
{
    // Without an item it is already hidden or hiding, and no hide would come to clear the flag.
    if (_playingUIAnimation || !m_TargetItem)
        return {};
    // Set before the base call, so that a second PlayHide during the fade returns an empty
    // sequence. AfterHide clears it, or ShowItemInfo if a new show interrupts the hide.
    _playingUIAnimation = true;
    return UIPanel::PlayHide();
}

void ItemInfoPanel::AfterShow()
{
    UIPanel::AfterShow();
    OnUIOpened.Raise();
}

void ItemInfoPanel::AfterHide()
{
    UIPanel::AfterHide();
    _playingUIAnimation = false;
}

void ItemInfoPanel::BeforeHide()
{
    UIPanel::BeforeHide();
    // Dropped before the event, so listeners of OnUIBeforeClosed already find TargetItem empty.
    m_TargetItem = nullptr;
    OnUIBeforeClosed.Raise();
}

void ItemInfoPanel::ToggleCloseInteraction(bool canClose)
{
    m_CloseButton->SetInteractable(canClose);
    _isModalEnabled = canClose;
}

Ref<Transform> ItemInfoPanel::GetEquipButtonTransform() const { return m_EquipButton->GetTransform(); }

} // namespace Pelanor
