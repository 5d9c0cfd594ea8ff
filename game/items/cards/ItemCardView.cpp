/*
 * Fills an item card from its target item and keeps its markers and tags in step with it. Both
 * setters store the item and run UpdateView, which draws the icon, level, type and rarity, then
 * the tags, and last the upgrade marker. A tap raises the card's own ItemClickedEvent, to which
 * the card itself subscribes while enabled, so opening the info panel is just one reaction beside
 * those of outside subscribers. The marker's tween is the one piece of running state, and it is
 * killed when the marker hides or the card is disabled.
 */
#include "game/items/cards/ItemCardView.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/items/cards/ItemRarityBasedVisual.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/screen/BestItemsHandler.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/slots/WeaponSelectionPanel.h"
#include "game/ui/feedback/RewardCardTierBasedVisual.h"

namespace Pelanor {

REGISTER(ItemCardView, m_BG, m_ItemIcon, m_UpgradeIndicator, m_TypeIndicatorBg, m_ItemTypeIndicator, m_ItemTypeIcon,
         m_ShowEquippedTag, m_DisableBestTag, m_ShowUpgradeIndicatorInThisView, m_EquippedTag, m_CardShiny, m_Button,
         m_ItemVisualsToUpdateBasedOnRarity, m_ItemCurrencyVisualsToUpdateBasedOnTier, m_NewIndicator, m_BestIndicator);

void ItemCardView::OnEnable()
{
    m_Button->OnClick.Subscribe(this, &ItemCardView::OnButtonClick);
    ItemClickedEvent.Subscribe(this, &ItemCardView::ShowItemInfo);
}

void ItemCardView::OnDisable()
{
    m_Button->OnClick.Unsubscribe(this, &ItemCardView::OnButtonClick);
    ItemClickedEvent.Unsubscribe(this, &ItemCardView::ShowItemInfo);
    _upgradeTween.Kill();
}

void ItemCardView::SetTargetItem(OwnedItem item)
{
    _targetItem = std::move(item);
    UpdateView();
}

// The item must not be null here, unlike in SetTargetItem. An item holds one View, so binding a
// second card replaces the first.
void ItemCardView::SetTargetItemAndBind(OwnedItem item)
{
    _targetItem = std::move(item);
    _targetItem->View = this;
    UpdateView();
}

void ItemCardView::UpdateView()
{
    // Without an item only the upgrade marker changes; the icon, level and tags keep what they
    // last showed.
    if (!_targetItem)
        return ShowUpgradeIndicator(false);

    const ItemData& definition = *_targetItem->ItemDataReference;
    m_ItemIcon->SetSprite(definition.m_Icon);
    SetItemLevelText(_targetItem->Level());

    const Ref<Sprite> typeIcon =
        ItemCollection::Instance->ItemCharacteristicsIconProvider->GetTypeIcon(definition.m_ItemType);
    m_ItemTypeIndicator->SetActive(typeIcon != nullptr);
    m_ItemTypeIcon->SetSprite(typeIcon);
    if (m_ShowEquippedTag && m_EquippedTag)
        m_EquippedTag->SetActive(_targetItem->Equipped);
    for (const Ref<ItemRarityBasedVisual>& visual : m_ItemVisualsToUpdateBasedOnRarity)
        visual->UpdateVisual(_targetItem->m_Rarity);

    UpdateTags();
    if (m_ShowUpgradeIndicatorInThisView)
        TryShowUpgradeIndicator();
    else
        ShowUpgradeIndicator(false);
}

// Needs a target item, which UpdateView has checked. Best wins over new, and an equipped best item
// shows neither tag. Without an inventory nothing counts as best, so the new tag can still show.
void ItemCardView::UpdateTags()
{
    const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Instance();
    const bool best = !m_DisableBestTag && inventory && inventory->m_BestItemsHandler->IsBestInCategory(_targetItem);
    m_NewIndicator->SetActive(!best && _targetItem->IsNew);
    m_BestIndicator->SetActive(best && !_targetItem->Equipped);
}

void ItemCardView::UpdateCurrencyVisual(RewardCardTier tier)
{
    for (const Ref<RewardCardTierBasedVisual>& visual : m_ItemCurrencyVisualsToUpdateBasedOnTier)
        visual->UpdateVisual(tier);
}

bool ItemCardView::TryShowUpgradeIndicator()
{
    const bool show = _targetItem && _targetItem->IsUpgradable() && _targetItem->CanAffordToUpgrade();
    ShowUpgradeIndicator(show);
    return show;
}

void ItemCardView::ShowUpgradeIndicator(bool show)
{
    m_UpgradeIndicator->SetActive(show);
    if (!show)
        return _upgradeTween.Kill();
    // UpdateView may ask for the marker again and again; a running bounce goes on instead of
    // starting over.
    if (_upgradeTween.IsActive())
        return;
    const Ref<Transform> marker = m_UpgradeIndicator->GetTransform();
    // A bounce killed midway can leave the marker off its place, and the next punch would then
    // start from there.
    marker->SetLocalPosition(Vec3(0));
    _upgradeTween = Tween::PunchPosition(marker, {0, 15, 0}, 1, 1, 1).SetLoops(-1);
}

void ItemCardView::SetLocked(bool locked)
{
    m_Button->SetInteractable(!locked);
    // Unlocking sets plain white, so any other tint on these four images is lost.
    for (const Ref<Image>& image : {m_ItemIcon, m_BG, m_TypeIndicatorBg, m_ItemTypeIcon})
        image->SetColor(locked ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White);
}

void ItemCardView::OnButtonClick()
{
    AudioManager::ButtonClick();
    // The event is raised even when the card has no item, so subscribers must accept a null one.
    ItemClickedEvent.Raise({_targetItem, this});
}

void ItemCardView::ShowItemInfo(const ItemClickEventArgs&)
{
    // While merging or choosing a weapon, a tap serves that mode, so the info panel stays shut.
    if (!ItemMergePanel::MergeMode && !WeaponSelectionPanel::IsSelectionMode && _targetItem)
        ItemInfoPanel::Instance->ShowItemInfo(_targetItem, false, ItemInfoPanel::OwnedItemSortingOrder);
}

} // namespace Pelanor
