/*
 * Keeps the progress, unlock and collection state of tasks and the claimed state of ladder
 * rewards, each saved under keys built from a UniqueId. Gameplay record events raise a task's
 * count; reaching the target unlocks it, stops the counting and notifies listeners. Values are
 * read from the save on first use and then cached, with -1 meaning not read yet, so whatever
 * changes the id or deletes a key must also clear the caches. The titles are looked up by record
 * type in the localization data.
 */
#include "game/progression/missions/Achievements.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"

namespace Pelanor::Achievements {

REGISTER(AchievementBase, UniqueId, Target, RewardPoints);
REGISTER(RegularAchievement, m_Type);
REGISTER(KillSpecificEnemyAchievement, EntityData);
REGISTER(AchievementTitlesData);

namespace {

/// The hash of a fresh GUID in upper-case hexadecimal, as shipped ids were made.
std::string NewIdSuffix()
{
    // Cut to 32 bits, so the suffix has at most eight digits, without padding zeros.
    return fmt::format("{:X}", static_cast<uint32_t>(std::hash<std::string>{}(Random::NewGuid())));
}

// Only a saved 1 counts as true. The answer stays in the cache until ResetPrivateValues puts it
// back to -1.
bool ReadFlag(int& cache, const std::string& key)
{
    if (cache < 0)
        cache = SaveSystem::GetInt(key) == 1 ? 1 : 0;
    return cache == 1;
}

// Builds the key once, so an id of AchievementID_1A2B gives "AchievementID_1A2B CurrentKey". A
// later change of id goes unnoticed until the cache is cleared.
const std::string& KeyOf(std::string& cache, const std::string& id, std::string_view suffix)
{
    if (cache.empty())
        cache = id + std::string(suffix);
    return cache;
}

} // namespace

// These suffixes are part of the saved data; changing one would cut players off from the progress
// stored under it.
const std::string& AchievementBase::CurrentKey() const { return KeyOf(_currentKey, UniqueId, " CurrentKey"); }
const std::string& AchievementBase::UnlockKey() const { return KeyOf(_unlockKey, UniqueId, " UnlockKey"); }
const std::string& AchievementBase::CollectedKey() const { return KeyOf(_collectedKey, UniqueId, " CollectedKey"); }

int AchievementBase::Current() const
{
    if (_current < 0)
        _current = SaveSystem::GetInt(CurrentKey());
    return _current;
}

void AchievementBase::SetCurrent(int value)
{
    // Caps the count at the target: at 9 of 10, an increment of 3 stores 10.
    _current = std::min(value, Target);
    SaveSystem::SetInt(CurrentKey(), _current);
    SaveSystem::Save();
    // The unlocked test makes the unlock happen once, even if the count is set again at the
    // target. After it, the task stops listening to records.
    if (_current >= Target && !IsUnlocked()) {
        SetIsUnlocked(true);
        UnsubscribeFromTrackers();
    }
    // Raised last, so listeners already see the new count and the unlocked flag together.
    OnUpdate.Raise();
}

bool AchievementBase::IsUnlocked() const { return ReadFlag(_isUnlocked, UnlockKey()); }

void AchievementBase::SetIsUnlocked(bool unlocked)
{
    _isUnlocked = unlocked ? 1 : 0;
    SaveSystem::SetInt(UnlockKey(), _isUnlocked);
    SaveSystem::Save();
    // Only setting the flag notifies; clearing it is silent. The save is written before listeners
    // run.
    if (unlocked)
        OnUnlock.Raise(*this);
}

bool AchievementBase::IsCollected() const { return ReadFlag(_isCollected, CollectedKey()); }

void AchievementBase::SetIsCollected(bool collected)
{
    _isCollected = collected ? 1 : 0;
    SaveSystem::SetInt(CollectedKey(), _isCollected);
    SaveSystem::Save();
    if (collected)
        OnCollect.Raise(*this);
}

void AchievementBase::Init()
{
    if (IsUnlocked())
        return;
    // Removing first makes repeated calls harmless: a double subscription would count each record
    // twice. Unlocked tasks have already returned, as they no longer count.
    UnsubscribeFromTrackers();
    SubscribeToTrackers();
}

// Forgets the cached values and stops listening but leaves the save alone, so the next read
// restores the progress. Reset deletes the saved keys as well.
void AchievementBase::CleanUp()
{
    ResetPrivateValues();
    UnsubscribeFromTrackers();
}

void AchievementBase::Reset()
{
    SaveSystem::DeleteKey(CurrentKey());
    SaveSystem::DeleteKey(UnlockKey());
    SaveSystem::DeleteKey(CollectedKey());
    SaveSystem::Save();
    // Without this, the cached values would go on answering after their keys are gone.
    ResetPrivateValues();
    UnsubscribeFromTrackers();
}

void AchievementBase::ResetPrivateValues()
{
    _current = _isUnlocked = _isCollected = -1;
    _currentKey.clear();
    _unlockKey.clear();
    _collectedKey.clear();
}

void AchievementBase::SetNewId()
{
    // The cached keys contain the old id and must be dropped. Progress saved under that id is not
    // moved to the new one.
    ResetPrivateValues();
    UniqueId = "AchievementID_" + NewIdSuffix();
}

void RegularAchievement::SubscribeToTrackers()
{
    // Needs the records singleton to exist, whereas unsubscribing copes with its absence.
    GameplayRecords::Instance->OnRecordUpdated.Subscribe(this, &RegularAchievement::OnRecordUpdated);
}

void RegularAchievement::UnsubscribeFromTrackers()
{
    if (GameplayRecords::Instance)
        GameplayRecords::Instance->OnRecordUpdated.Unsubscribe(this, &RegularAchievement::OnRecordUpdated);
}

void RegularAchievement::OnRecordUpdated(RecordType type, int increment)
{
    // The event reports every record type, so others are filtered out here. The increment is added
    // to the count so far, and SetCurrent applies the cap.
    if (type == m_Type)
        SetCurrent(Current() + increment);
}

void KillSpecificEnemyAchievement::SubscribeToTrackers()
{
    GameplayRecords::Instance->OnKillCountRecordUpdated.Subscribe(
        this, &KillSpecificEnemyAchievement::OnKillCountRecordUpdated);
}

void KillSpecificEnemyAchievement::UnsubscribeFromTrackers()
{
    if (GameplayRecords::Instance)
        GameplayRecords::Instance->OnKillCountRecordUpdated.Unsubscribe(
            this, &KillSpecificEnemyAchievement::OnKillCountRecordUpdated);
}

void KillSpecificEnemyAchievement::OnKillCountRecordUpdated(Ref<EnemyEntityData> enemy)
{
    // Each matching kill adds exactly one.
    if (enemy == EntityData)
        SetCurrent(Current() + 1);
}

bool KillSpecificEnemyAchievement::IsEqual(const AchievementBase& other) const
{
    // The cast gives null for any other kind of task, so only two hunts for the same enemy are
    // equal.
    const auto* hunt = dynamic_cast<const KillSpecificEnemyAchievement*>(&other);
    return hunt && hunt->EntityData == EntityData;
}

const std::string& AchievementReward::ClaimedKey() const { return KeyOf(_claimedKey, UniqueId, " CurrentKey"); }

bool AchievementReward::IsClaimed() const { return ReadFlag(_isClaimed, ClaimedKey()); }

void AchievementReward::SetIsClaimed(bool claimed)
{
    _isClaimed = claimed ? 1 : 0;
    SaveSystem::SetInt(ClaimedKey(), _isClaimed);
    SaveSystem::Save();
    // Raised whichever value is set, unlike a task's OnCollect, which is raised only for true.
    OnClaim.Raise(*this);
}

bool AchievementReward::CanClaim(Ref<Currency> points) const
{
    // The total is a threshold, not a price: with 50 required, a balance of 50 is enough, and
    // nothing is deducted here.
    return !IsClaimed() && points->CurrencyInAccount() >= TotalRequiredPoints;
}

void AchievementReward::Reset()
{
    SaveSystem::DeleteKey(ClaimedKey());
    ResetPrivateValues();
}

void AchievementReward::ResetPrivateValues()
{
    _isClaimed = -1;
    _claimedKey.clear();
}

void AchievementReward::SetNewId()
{
    ResetPrivateValues();
    UniqueId = "AchievementRewardId_" + NewIdSuffix();
}

std::string AchievementTitlesData::GetTitle(const AchievementBase& achievement) const
{
    const RecordType type = achievement.Type();
    const std::string title = LocalizationManager::Instance->AchievementFields.GetTitle(type).Get();
    // A missing title is logged and shown as a visible placeholder instead of an empty line.
    if (title.empty()) {
        Log::Error("Achievement localization missing data for {}", EnumName(type));
        return "Error";
    }
    if (type != RecordType::KillSpecificEnemy)
        return title;
    const auto* hunt = dynamic_cast<const KillSpecificEnemyAchievement*>(&achievement);
    // A hunt without an enemy set gets an empty name, so the title can still be formatted.
    const std::string enemy = hunt && hunt->EntityData ? hunt->EntityData->GetLocalizedName() : std::string();
    return GetString(title, {enemy});
}

std::string AchievementTitlesData::GetString(std::string_view format, const std::vector<FormatArg>& values)
{
    return Format::Composite(format, values);
}

void AchievementTitlesData::Validate(Problems& problems) const
{
    // The content check loads no singletons; the titles live on the localization settings.
    const Ref<LocalizationManager> localization =
        LocalizationManager::Instance ? LocalizationManager::Instance
                                      : Assets::Load<LocalizationManager>("Singletons/LocalizationManager");
    if (!localization)
        return;
    // Every record type is checked, but the empty titles are reported as a single error with their
    // count.
    int missing = 0;
    for (const RecordType type : EnumValues<RecordType>())
        if (localization->AchievementFields.GetTitle(type).Get().empty())
            ++missing;
    if (missing > 0)
        problems.Error("{} is empty", missing);
}

} // namespace Pelanor::Achievements
