#pragma once

#include "engine/core/DateTime.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;

/// How long and how often the game has been played.
class GamePlayDataManager : public ScriptableSingletonBase<GamePlayDataManager> {
    ENGINE_TYPE(GamePlayDataManager, Asset)

public:
    /// Seconds, over all launches.
    float CumulativeTimePlayed() const { return static_cast<float>(_cumulativeTimePlayed); }

    void Initialize();
    /// Counts this frame as played.
    void Tick();
    void SaveTime();
    void OnPlayerDeath();
    void OnEnemyDeathEvent(Ref<Entity> enemy);
    void IncreaseRvAdWatchCount();
    void IncreaseIsAdWatchCount();
    std::string CurrentPlayTimeBucket() const { return GetPlayTimeBucket(CumulativeTimePlayed()); }
    /// Such as "pt1_5_10": the bucket's index and its minutes.
    std::string GetPlayTimeBucket(float playTime) const;
    const std::string& FirstInstallVersion() const { return _firstInstallVersion; }
    TimeSpan GetTimeSpanSinceFirstOpened() const;
    void PrintDateTime() const;
    std::string KeyToFastForward() const { return std::string(TICKS_RECORDED_KEY); }
    /// The first start has no copy in memory to refresh.
    void UpdateLastClaimTick(int64_t) {}
    /// Nothing follows a change of bucket besides the reports that `Tick` sends.
    void OnTimeBucketChanged() {}

protected:
    void OnSingletonEnabled() override { Initialize(); }

private:
    void OnGameplaySceneLoaded();
    void BuildBuckets();
    void LoadFirstInstallVersion();
    void LoadKills();
    void UpdateRetention();

    /// A float would stop counting frames after some 146 hours.
    double _cumulativeTimePlayed = 0;
    std::vector<std::string> _playTimeBucketList;
    /// Bucket name to the bucket's end, in seconds.
    OrderedMap<std::string, int> _playTimeDict;
    /// Found by the last lookup; lookups are reads, so it may change on a const manager.
    mutable int _lastBucketIndex = 0;
    int _currentBucketIndex = 0;
    float _currentBucketTimeLimit = 0;
    OrderedMap<std::string, int> _enemiesKilledInCurrentBucket;
    /// Until the gameplay scene has loaded once.
    bool _isPlayTimeZeroAtLaunch = false;

public:
    int TotalPlayerDeathCount = 0;
    int TotalRvAdWatchCount = 0;
    int TotalIsAdWatchCount = 0;

private:
    std::string _firstInstallVersion;

public:
    /// 5,000 hours.
    static constexpr float MaxPlausibleCumulativeTime = 18'000'000;
    static constexpr std::string_view InvalidPlayTimeBucket = "pt_invalid";
    static constexpr std::string_view LAST_RETENTION_DAY_COUNT_KEY = "LastRetentionDayCount";
    static constexpr std::string_view LAST_RETENTION_DAY_COUNT_TICK_KEY = "LastRetentionDayCountTick";
    static constexpr std::string_view TICKS_RECORDED_KEY = "TicsRecord";
    /// Grows by one at a launch that comes a day or more after it last grew.
    int RetentionDayCount = 0;
};

} // namespace Pelanor
