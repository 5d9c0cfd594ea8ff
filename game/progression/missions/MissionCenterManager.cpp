/*
 * Gates the mission centre behind an experience threshold and fans each life-cycle step out to the
 * attendance bonus and the daily and weekly collections. Enabling the singleton initialises the
 * three and registers the cleanup; InitializeRuntime later settles the unlock state, registers
 * them for fast-forwarding and starts them. The unlock is remembered in MissionCenterBoolKey,
 * while IsUnlocked is its copy in memory.
 */
#include "game/progression/missions/MissionCenterManager.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/tutorials/ScriptableInteger.h"

namespace Pelanor::Achievements {

REGISTER(MissionCenterManager, Icon, m_UnlocksAtXp, MissionCenterBoolKey, TitlesData, AttendanceBonusCollection,
         DailyAchievements, WeeklyAchievements);

void MissionCenterManager::OnSingletonEnabled()
{
    Initialize();
    ICleanupOnExitingPlaymode::Register(*this);
}

void MissionCenterManager::Initialize()
{
    AttendanceBonusCollection->Initialize();
    DailyAchievements->Initialize();
    WeeklyAchievements->Initialize();
}

void MissionCenterManager::UpdateCanShow()
{
    // The threshold is inclusive: with a threshold of 500, an account of 500 unlocks and one of
    // 499 does not.
    const bool reached =
        CurrencyManager::Instance->XpCurrency->CurrencyInAccount() >= ScriptableInteger::ValueOf(m_UnlocksAtXp);
    // The flag's change event runs before `IsUnlocked` follows it.
    if (reached && !MissionCenterBoolKey->GetValue())
        MissionCenterBoolKey->SetValue(true);
    // The saved flag keeps the centre open when the balance is below the threshold: threshold 500,
    // balance 300 and a true flag still give true.
    IsUnlocked = reached || MissionCenterBoolKey->GetValue();
}

bool MissionCenterManager::TryUnlock()
{
    UpdateCanShow();
    return IsUnlocked;
}

void MissionCenterManager::InitializeRuntime()
{
    UpdateCanShow();
    AttendanceBonusCollection->RegisterForFastForwardCallback();
    DailyAchievements->RegisterForFastForwardCallback();
    WeeklyAchievements->RegisterForFastForwardCallback();
    AttendanceBonusCollection->InitializeRuntime();
    DailyAchievements->InitializeRuntime();
    WeeklyAchievements->InitializeRuntime();
}

void MissionCenterManager::RefreshValues() const
{
    AttendanceBonusCollection->RefreshValue();
    DailyAchievements->RefreshValue();
    WeeklyAchievements->RefreshValue();
}

void MissionCenterManager::Cleanup()
{
    // Only the copy in memory is dropped here. MissionCenterBoolKey is not touched, so the next
    // UpdateCanShow can restore the unlock from it.
    IsUnlocked = false;
    AttendanceBonusCollection->CleanUp();
    DailyAchievements->Cleanup();
    WeeklyAchievements->Cleanup();
}

void MissionCenterManager::ResetAllData()
{
    AttendanceBonusCollection->ResetData();
    DailyAchievements->ResetData();
    WeeklyAchievements->ResetData();
}

int MissionCenterManager::CountCollectableRewards() const
{
    return AttendanceBonusCollection->CountCollectableRewards() + DailyAchievements->CountCollectableRewards() +
           WeeklyAchievements->CountCollectableRewards();
}

} // namespace Pelanor::Achievements
