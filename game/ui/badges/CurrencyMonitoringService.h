#pragma once

#include "game/ui/badges/INotificationBadge.h"

namespace Pelanor {

class Currency;

/// Counts the equipped items that can be upgraded now, again whenever a currency that pays for that changes.
class CurrencyMonitoringService : public Component, public INotificationBadge {
    ENGINE_TYPE(CurrencyMonitoringService, Component)

public:
    void Initialize() override;
    void Deinitialize() override;
    void UpdateSlotUpgradeIndicatorsState();
    void SubscribeToEquippedItemsUpgradeCurrency();
    void UnsubscribeToEquippedItemsUpgradeCurrency();
    void OnItemEquip();
    void OnCurrencyUpdate();
    Routine WaitThenCheckForUpdate();

private:
    void OnEnable() override;
    void Start() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    std::vector<Ref<Currency>> _currencies;
    bool _waiting = false;
    RoutineHandle _recount;
};

} // namespace Pelanor
