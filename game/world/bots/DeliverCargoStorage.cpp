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

namespace Pelanor {

REGISTER(DeliverCargoStorage, m_CrateFillObj);
REGISTER(DeliveryInfoUI, m_DeliverInfoUI, m_CargoSlider, m_CargoSliderText, m_OverHeadStatItemUI);

int64_t DeliverCargoStorage::StorageCapacity() const
{
    return Numbers::ToLong(_upgradableStatSo->CurrentRawValue() *
                           StatsManager::Instance->GetValueAsBoostMultiplier(StatsType::BotCargoCapacityBoost));
}

float DeliverCargoStorage::StorageProgression() const
{
    return Math::InverseLerp(0, static_cast<float>(StorageCapacity()), static_cast<float>(CurrentStorage));
}

void DeliverCargoStorage::AddItemsToCargo(const std::vector<DroppableItemCargoData>& records)
{
    for (const DroppableItemCargoData& record : records) {
        CollectibleItemDataToAmount[record.CollectibleData] += record.Amount;
        CurrentStorage += record.CargoSpace;
    }
    UpdateCrateVisual();
    ItemCollectedEvent.Raise();
}

void DeliverCargoStorage::CollectAllCurrency()
{
    CurrentStorage = 0;
    UpdateCrateVisual();
    const auto goods = std::exchange(CollectibleItemDataToAmount, {});
    if (goods.empty())
        return;

    for (const auto& [item, amount] : goods)
        if (const Ref<Currency> currency = item.As<Currency>())
            currency->AddToAccount(amount);
    // The crab's last record may still list these goods.
    CargoStorage::Instance->CleanDroppableList();
    CargoStorage::Instance->SaveData();
    ShowPayOut(goods.begin()->first);
}

void DeliverCargoStorage::ShowPayOut(Ref<ICollectibleItemData> item)
{
    const Ref<PlayerBase> base = GetComponent<DeliverEntity>()->GetPlayerBase();
    if (const Ref<Currency> currency = item.As<Currency>(); currency && base)
        GetComponent<PlayerResourceDrop>()->DropResource(currency, base->GetTransform());
    CallAfter(0.5f / static_cast<float>(_upgradableStatSo->CurrentTier + 1), [this] { CargoEmptiedEvent.Raise(); });
}

void DeliveryInfoUI::Start()
{
    const Ref<DeliverCargoStorage> hold = GetComponent<DeliverCargoStorage>();
    hold->ItemCollectedEvent.Subscribe(this, &DeliveryInfoUI::Refresh);
    hold->CargoEmptiedEvent.Subscribe(this, &DeliveryInfoUI::Refresh);
    Refresh();
}

void DeliveryInfoUI::Refresh()
{
    const Ref<DeliverCargoStorage> hold = GetComponent<DeliverCargoStorage>();
    m_DeliverInfoUI->SetActive(!hold->CollectibleItemDataToAmount.empty());
    m_CargoSlider->SetValue(hold->StorageProgression());
    m_CargoSliderText->SetText(hold->GetStorageStateToString());
    m_OverHeadStatItemUI->UpdateDroppableUI();
    int row = 0;
    for (const auto& [item, amount] : hold->CollectibleItemDataToAmount)
        m_OverHeadStatItemUI->InitializeDroppableItem(row++, item, amount);
}

} // namespace Pelanor
