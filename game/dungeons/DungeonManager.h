#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"
#include "game/data/ads/DailyAdsHandler.h"
#include "game/dungeons/DungeonRewardAmounts.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

namespace Data {
class DungeonLevel;
}
using Data::DungeonLevel;
namespace Dungeon {
class DungeonRun;
}
using Dungeon::DungeonRun;
class MainObjectiveEventSO;
class ObjectPoolKey;
struct AreaId;
struct EntityTier;
enum class ChapterId;

ENGINE_ENUM(DungeonHubState, Locked = 0, Found = 1, Available = 2);
ENGINE_ENUM(DungeonHubOpenSource, Hud = 0, Entrance = 1, Debug = 2);

namespace Dungeon {
using ChapterMapDictionary = PersistedDictionary<ChapterId, OptionalPrefab<>>;
}
using Dungeon::ChapterMapDictionary;
using DungeonRunPtr = std::shared_ptr<DungeonRun>;

namespace Dungeon {

/// The dungeons, the player's progress in them, and the way in and out. It owns the current run. Tiers count from 0.
class DungeonManager : public ScriptableSingletonBase<DungeonManager> {
    ENGINE_TYPE(DungeonManager, Asset)

public:
    void Initialize();

    // Lookups

    const std::vector<Ref<DungeonLevel>>& Dungeons() const { return m_Dungeons; }
    /// By name, so a copy finds the registered asset.
    Ref<DungeonLevel> FindRegisteredDungeon(Ref<DungeonLevel> dungeon) const;
    Ref<DungeonLevel> FindDungeon(const AreaId& areaId) const;
    std::vector<Ref<DungeonLevel>> GetDungeonsInChapter(ChapterId chapter) const;
    OptionalPrefab<> GetChapterMap(ChapterId chapter) const;

    // Progress

    bool IsHubUnlocked() const;
    void UnlockHub();
    bool IsHubUnlockObjectivePassed() const;
    /// -1 before the first clear.
    int GetHighestClearedTier(Ref<DungeonLevel> dungeon) const;
    bool HasPlayedDungeon(Ref<DungeonLevel> dungeon) const;
    bool HasEnteredDungeon(Ref<DungeonLevel> dungeon) const { return HasPlayedDungeon(dungeon); }
    void MarkPlayed(Ref<DungeonLevel> dungeon);
    bool IsDungeonDiscovered(Ref<DungeonLevel> dungeon) const;
    /// Whether this was the first time.
    bool DiscoverDungeon(Ref<DungeonLevel> dungeon);
    DungeonHubState GetHubState(Ref<DungeonLevel> dungeon) const;
    bool IsTierUnlocked(Ref<DungeonLevel> dungeon, int tierIndex) const;
    bool CanEnterFromHub(Ref<DungeonLevel> dungeon, int tierIndex, DungeonHubOpenSource source) const;

    // Tickets, which are asked for once the hub is unlocked

    int64_t TicketCost() const { return m_TicketCost < 0 ? 0 : m_TicketCost; }
    bool IsEntryFree() const { return !IsHubUnlocked(); }
    bool IsNextEntryFree(Ref<DungeonLevel>) const { return IsEntryFree(); }
    int64_t EntryCost() const { return IsEntryFree() ? 0 : TicketCost(); }
    bool CanAffordTicket(Ref<DungeonLevel> dungeon) const;
    bool CanAffordEntry(Ref<DungeonLevel> dungeon) const { return IsEntryFree() || CanAffordTicket(dungeon); }

    // Runs

    /// Null outside a dungeon.
    DungeonRunPtr CurrentRun() const;
    EntityTier CurrentEnemyTier() const;
    /// Also starts the run's clock.
    DungeonRunPtr GetOrCreateCurrentRun();
    bool IsCurrentRunSettled() const;
    bool CanSwitch() const;
    /// An entry that is not the player's ignores locks, limits and tickets.
    void EnterDungeon(Ref<DungeonLevel> dungeon, int tierIndex, bool isPlayerEntry);
    void ReportPlayerDied();
    void LeaveRun();
    void OpenHubAfterRun();
    void ExitDungeon();
    bool HasPendingExit() const { return static_cast<bool>(_pendingExitDungeon); }
    /// Hands out the dungeon just left and forgets it; false while the chapter is not back yet.
    bool TryConsumePendingExit(Ref<DungeonLevel>& dungeon);

    // Settings

    float SpawnPauseSeconds() const { return m_SpawnPauseSeconds; }
    Ref<ObjectPoolKey> SpawnMarkerPoolKey() const { return m_SpawnMarkerPoolKey; }
    float SpawnMarkerRadius() const { return m_SpawnMarkerRadius; }
    float BossSpawnMarkerRadius() const { return m_BossSpawnMarkerRadius; }
    float ClearAdBonusMultiplier() const { return m_ClearAdBonusMultiplier; }
    int ClearsPerWindow() const { return m_ClearsPerWindow; }

    // Rewards

    /// Pays the current run through the reward panel, and then opens the hub. False when refused.
    bool ClaimRunReward(bool withAdBonus);
    DungeonRewardAmounts GetRunRewardAmounts(const DungeonRun& run, float multiplier) const;
    /// As a dungeon scales its budgets: rounded half to even, never below 0.
    static int64_t ScaleAmount(int64_t amount, float multiplier);
    static std::string GetRewardSource(const DungeonRun& run);
    /// What a granted reward brings: once per run, and only for a cleared one.
    void OnRunRewardGranted(DungeonRunPtr run);
    void ChargeEntry(DungeonRun& run);
    void SpendTicket(Ref<DungeonLevel> dungeon);

    // The bonus ad on a cleared run

    DailyAdsHandler& ClearAdBonusDailyAds();
    /// Calls back twice after a success.
    void WatchClearAdBonus(Action onAdFinished);

    // Clears of a tier in the present window of time

    int64_t ClearWindowTicks() const;
    int64_t ClearLimitNowTicks() const;
    int64_t GetCurrentClearWindowStart() const;
    int64_t GetTimeUntilClearWindowReset() const;
    int GetTierClearCount(Ref<DungeonLevel> dungeon, int tierIndex) const;
    bool IsTierAtClearLimit(Ref<DungeonLevel> dungeon, int tierIndex) const;
    int64_t GetTimeUntilTierClearReset(Ref<DungeonLevel> dungeon, int tierIndex) const;
    void SetTierClearCount(Ref<DungeonLevel> dungeon, int tierIndex, int count);
    void RecordTierClear(Ref<DungeonLevel> dungeon, int tierIndex);
    static std::string GetTierClearWindowKey(Ref<DungeonLevel> dungeon, int tierIndex);
    static std::string GetTierClearCountKey(Ref<DungeonLevel> dungeon, int tierIndex);

    // Sweeps

    bool CanSweep(Ref<DungeonLevel> dungeon, int tierIndex) const;
    DungeonRewardAmounts GetSweepRewardAmounts(Ref<DungeonLevel> dungeon, int tierIndex) const;
    /// Pays a cleared tier in full without playing it, for a ticket and one of its clears.
    bool TrySweep(Ref<DungeonLevel> dungeon, int tierIndex);

    // For developers

    void UseUpTierClears(Ref<DungeonLevel> dungeon, int tierIndex);
    void ResetTierClearLimits();
    void FastForwardClearLimit(int64_t ticks);
    void FastForwardClearLimitByAMinute() { FastForwardClearLimit(TimeSpan::TicksPerMinute); }
    void FastForwardClearLimitByTenMinutes() { FastForwardClearLimit(10 * TimeSpan::TicksPerMinute); }
    void FastForwardClearLimitByAnHour() { FastForwardClearLimit(TimeSpan::TicksPerHour); }
    void KillAllDungeonEnemies();

protected:
    void OnSingletonEnabled() override { Initialize(); }

private:
    bool MayEnter(Ref<DungeonLevel> dungeon, int tierIndex, bool isPlayerEntry) const;
    void RunDownloadGate(Ref<DungeonLevel> dungeon, Action onReady, Action onCancelled);
    void BeginSwitch();
    void OnWorldLoaded();
    Routine RunClock(DungeonRunPtr run);
    void OnRunStateChanged(DungeonRunPtr run);
    /// The loot of the run that the crab has not picked up yet.
    void CollectRunLoot();
    /// The clock is read once by the caller, so that a start and the time left against it agree.
    int64_t ClearWindowStartAt(int64_t now) const;
    int64_t TierWindowStart(Ref<DungeonLevel> dungeon, int tierIndex, int64_t now) const;
    /// Loads the test offset of the clear-limit clock, and follows the time skips of the test tools, once.
    void EnsureClearLimitFastForward() const;

    std::vector<Ref<DungeonLevel>> m_Dungeons;

public:
    OptionalRef<Sprite> Icon;

private:
    int64_t m_TicketCost = 1;
    ChapterMapDictionary m_ChapterMaps;
    OptionalRef<MainObjectiveEventSO> m_HubUnlockObjective;
    int m_ClearsPerWindow = 2;
    int m_ClearWindowHours = 12;
    int m_ClearWindowResetHourUtc = 0;
    float m_ClearedScreenDelay = 1.5f;
    float m_FailedScreenDelay = 2;
    float m_SpawnPauseSeconds = 2;
    OptionalRef<ObjectPoolKey> m_SpawnMarkerPoolKey;
    float m_SpawnMarkerRadius = 1.5f;
    float m_BossSpawnMarkerRadius = 4;
    float m_ClearAdBonusMultiplier = 3;
    DailyAdsHandler m_ClearAdBonusDailyAds;

    Ref<DungeonLevel> _pendingExitDungeon;
    bool _isSwitching = false;
    int _pendingTierIndex = 0;
    DungeonRunPtr _currentRun;
    bool _isClearAdBonusInitialized = false;
    // Filled on the first reading of the clear-limit clock, which its const readers reach.
    mutable int64_t _clearLimitTimeOffset = 0;
    mutable bool _isClearLimitTimeOffsetLoaded = false;
    mutable bool _isClearLimitFastForwardRegistered = false;

public:
    Event<DungeonRunPtr> RunResultReady;
    Event<Ref<DungeonLevel>> DungeonEntered;
    Event<DungeonRunPtr> DungeonCleared;
    Event<Ref<DungeonLevel>> DungeonDiscovered;
    Event<DungeonRunPtr> DungeonFinished;
    Event<> HubUnlocked;
    Event<> TierClearsChanged;
};

} // namespace Dungeon

using Dungeon::DungeonManager;

} // namespace Pelanor
