#include "game/objectives/kinds/UpgradeObjectives.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/upgrades/AllUpgradeStatDataHolder.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"

namespace Pelanor {

namespace {

Ref<Sprite> UpgradeIcon() { return ObjectiveManager::Instance->IconCollection()->UpgradeAnyStatsIcon; }

} // namespace

REGISTER(UpgradeCountTracker);
REGISTER(UpgradeAnyStatLevelTracker);
REGISTER(UpgradeAnyBlackMarketStatLevelTracker);
REGISTER(UpgradeAnyStatLevelObjective);
REGISTER(UpgradeAnyBlackMarketStatObjective, m_BlackMarketUpgradeData);

void UpgradeCountTracker::Watch(BaseUpgradeData& data)
{
    _upgradeCompletedAlready = SavedCount();
    data.StatUpgradeEvent.Subscribe(this, &UpgradeCountTracker::OnUpgraded);
}

void UpgradeCountTracker::OnUpgraded()
{
    if (static_cast<float>(_upgradeCompletedAlready) >= Progressable().MaxValue())
        return;
    UpdateProgress(static_cast<float>(++_upgradeCompletedAlready));
    OnCounted();
}

void UpgradeAnyStatLevelTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    Watch(*LevelController::Instance->PlayerUpgradeData());
}

void UpgradeAnyBlackMarketStatLevelTracker::Setup(Ref<Pelanor::BlackMarketUpgradeData> data)
{
    if (!data) {
        Log::Error("[UpgradeAnyBlackMarketStatLevelTracker] No Black Market Upgrade Data assigned on objective '{}'. "
                   "Falling back to Black Market 1.",
                   Objective->Title());
        data = AllUpgradeStatDataHolder::Instance->BlackMarketUpgradeData;
    }
    _blackMarketUpgradeData = data;
    Watch(*data);
}

void UpgradeAnyBlackMarketStatLevelTracker::OnCounted()
{
    Routines::CallAfterFrames(1, {this, &UpgradeAnyBlackMarketStatLevelTracker::CheckForCompletion});
}

void UpgradeAnyBlackMarketStatLevelTracker::CheckForCompletion()
{
    if (!Objective->IsReadyToCollect && _blackMarketUpgradeData->HasMaxedAllMarketStats())
        Objective->SetAsReadyToCollect();
}

std::string UpgradeAnyStatLevelObjective::Title() const
{
    return TitleOr(LocalizationManager::Instance->CommonFields.UpgradeAnyStats.Get());
}

Ref<Sprite> UpgradeAnyStatLevelObjective::GetIcon() const { return UpgradeIcon(); }

void UpgradeAnyStatLevelObjective::OnInitialize()
{
    Base::OnInitialize();
    EnsureTracker<UpgradeAnyStatLevelTracker>();
}

void UpgradeAnyStatLevelObjective::ClickableAction() { PlayerUpgradeUI::Instance->PlayShow(); }

std::string UpgradeAnyBlackMarketStatObjective::Title() const
{
    return TitleOr(LocalizationManager::Instance->CommonFields.UpgradeRaviruAlterStats.Get());
}

Ref<Sprite> UpgradeAnyBlackMarketStatObjective::GetIcon() const { return UpgradeIcon(); }

void UpgradeAnyBlackMarketStatObjective::OnInitialize()
{
    Base::OnInitialize();
    Market();
}

void UpgradeAnyBlackMarketStatObjective::Start()
{
    Base::Start();
    Market().Setup(m_BlackMarketUpgradeData);
}

} // namespace Pelanor
