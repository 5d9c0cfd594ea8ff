#include "game/progression/missions/MissionCenterManager.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/tutorials/ScriptableInteger.h"

namespace Pelanor {

REGISTER(MissionCenterManager, Icon, MissionCenterBoolKey, AttendanceBonusCollection, DailyAchievements,
         WeeklyAchievements, m_UnlocksAtXp);

void MissionCenterManager::OnSingletonEnabled()
{
    AttendanceBonusCollection->RefreshBonuses();
    DailyAchievements->RefreshRewards();
    WeeklyAchievements->RefreshRewards();
}

bool MissionCenterManager::TryUnlock()
{
    IsUnlocked = MissionCenterBoolKey->GetValue();
    if (!IsUnlocked && CurrencyManager::Instance->XpCurrency->CurrencyInAccount() >= m_UnlocksAtXp->Value()) {
        IsUnlocked = true;
        MissionCenterBoolKey->SetValue(true);
    }
    return IsUnlocked;
}

void MissionCenterManager::InitializeRuntime()
{
    if (!TryUnlock())
        return;
    if (!std::exchange(_isRunning, true)) {
        AttendanceBonusCollection->RegisterForFastForwardCallback();
        DailyAchievements->RegisterForFastForwardCallback();
        WeeklyAchievements->RegisterForFastForwardCallback();
    }
    AttendanceBonusCollection->InitializeRuntime();
    DailyAchievements->InitializeRuntime();
    WeeklyAchievements->InitializeRuntime();
}

void MissionCenterManager::RefreshValues() const
{
    if (!_isRunning)
        return;
    AttendanceBonusCollection->RefreshValue();
    DailyAchievements->RefreshValue();
    WeeklyAchievements->RefreshValue();
}

int MissionCenterManager::CountCollectableRewards() const
{
    return AttendanceBonusCollection->CountCollectableRewards() + DailyAchievements->CountCollectableRewards() +
           WeeklyAchievements->CountCollectableRewards();
}

} // namespace Pelanor
