/*
 * Readies an objective once the black market data it watches has its stats maxed; a lone upgrade
 * is not enough unless it completes the set. Start hands the data to the tracker, a count
 * schedules a check, and the check asks the data itself instead of adding up what was counted.
 * Setup has to come before a check, which reads the stored data without a null test.
 */
#include "game/objectives/kinds/UpgradeObjectives.h"

#include "engine/content/Register.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/upgrades/AllUpgradeStatDataHolder.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"

namespace Pelanor::ObjectiveSystem::Objectives {

REGISTER(UpgradeAnyBlackMarketStatLevelTracker);
REGISTER(UpgradeAnyBlackMarketStatObjective, m_BlackMarketUpgradeData);

void UpgradeAnyBlackMarketStatLevelTracker::Setup(Ref<Pelanor::BlackMarketUpgradeData> data)
{
    if (!data) {
        Log::Error("[UpgradeAnyBlackMarketStatLevelTracker] No Black Market Upgrade Data assigned on objective '{}'. "
                   "Falling back to Black Market 1.",
                   Objective->Title());
        data = AllUpgradeStatDataHolder::Instance->BlackMarketUpgradeData;
    }
    // Stored and watched after the fallback, so the check asks the same data whose counts trigger
    // it.
    _blackMarketUpgradeData = data;
    Watch(*data);
}

void UpgradeAnyBlackMarketStatLevelTracker::OnCounted()
{
    // Owned by the tracker, so that a check due after the objective is gone does not reach into it.
    Routines::CallAfterFrames(1, {this, &UpgradeAnyBlackMarketStatLevelTracker::CheckForCompletion});
}

void UpgradeAnyBlackMarketStatLevelTracker::CheckForCompletion()
{
    // Two counts in one frame can queue two checks; the ready test keeps the second from readying
    // the objective again.
    if (!Objective->IsReadyToCollect && _blackMarketUpgradeData->HasMaxedAllMarketStats())
        Objective->SetAsReadyToCollect();
}

std::string UpgradeAnyBlackMarketStatObjective::Title() const
{
    return TitleOr(LocalizationManager::Instance->CommonFields.UpgradeRaviruAlterStats.Get());
}

Ref<Sprite> UpgradeAnyBlackMarketStatObjective::GetIcon() const
{
    return ObjectiveManager::Instance->IconCollection()->UpgradeAnyStatsIcon;
}

void UpgradeAnyBlackMarketStatObjective::OnInitialize()
{
    Base::OnInitialize();
    Market();
    ChangeableTitle = false;
}

void UpgradeAnyBlackMarketStatObjective::Start()
{
    Base::Start();
    Market().Setup(m_BlackMarketUpgradeData);
}

} // namespace Pelanor::ObjectiveSystem::Objectives
