#include "game/ui/badges/CurrencyMonitoringService.h"

#include "engine/content/Register.h"
#include "game/data/currencies/Currency.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/inventory/ItemRuntimeData.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/slots/EquipSlotsPanel.h"

namespace Pelanor {

namespace {

ItemEquipmentSystem& Equipment() { return ItemInventory::Instance->m_EquipmentSystem; }

} // namespace

REGISTER(CurrencyMonitoringService);

void CurrencyMonitoringService::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    // The inventory screen is loaded by its button, long after the HUD starts: the badge follows the equipment
    // itself, and the screen's slots show their own markers when they are filled.
    UpdateSlotUpgradeIndicatorsState();
    SubscribeToEquippedItemsUpgradeCurrency();
    Equipment().EquipEvent.Subscribe(this, &CurrencyMonitoringService::OnItemEquip);
}

void CurrencyMonitoringService::Deinitialize()
{
    // At unloading the inventory may already be gone.
    if (ItemInventory::Instance)
        Equipment().EquipEvent.UnsubscribeAll(this);
    UnsubscribeToEquippedItemsUpgradeCurrency();
}

void CurrencyMonitoringService::OnEnable()
{
    if (_waiting && !_recount.IsRunning())
        _recount = StartRoutine(WaitThenCheckForUpdate());
}

void CurrencyMonitoringService::UpdateSlotUpgradeIndicatorsState()
{
    if (const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Existing())
        for (const Ref<EquipSlotView>& slot : inventory->m_EquipSlotsPanel->m_EquipSlots)
            slot->m_CardView->TryShowUpgradeIndicator();
    // Counted from the equipment, so the badge is right before the screen has ever been opened.
    _numberOfNotification = 0;
    for (const OwnedItem& item : Equipment().EquippedItems)
        _numberOfNotification += item->CanAffordToUpgrade();
    OnNotificationUpdate.Raise();
}

void CurrencyMonitoringService::SubscribeToEquippedItemsUpgradeCurrency()
{
    UnsubscribeToEquippedItemsUpgradeCurrency();
    for (const OwnedItem& item : Equipment().EquippedItems) {
        const ItemUpgradeTiers* tiers = item->ItemDataReference->UpgradeTiers();
        if (!tiers)
            continue;
        for (const Ref<Currency>& currency : tiers->Currencies())
            if (AddUnique(_currencies, currency))
                currency->Update.Subscribe(this, &CurrencyMonitoringService::OnCurrencyUpdate);
    }
}

void CurrencyMonitoringService::UnsubscribeToEquippedItemsUpgradeCurrency()
{
    for (const Ref<Currency>& currency : std::exchange(_currencies, {}))
        currency->Update.UnsubscribeAll(this);
}

void CurrencyMonitoringService::OnItemEquip()
{
    SubscribeToEquippedItemsUpgradeCurrency();
    UpdateSlotUpgradeIndicatorsState();
    OnNotificationUpdate.Raise();
}

void CurrencyMonitoringService::OnCurrencyUpdate()
{
    // While hidden the mark waits for OnEnable, which starts the recount.
    if (!std::exchange(_waiting, true) && GetSceneObject()->IsActiveInHierarchy())
        _recount = StartRoutine(WaitThenCheckForUpdate());
}

Routine CurrencyMonitoringService::WaitThenCheckForUpdate()
{
    _waiting = true;
    co_await Frames(3);
    _waiting = false;
    UpdateSlotUpgradeIndicatorsState();
}

} // namespace Pelanor
