/*
 * Counts play time, deaths, ad views and kills across launches and reports play time to analytics
 * in buckets. Initialize restores the saved counters, builds the bucket table and finds the
 * current bucket. After that the scene's helper component calls Tick on its updates, which moves
 * on to the next bucket, and SaveTime at intervals. Play time and kills wait in memory for
 * SaveTime, while deaths and ad views are saved as they happen. Kills belong to the current bucket
 * and are dropped when Tick leaves it.
 */
#include "game/data/time/GamePlayDataManager.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/GameTimer.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/migration/SaveSystemKeys.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/time/ITimeFastForward.h"
#include "game/data/time/SavedTicks.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"

namespace Pelanor {

namespace {

// Both formulas below give 30 minutes at index 6, so the buckets join without a gap. The last one,
// 72, runs from 690 to 700 minutes. Bucket names contain index and bounds, so a change here also
// changes the names sent to analytics.
constexpr int ShortBuckets = 6, BucketCount = 73;

/// Five minutes each for the first half hour, then ten.
int BucketStartMinute(int index) { return index <= ShortBuckets ? index * 5 : index * 10 - 30; }

bool IsUsable(float playTime) { return std::isfinite(playTime) && playTime >= 0; }

float Sanitise(float saved)
{
    constexpr float most = GamePlayDataManager::MaxPlausibleCumulativeTime;
    // Has to come before the std::min below, which would let NaN through. In Tick a NaN is never
    // <= the limit, so the bucket would move on at every call.
    if (!IsUsable(saved)) {
        Log::Error("[GamePlayDataManager] Saved cumulative play time was unusable ({}); "
                   "restarting the count from zero.",
                   saved);
        return 0;
    }
    if (saved > most)
        Log::Error("[GamePlayDataManager] Saved cumulative play time of {}s "
                   "({:.0f}h) is not plausible and was almost certainly corrupted "
                   "on load; clamping to {}s.",
                   saved, saved / 3600, most);
    return std::min(saved, most);
}

// Takes the counter by reference, so that the field and the saved value rise together, and saves
// at once.
void Increase(int& counter, std::string_view key)
{
    SaveSystem::SetInt(key, ++counter);
    SaveSystem::Save();
}

} // namespace

/// Drives the manager while the gameplay scene lasts.
class GamePlayDataHelper : public Component, public ITimeFastForward {
    ENGINE_TYPE(GamePlayDataHelper, Component)

public:
    std::string KeyToFastForward() const override { return GamePlayDataManager::Instance->KeyToFastForward(); }
    void UpdateLastClaimTick(int64_t tick) override { GamePlayDataManager::Instance->UpdateLastClaimTick(tick); }

private:
    void OnCreate() override
    {
        // Tick only counts in memory; this repeated call is what stores play time and kills.
        CallEvery(30, 30, [] { GamePlayDataManager::Instance->SaveTime(); });
    }

    void Start() override
    {
        // Without a player, or without an EnemyMonitor below, the scene still counts time but not
        // the deaths concerned.
        if (const Ref<PlayerEntity> player = LevelController::Instance->PlayerEntity)
            player->DeathEvent.Subscribe(this, [](Ref<Entity>) { GamePlayDataManager::Instance->OnPlayerDeath(); });
        if (EnemyMonitor::Instance)
            EnemyMonitor::Instance->EnemyDeathEvent.Subscribe(
                this, [](Ref<EnemyEntity> enemy) { GamePlayDataManager::Instance->OnEnemyDeathEvent(enemy); });
    }

    void Update() override { GamePlayDataManager::Instance->Tick(); }
};

REGISTER(GamePlayDataHelper);
REGISTER(GamePlayDataManager);

void GamePlayDataManager::Initialize()
{
    TotalPlayerDeathCount = SaveSystem::GetInt(SaveSystemKeys::PlayerDeathCount);
    TotalRvAdWatchCount = SaveSystem::GetInt(SaveSystemKeys::RvAdWatchCount);
    TotalIsAdWatchCount = SaveSystem::GetInt(SaveSystemKeys::IsAdWatchCount);
    LoadFirstInstallVersion();
    // Has to precede GetPlayTimeBucket, which searches the list that is built here.
    BuildBuckets();
    _cumulativeTimePlayed = Sanitise(SaveSystem::GetFloat(SaveSystemKeys::CumulativeTimePlayedKey));
    // Kept for OnGameplaySceneLoaded, since the time will have moved on by then. A saved count
    // that Sanitise reset to 0 is treated like a first launch.
    _isPlayTimeZeroAtLaunch = _cumulativeTimePlayed == 0;
    LoadKills();
    // Called for its side effect: it leaves the index of the found bucket in _lastBucketIndex.
    // That is copied at once, because later queries overwrite it, while _currentBucketIndex moves
    // only with Tick.
    GetPlayTimeBucket(CumulativeTimePlayed());
    _currentBucketIndex = _lastBucketIndex;
    _currentBucketTimeLimit = static_cast<float>(_playTimeDict[_playTimeBucketList[_currentBucketIndex]]);
    // Only a first start records the tick; overwriting it later would restart the count of
    // retention days.
    if (!SaveSystem::HasKey(TICKS_RECORDED_KEY)) {
        SavedTicks::Write(TICKS_RECORDED_KEY, Clock::UtcNow().ticks);
        SaveSystem::Save();
    }
    // Needs the first start recorded above, as it measures the time passed since then.
    UpdateRetention();
    LevelController::WhenGameplaySceneLoaded({this, &GamePlayDataManager::OnGameplaySceneLoaded});
}

void GamePlayDataManager::BuildBuckets()
{
    _playTimeBucketList.clear();
    _playTimeDict.clear();
    for (int index = 0; index < BucketCount; ++index) {
        // Index 6 gives 30 to 40 minutes, the name pt6_30_40 and a limit of 40 * 60 = 2400
        // seconds. The dictionary holds only the end, as the start is the end of the bucket
        // before.
        const int start = BucketStartMinute(index), end = BucketStartMinute(index + 1);
        const std::string name = fmt::format("pt{}_{}_{}", index, start, end);
        _playTimeBucketList.push_back(name);
        _playTimeDict[name] = end * 60;
    }
}

// The version is written on first start: left unwritten it would follow every update, and the first install's
// version would always read as the current one.
void GamePlayDataManager::LoadFirstInstallVersion()
{
    _firstInstallVersion = SaveSystem::GetString(SaveSystemKeys::FirstInstalledVersion);
    if (!_firstInstallVersion.empty())
        return;
    _firstInstallVersion = Application::Version();
    // Not flushed here: UpdateRetention, later in Initialize, calls SaveSystem::Save.
    SaveSystem::SetString(SaveSystemKeys::FirstInstalledVersion, _firstInstallVersion);
}

// Kills that cannot be read are dropped rather than stopping the manager from starting.
void GamePlayDataManager::LoadKills()
{
    const Json kills = Json::Parse(SaveSystem::GetString(SaveSystemKeys::EnemiesKilledKey, "{}")).value_or(Json());
    if (!kills.IsObject())
        Log::Warning("[GamePlayDataManager] The saved kills are malformed; starting with none.");
    _enemiesKilledInCurrentBucket.clear();
    // A single entry that is not a number is skipped, and the others still count.
    for (const auto& [name, count] : kills.Members())
        if (count.IsNumber())
            _enemiesKilledInCurrentBucket[name] = count.AsInt();
}

void GamePlayDataManager::UpdateRetention()
{
    const int64_t span = GetTimeSpanSinceFirstOpened().ticks;
    // On the first run nothing has been counted, so the fallback makes the difference 0 and no day
    // is added.
    const int64_t lastCounted = SavedTicks::Read(LAST_RETENTION_DAY_COUNT_TICK_KEY, span);
    RetentionDayCount = SaveSystem::GetInt(LAST_RETENTION_DAY_COUNT_KEY);
    // A day means 24 hours since the last counted one, not a calendar date. Last counted at 10
    // hours, a launch at 30 hours adds nothing, and one at 35 hours adds a day. An absence of five
    // days still adds just one.
    const bool isNewDay = TimeSpan::FromTicks(span - lastCounted).Days() >= 1;
    if (isNewDay)
        SaveSystem::SetInt(LAST_RETENTION_DAY_COUNT_KEY, ++RetentionDayCount);
    SavedTicks::Write(LAST_RETENTION_DAY_COUNT_TICK_KEY, isNewDay ? span : lastCounted);
    SaveSystem::Save();
}

void GamePlayDataManager::OnGameplaySceneLoaded()
{
    if (const Ref<GameTimer> timer = FindComponent<GameTimer>())
        timer->SetInitialTime(CumulativeTimePlayed());
    // The play-time ticker counts the frames before the scene counts as loaded, so by now a first launch is already
    // past 0: judged on the time the launch began with, or the first bucket would never be reported as started.
    if (std::exchange(_isPlayTimeZeroAtLaunch, false))
        AnalyticsController::SendTimePlayedProgression(true, CurrentPlayTimeBucket());
}

void GamePlayDataManager::Tick()
{
    _cumulativeTimePlayed += Time::Delta();
    // The last bucket has no successor and stays current however long the play time grows.
    // Otherwise a call moves on by one bucket at most.
    if (_cumulativeTimePlayed <= _currentBucketTimeLimit ||
        _currentBucketIndex + 1 >= static_cast<int>(_playTimeBucketList.size()))
        return;
    // The end of the old bucket is reported before the index moves, and the start of the new one
    // after it.
    AnalyticsController::SendTimePlayedProgression(false, _playTimeBucketList[_currentBucketIndex]);
    const std::string& next = _playTimeBucketList[++_currentBucketIndex];
    _currentBucketTimeLimit = static_cast<float>(_playTimeDict[next]);
    AnalyticsController::SendTimePlayedProgression(true, next);
    // Comes last, so the old bucket's kills are still there while both events are sent.
    _enemiesKilledInCurrentBucket.clear();
}

void GamePlayDataManager::SaveTime()
{
    Json kills = Json::Object();
    for (const auto& [name, count] : _enemiesKilledInCurrentBucket)
        kills.Set(name, count);
    // Time and kills are written together, so a restart resumes the bucket with the kills that
    // belong to it.
    SaveSystem::SetFloat(SaveSystemKeys::CumulativeTimePlayedKey, CumulativeTimePlayed());
    SaveSystem::SetString(SaveSystemKeys::EnemiesKilledKey, kills.Dump());
    SaveSystem::Save();
}

// Returns the first bucket whose end lies beyond the time: 299 seconds is pt0_0_5, and exactly 300
// is already pt1_5_10. Times past the last end get the last bucket.
std::string GamePlayDataManager::GetPlayTimeBucket(float playTime) const
{
    if (!IsUsable(playTime)) {
        Log::Error("[GamePlayDataManager] Unusable cumulative play time ({}). "
                   "Reporting as pt_invalid.",
                   playTime);
        // Keeps the index valid for Initialize, which uses it to look into the bucket list.
        _lastBucketIndex = 0;
        return std::string(InvalidPlayTimeBucket);
    }
    for (int index = 0; index < static_cast<int>(_playTimeBucketList.size()); ++index)
        if (_playTimeDict.ValueOr(_playTimeBucketList[index]) > playTime) {
            _lastBucketIndex = index;
            return _playTimeBucketList[index];
        }
    _lastBucketIndex = static_cast<int>(_playTimeBucketList.size()) - 1;
    return _playTimeBucketList.empty() ? std::string(InvalidPlayTimeBucket) : _playTimeBucketList.back();
}

void GamePlayDataManager::OnPlayerDeath() { Increase(TotalPlayerDeathCount, SaveSystemKeys::PlayerDeathCount); }

// Enemies that share an EntityName share a count. Nothing is saved here, so kills since the last
// SaveTime are lost if the game stops.
void GamePlayDataManager::OnEnemyDeathEvent(Ref<Entity> enemy) { ++_enemiesKilledInCurrentBucket[enemy->EntityName]; }

void GamePlayDataManager::IncreaseRvAdWatchCount()
{
    Increase(TotalRvAdWatchCount, SaveSystemKeys::RvAdWatchCount);
    GameplayRecords::Instance->UpdateRecord(RecordType::RvAdWatch);
}

void GamePlayDataManager::IncreaseIsAdWatchCount() { Increase(TotalIsAdWatchCount, SaveSystemKeys::IsAdWatchCount); }

TimeSpan GamePlayDataManager::GetTimeSpanSinceFirstOpened() const
{
    // Written back, so that a missing or malformed start becomes now for good.
    const int64_t firstStart = SavedTicks::Read(TICKS_RECORDED_KEY);
    SavedTicks::Write(TICKS_RECORDED_KEY, firstStart);
    // Follows the device's clock as Clock::UtcNow reports it, so the span turns negative if that
    // is set back before the first start.
    return TimeSpan::FromTicks(Clock::UtcNow().ticks - firstStart);
}

void GamePlayDataManager::PrintDateTime() const
{
    const TimeSpan span = GetTimeSpanSinceFirstOpened();
    // Hours, minutes and seconds are what remains beyond the full days: 25 hours print as day 1,
    // 01:00:00.
    Log::Info("Day: {}, Time: {:02}:{:02}:{:02} ", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

} // namespace Pelanor
