/*
 * Keeps the goods a bot carries, pays them into the accounts at a base and shows the load above
 * the bot. Goods come in through AddItemsToCargo, which raises ItemCollectedEvent and so opens the
 * info panel. CollectAllCurrency empties the hold and credits it in one go, then a routine raises
 * CargoEmptiedEvent a moment later, which closes the panel. Initialize has to supply the cargo
 * stat before any capacity is asked for.
 */
#include "game/world/bots/DeliverCargoStorage.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "game/data/currencies/Currency.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerResourceDrop.h"
#include "game/world/bots/DeliverEntity.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/cargo/OverHeadStatItemUI.h"

namespace Pelanor::DeliverBot {

REGISTER(DeliverCargoStorage, m_CrateFillObj);
REGISTER(DeliveryInfoUI, m_DeliverInfoUI, m_CargoSlider, m_CargoSliderText, m_OverHeadStatItemUI);

void DeliverCargoStorage::Initialize(Ref<UpgradableStatSo> cargoSpace)
{
    // A second call may bring another stat; the old one must not go on calling this hold.
    if (_upgradableStatSo)
        _upgradableStatSo->OnStatUpgraded.UnsubscribeAll(this);
    _upgradableStatSo = cargoSpace;
    _upgradableStatSo->OnStatUpgraded.Subscribe(this, &DeliverCargoStorage::UpdateCrateVisual);
}

void DeliverCargoStorage::OnCreate()
{
    _deliverEntity = GetComponent<DeliverEntity>();
    _playerResourceDrop = GetComponent<PlayerResourceDrop>();
}

void DeliverCargoStorage::Start()
{
    CollectibleItemDataToAmount = {};
    CurrentStorage = 0;
    UpdateCrateVisual();
}

void DeliverCargoStorage::OnDestroy()
{
    if (_upgradableStatSo)
        _upgradableStatSo->OnStatUpgraded.UnsubscribeAll(this);
}

int64_t DeliverCargoStorage::StorageCapacity() const
{
    // Worked out on each call, so an upgrade or a boost counts at once. A raw value of 20 with a
    // multiplier of 1.5 gives room for 30.
    return Numbers::ToLong(_upgradableStatSo->CurrentRawValue() *
                           StatsManager::Instance->GetValueAsBoostMultiplier(StatsType::BotCargoCapacityBoost));
}

float DeliverCargoStorage::StorageProgression() const
{
    const int64_t capacity = StorageCapacity();
    // A hold without room would give the slider a NaN.
    return capacity == 0 ? 0.0f : static_cast<float>(CurrentStorage) / static_cast<float>(capacity);
}

void DeliverCargoStorage::AddItemsToCargo(const std::vector<DroppableItemCargoData>& records)
{
    for (const DroppableItemCargoData& record : records) {
        // Several records of the same item add up to one entry, so the panel shows one row per
        // item. Amount is what gets paid, while CargoSpace is what fills the hold; the two need
        // not be equal.
        CollectibleItemDataToAmount[record.CollectibleData()] += record.Amount();
        CurrentStorage += record.CargoSpace();
    }
    UpdateCrateVisual();
    ItemCollectedEvent.Raise();
}

void DeliverCargoStorage::CollectAllCurrency()
{
    // DeliverDepositToBaseState waits for this to fall below 1, so the bot can move on while the
    // coins are still dropping.
    CurrentStorage = 0;
    UpdateCrateVisual();
    // An empty hold ends here: nothing is paid or saved, and CargoEmptiedEvent is not raised.
    if (CollectibleItemDataToAmount.empty())
        return;

    // Emptied as it is credited: a second deposit during the pay-out would pay the same goods again.
    const auto goods = std::exchange(CollectibleItemDataToAmount, {});
    for (const auto& [item, amount] : goods)
        if (const Ref<Currency> currency = item.As<Currency>())
            currency->AddToAccount(amount);
    const Ref<PlayerBase> base = _deliverEntity->GetPlayerBase();
    // Only the first item of the hold decides what is dropped as a visual; the credit above covers
    // every currency. The base may be missing, in which case nothing drops but the routine still
    // runs. Adding 1 to the tier keeps the count above zero for the division in the routine.
    StartRoutine(SpawnCoinsRoutine(goods.begin()->first, base ? base->GetTransform() : nullptr,
                                   _upgradableStatSo->CurrentTier + 1, 0.5f));
    UpdateCrateVisual();
    CargoStorage::Instance->CleanDroppableList();
    // The accounts already hold the credit; a crab's record saved earlier still lists the goods the bot took, and a
    // game closed before the next save would give them back.
    CargoStorage::Instance->SaveData();
}

Routine DeliverCargoStorage::SpawnCoinsRoutine(Ref<ICollectibleItemData> item, Ref<Transform> base, int count,
                                               float duration)
{
    if (const Ref<Currency> currency = item.As<Currency>(); currency && base)
        _playerResourceDrop->DropResource(currency, base);
    // A higher tier shortens the wait: tier 0 gives a count of 1 and 0.5 seconds, tier 4 gives a
    // count of 5 and 0.1 seconds. The event follows even when nothing was dropped, since the panel
    // relies on it to close.
    co_await Seconds(duration / static_cast<float>(count));
    CargoEmptiedEvent.Raise();
}

void DeliveryInfoUI::OnCreate() { _deliverCargoStorage = GetComponent<DeliverCargoStorage>(); }

void DeliveryInfoUI::Start()
{
    _deliverCargoStorage->ItemCollectedEvent.Subscribe(this, &DeliveryInfoUI::ShowUI);
    _deliverCargoStorage->CargoEmptiedEvent.Subscribe(this, &DeliveryInfoUI::HideUI);
    m_DeliverInfoUI->SetActive(false);
}

void DeliveryInfoUI::OnDestroy()
{
    // OnCreate may not have run or found a hold, and then there is nothing to unsubscribe from.
    if (!_deliverCargoStorage)
        return;
    _deliverCargoStorage->ItemCollectedEvent.Unsubscribe(this, &DeliveryInfoUI::ShowUI);
    _deliverCargoStorage->CargoEmptiedEvent.Unsubscribe(this, &DeliveryInfoUI::HideUI);
}

void DeliveryInfoUI::ShowUI()
{
    const Ref<DeliverCargoStorage> hold = _deliverCargoStorage;
    m_DeliverInfoUI->SetActive(true);
    m_CargoSlider->SetValue(hold->StorageProgression());
    m_CargoSliderText->SetText(hold->GetStorageStateToString());
    // Rows of goods from an earlier load would otherwise stay up beside the new ones.
    m_OverHeadStatItemUI->UpdateDroppableUI();
    // Rows are numbered from 0 in the order of the map, without gaps.
    int row = 0;
    for (const auto& [item, amount] : hold->CollectibleItemDataToAmount)
        m_OverHeadStatItemUI->InitializeDroppableItem(row++, item, amount);
}

void DeliveryInfoUI::ClearUI()
{
    m_CargoSlider->SetValue(0);
    m_CargoSliderText->SetText("0/0");
    m_DeliverInfoUI->SetActive(false);
}

} // namespace Pelanor::DeliverBot
