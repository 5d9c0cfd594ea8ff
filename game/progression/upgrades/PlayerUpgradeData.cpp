/*
 * Supplies the player's fixed set of stats to the shared upgrade logic and adds analytics, a reset
 * task and the contributions to global stats. An upgrade runs through the base class first, which
 * changes the stat and raises the event, and is reported only if it succeeded. Queries that may
 * come before LoadData list the stats themselves.
 */
#include "game/progression/upgrades/PlayerUpgradeData.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "framework/singletons/ResetTasks.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/objectives/chain/ObjectiveManager.h"

namespace Pelanor {

REGISTER(PlayerUpgradeData, MovementSpeed, AttackSpeed, AttackDamage, Health, HealthGeneration, Storage, CriticalChance,
         CriticalDamage, DodgeChance, LifeStealChance, LifeStealPercent, StatusResistancePercentage,
         ColdDamageReduction, HeatDamageReduction);

void PlayerUpgradeData::OnEnable()
{
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
    ResetTasksList::Register(ResetTask({this, &PlayerUpgradeData::ResetData}, "Player Upgrades"));
}

// The price queries walk the stats in this order, so it also decides the order in which currencies
// are returned. A stat missing here is not loaded, reset or counted, even if it has a field.
void PlayerUpgradeData::AddAllStatsToUpgradableStatsList()
{
    UpgradableStats = {MovementSpeed,
                       AttackSpeed,
                       AttackDamage,
                       Health,
                       Storage,
                       HealthGeneration,
                       CriticalChance,
                       CriticalDamage,
                       DodgeChance,
                       LifeStealChance,
                       LifeStealPercent,
                       StatusResistancePercentage,
                       ColdDamageReduction,
                       HeatDamageReduction};
}

bool PlayerUpgradeData::UpgradeStat(Ref<UpgradableStatSo> stat, bool checkAndDeductCurrency)
{
    // The event handlers have already run when the analytics call is made.
    if (!Base::UpgradeStat(stat, checkAndDeductCurrency))
        return false;
    AnalyticsController::SendStatUpgradedEvents(
        "PlayerStat", stat, GamePlayDataManager::Instance->CumulativeTimePlayed(),
        PlayerLevelManager::Instance->CurrentPlayerXPLevel(), ObjectiveManager::RunningObjectiveNumber());
    return true;
}

// Each stat is judged alone against the full balance: with 100 in hand, two next tiers at 60 both
// count, though only one can be bought. IsMax is tested first because the next tier exists only
// below the maximum.
int PlayerUpgradeData::NoOfAvailableUpgrade() const
{
    int count = 0;
    for (const Ref<UpgradableStatSo>& stat : UpgradableStats)
        if (!stat->IsMax() && stat->GetTier(stat->CurrentTier + 1).HasEnoughCurrency())
            ++count;
    return count;
}

std::vector<Ref<Currency>> PlayerUpgradeData::GetCurrenciesNeededForUpgrade() const
{
    std::vector<Ref<Currency>> currencies;
    for (const Ref<UpgradableStatSo>& stat : UpgradableStats)
        if (!stat->IsMax())
            for (const PriceInfo& price : stat->GetTier(stat->CurrentTier + 1).PriceInfos)
                AddUnique(currencies, price.Currency);
    return currencies;
}

// Returns a reference to one member that every call refreshes, so a caller who needs the earlier
// values must copy them.
const StatValues& PlayerUpgradeData::GetStatContributions()
{
    EnsureStatsListed();
    StatContributionUtil::Refresh(UpgradableStats, _statContributions);
    return _statContributions;
}

void PlayerUpgradeData::ResetData()
{
    // A reset can come before the first load; with an empty list the loop would reset nothing.
    EnsureStatsListed();
    for (const Ref<UpgradableStatSo>& stat : UpgradableStats)
        stat->ResetData();
}

} // namespace Pelanor
