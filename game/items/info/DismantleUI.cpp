/*
 * Previews what an item's upgrades would refund and, on confirmation, resets the item and pays it
 * out. Show builds the reward list with the reset first and the refunds after it, and the
 * dismantle button relies on that order. The list then goes to the reward screen, which calls back
 * once everything is collected. Only then are the next upgrade tier and the views brought up to
 * date, so the item and list must outlive this panel's hiding.
 */
#include "game/items/info/DismantleUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/slots/EquipSlotView.h"
#include "game/items/slots/EquipSlotsPanel.h"

namespace Pelanor {

REGISTER(DismantleUI, m_DismantleButton, m_CloseButton, m_MainItem, m_FinalItems);

namespace {

CurrencyToAmount RefundOf(const ItemRuntimeData& item)
{
    CurrencyToAmount refund;
    // Without a tier table nothing is refunded.
    const ItemUpgradeTiers* tiers = item.ItemDataReference->UpgradeTiers();
    // Capped at the tier list, which a level past it would index beyond.
    const int reached = tiers ? std::min(item.Level(), Count(tiers->m_Upgrades)) : 0;
    // Entry 0 is level 1, which cost no upgrade. An item at level 3 gets back entries 1 and 2, the
    // prices of levels 2 and 3. Prices in the same currency add up to one amount.
    for (int tier = 1; tier < reached; ++tier)
        for (const PriceInfo& price : tiers->m_Upgrades[tier].m_Prices)
            refund[price.Currency] += price.Price;
    return refund;
}

} // namespace

void DismantleUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    m_CloseButton->OnClick.Subscribe(this, &DismantleUI::OnCloseButtonClick);
    m_DismantleButton->OnClick.Subscribe(this, &DismantleUI::OnDismantleButtonClick);
}

void DismantleUI::Start()
{
    UIPanel::Start();
    // The inventory screen may not exist; the slot refresh is then skipped.
    if (const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Existing())
        _equipSlotsPanel = inventory->m_EquipSlotsPanel;
}

void DismantleUI::Show(OwnedItem item)
{
    _runtimeData = item;
    _rewards.clear();
    // A level-0 item from an old save has nothing to refund either.
    if (item->Level() <= 1)
        return;
    m_MainItem->Init(std::make_shared<ItemRewardData>(item->ItemDataReference, item->Level(), item->m_Rarity),
                     RewardProcessType::IgnoreGiving);
    // Must be worked out while the item still has its level, before the reset is given.
    const CurrencyToAmount refund = RefundOf(*item);
    _rewards = {std::make_shared<ResetItemRuntimeData>(item)};
    for (const auto& [currency, amount] : refund)
        _rewards.push_back(std::make_shared<CurrencyRewardData>(currency, amount));

    // Hides the cards of the previous item first: after three rewards, a list of two would
    // otherwise leave the third card showing.
    for (const Ref<RewardClaimCardView>& card : m_FinalItems)
        card->SetObjectActive(false);
    // A layout with too few cards shows what fits rather than reading past the list.
    for (int i = 0; i < Count(_rewards) && i < Count(m_FinalItems); ++i) {
        m_FinalItems[i]->SetObjectActive(true);
        m_FinalItems[i]->Init(_rewards[i], RewardProcessType::IgnoreGiving);
    }
    PlayShow();
}

void DismantleUI::OnDismantleButtonClick()
{
    AudioManager::ButtonClick();
    // The refund is saved as its cards appear, so the reset cannot wait until they are collected.
    _rewards.front()->GiveReward();
    CollectRewardUI::Instance->Init(_rewards, "Dismantle", RewardProcessType::GiveSecretlyAtBeginning,
                                    {this, &DismantleUI::OnRewardsCollected});
    PlayHide();
}

void DismantleUI::OnRewardsCollected()
{
    _runtimeData->DetermineNextUpgradeTier();
    // The info panel's own refresh is enough when it succeeds; otherwise the views are updated
    // from here.
    if (!ItemInfoPanel::Instance || !ItemInfoPanel::Instance->TryRefreshUI())
        UpdateAllView();
}

void DismantleUI::UpdateAllView()
{
    _runtimeData->RefreshView();
    if (_equipSlotsPanel)
        if (const Ref<EquipSlotView> view = _equipSlotsPanel->FindViewShowing(_runtimeData))
            view->UpdateView();
    // Copies keep their own levels unless levels are shared.
    if (!ItemInventory::Instance->m_UseSameLevelForSameItemInstances)
        return;
    for (const OwnedItem& copy : ItemInventory::Instance->m_AvailableItems) {
        // The item itself was refreshed above, and only copies of the same item data take over its
        // level.
        if (copy == _runtimeData || copy->ItemDataReference != _runtimeData->ItemDataReference)
            continue;
        // The level goes first so that the refresh draws the new one.
        copy->SetLevel(_runtimeData->Level());
        copy->RefreshView();
    }
}

void DismantleUI::OnCloseButtonClick()
{
    AudioManager::ButtonClick();
    PlayHide();
}

} // namespace Pelanor
