#include "game/progression/missions/Achievements.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/enemies/data/EnemyEntityData.h"

namespace Pelanor {

REGISTER(AchievementBase, UniqueId, Target, RewardPoints);
REGISTER(RegularAchievement, m_Type);
REGISTER(KillSpecificEnemyAchievement, EntityData);

std::string AchievementBase::GetTitle() const
{
    const std::string title = LocalizationManager::Instance->AchievementFields.GetTitle(Type()).Get();
    if (!title.empty())
        return title;
    Log::Error("Achievement localization missing data for {}", EnumName(Type()));
    return "Error";
}

std::string KillSpecificEnemyAchievement::GetTitle() const
{
    const std::string enemy = EntityData ? EntityData->GetLocalizedName() : std::string();
    return LocalizationManager::Instance->AchievementFields.DefeatSpecificEnemy.Get(enemy);
}

int AchievementBase::Current() const { return SaveSystem::GetInt(UniqueId + " CurrentKey"); }

bool AchievementBase::IsUnlocked() const { return SaveSystem::GetInt(UniqueId + " UnlockKey") == 1; }

bool AchievementBase::IsCollected() const { return SaveSystem::GetInt(UniqueId + " CollectedKey") == 1; }

void AchievementBase::SetCurrent(int value)
{
    SaveSystem::SetInt(UniqueId + " CurrentKey", std::min(value, Target));
    const bool unlocks = value >= Target && !IsUnlocked();
    if (unlocks)
        SaveSystem::SetInt(UniqueId + " UnlockKey", 1);
    SaveSystem::Save();
    if (unlocks)
        OnUnlock.Raise();
    OnUpdate.Raise();
}

void AchievementBase::Count(int increment)
{
    if (!IsUnlocked())
        SetCurrent(Current() + increment);
}

void AchievementBase::Collect()
{
    SaveSystem::SetInt(UniqueId + " CollectedKey", 1);
    SaveSystem::Save();
    OnCollect.Raise();
}

void AchievementBase::Reset() const
{
    for (const char* suffix : {" CurrentKey", " UnlockKey", " CollectedKey"})
        SaveSystem::DeleteKey(UniqueId + suffix);
    SaveSystem::Save();
}

bool AchievementReward::IsClaimed() const { return SaveSystem::GetInt(ClaimedKey()) == 1; }

bool AchievementReward::CanClaim(Ref<Currency> points) const
{
    return !IsClaimed() && points->CurrencyInAccount() >= TotalRequiredPoints;
}

void AchievementReward::Claim() const
{
    SaveSystem::SetInt(ClaimedKey(), 1);
    SaveSystem::Save();
    OnClaim.Raise();
}

} // namespace Pelanor
