#pragma once

#include "game/progression/upgrades/BaseUpgradeData.h"

namespace Pelanor {
class PlayerBase;
} // namespace Pelanor

namespace Pelanor::DeliverBot {
class BotSpawnPoints;
class DeliverEntity;
} // namespace Pelanor::DeliverBot

namespace Pelanor {
using DeliverBot::BotSpawnPoints;
using DeliverBot::DeliverEntity;
} // namespace Pelanor

namespace Pelanor::Data::DeliverData {

/// The bots' stats. The tier of `SpawnQuantity` is how many there are.
class CubShopUpgradeData : public BaseUpgradeData {
    ENGINE_TYPE(CubShopUpgradeData, BaseUpgradeData)

    std::string m_AnalyticsKey;

public:
    void AddAllStatsToUpgradableStatsList() override { UpgradableStats = {CargoSpace, SpawnQuantity, MovementSpeed}; }
    bool UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency = true) override;
    bool IsStatAvailableForUpgrade(Ref<UpgradableStatSo>) const override { return true; }
    void DataUpdateNotifier() { OnUpdateDataAction.Raise(); }

    Ref<UpgradableStatSo> SpawnQuantity, CargoSpace, MovementSpeed;
    Event<> OnUpdateDataAction;
};

} // namespace Pelanor::Data::DeliverData

namespace Pelanor {
using Data::DeliverData::CubShopUpgradeData;
} // namespace Pelanor

namespace Pelanor::Cub_Shop {

/// Brings out the bots that have been bought, and finds them their bases.
class CubManager : public Component {
    ENGINE_TYPE(CubManager, Component)

public:
    /// Among the unlocked ones; the first listed of equally near ones.
    OptionalRef<PlayerBase> GetClosestPlayerBase(Ref<Transform> from) const;
    OptionalRef<BotSpawnPoints> GetBotSpawnPointOnClosestPlayerBase(Ref<Transform> from) const;
    OptionalRef<PlayerBase> GetDefaultPlayerBase() const;
    const std::vector<Ref<DeliverEntity>>& DeliverBots() const { return _deliverBots; }

    void SpawnDeliverBot();
    void InitializeBots();
    void LoadData() { DeliverUpgradeData->LoadData(); }

    Ref<CubShopUpgradeData> DeliverUpgradeData;

private:
    void OnCreate() override { LoadData(); }
    void Start() override;
    void OnDestroy() override;
    void OnLevelLoaded();

    Ref<Transform> _botSpawnPoint;
    Prefab<DeliverEntity> m_BotTemplate;

    std::vector<Ref<PlayerBase>> _playerBases;
    OrderedMap<Ref<PlayerBase>, OptionalRef<BotSpawnPoints>> _botSpawnPointsMap;
    std::vector<Ref<DeliverEntity>> _deliverBots;
};

} // namespace Pelanor::Cub_Shop

namespace Pelanor {
using Cub_Shop::CubManager;
using Data::DeliverData::CubShopUpgradeData;
} // namespace Pelanor
