/*
 * Spawns the bought delivery bots and finds the base nearest to a transform. Once the level is
 * loaded, OnLevelLoaded gathers the bases and their spawn points, and only then does
 * InitializeBots spawn, because each bot is handed the default base from that list. Later upgrades
 * of the quantity stat add bots through its event. Successful stat upgrades are also reported to
 * analytics.
 */
#include "game/world/bots/CubManager.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bots/BotSpawnPoints.h"
#include "game/world/bots/DeliverEntity.h"

namespace Pelanor {

REGISTER(CubShopUpgradeData, m_AnalyticsKey, SpawnQuantity, CargoSpace, MovementSpeed);
REGISTER(CubManager, DeliverUpgradeData, _botSpawnPoint, m_BotTemplate);

bool CubShopUpgradeData::UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency)
{
    // A refused upgrade returns here, so no event is sent for it.
    if (!Base::UpgradeStat(stat, checkAndDeductCurrency))
        return false;
    AnalyticsController::SendStatUpgradedEvents(
        m_AnalyticsKey, stat, GamePlayDataManager::Instance->CumulativeTimePlayed(),
        PlayerLevelManager::Instance->CurrentPlayerXPLevel(), ObjectiveManager::RunningObjectiveNumber());
    return true;
}

void CubManager::Start()
{
    // The level may have finished loading before this runs; subscribing then would wait for an
    // event already past.
    if (LevelController::Instance && LevelController::Instance->IsLevelLoaded)
        OnLevelLoaded();
    else
        LevelController::OnLevelLoaded.Subscribe(this, &CubManager::OnLevelLoaded);
}

void CubManager::OnDestroy()
{
    LevelController::OnLevelLoaded.Unsubscribe(this, &CubManager::OnLevelLoaded);
    DeliverUpgradeData->SpawnQuantity->OnStatUpgraded.Unsubscribe(this, &CubManager::SpawnDeliverBot);
}

void CubManager::OnLevelLoaded()
{
    LevelController::OnLevelLoaded.Unsubscribe(this, &CubManager::OnLevelLoaded);
    _deliverBots.clear();
    // Inactive bases are gathered too, as the list is built once and IsUnlocked is checked at each
    // search.
    _playerBases = FindComponents<PlayerBase>(Inactive::Include);
    _botSpawnPointsMap.clear();
    for (const Ref<PlayerBase>& base : _playerBases)
        _botSpawnPointsMap.insert_or_assign(base, base->GetComponent<BotSpawnPoints>());
    InitializeBots();
}

void CubManager::InitializeBots()
{
    // CurrentTier 3 spawns three bots here, and each later event adds one. A second call would
    // spawn the whole set again.
    DeliverUpgradeData->SpawnQuantity->OnStatUpgraded.Subscribe(this, &CubManager::SpawnDeliverBot);
    for (int i = 0; i < DeliverUpgradeData->SpawnQuantity->CurrentTier; ++i)
        SpawnDeliverBot();
}

void CubManager::SpawnDeliverBot()
{
    // This quaternion is the identity, so bots start unrotated.
    _deliverBots.push_back(Instantiate(m_BotTemplate, _botSpawnPoint->Position(), Quat{1, 0, 0, 0}));
    _deliverBots.back()->Initialize(GetDefaultPlayerBase(), this, *DeliverUpgradeData);
}

OptionalRef<PlayerBase> CubManager::GetClosestPlayerBase(Ref<Transform> from) const
{
    const auto distanceTo = [from](Ref<PlayerBase> base) {
        return glm::distance(base->GetTransform()->Position(), from->Position());
    };
    OptionalRef<PlayerBase> closest;
    // The strict comparison keeps the earlier base on a tie: distances 5, 3, 3 give the second.
    for (const Ref<PlayerBase>& base : _playerBases)
        if (base && base->IsUnlocked && (!closest || distanceTo(base) < distanceTo(closest)))
            closest = base;
    return closest;
}

OptionalRef<BotSpawnPoints> CubManager::GetBotSpawnPointOnClosestPlayerBase(Ref<Transform> from) const
{
    const OptionalRef<PlayerBase> base = GetClosestPlayerBase(from);
    if (!base)
        return {};
    // Empty too when the base has no BotSpawnPoints component.
    return _botSpawnPointsMap.ValueOr(Ref<PlayerBase>(base));
}

OptionalRef<PlayerBase> CubManager::GetDefaultPlayerBase() const
{
    const auto found = std::ranges::find_if(_playerBases, [](const auto& base) { return base->IsDefaultBase(); });
    return found != _playerBases.end() ? *found : nullptr;
}

} // namespace Pelanor
