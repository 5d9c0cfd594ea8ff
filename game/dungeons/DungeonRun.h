#pragma once

#include "engine/core/OrderedMap.h"
#include "game/dungeons/IDungeonZone.h"
#include "game/enemies/data/EntityTier.h"

#include <unordered_set>

namespace Pelanor {

namespace Data {
class DungeonLevel;
}
using Data::DungeonLevel;

ENGINE_ENUM(DungeonRunState, InRun = 0, Cleared = 1, Failed = 2);
ENGINE_ENUM(DungeonFailReason, None = 0, Defeated = 1, TimeUp = 2, Left = 3);

namespace Dungeon {

/// One attempt at one tier of a dungeon: its clock, its kills, and each enemy's share of the rewards. It is never
/// saved.
class DungeonRun : public std::enable_shared_from_this<DungeonRun> {
    using Shares = std::vector<std::vector<int64_t>>;
    using ZoneShares = OrderedMap<Ref<IDungeonZone>, std::vector<int64_t>>;

    /// By zone, then by spawn index.
    ZoneShares _regularShares, _primaryShares;
    std::unordered_set<Ref<IDungeonZone>> _zones;
    std::unordered_set<Ref<IDungeonZone>> _clearedZones;
    bool _isAllocated = false;
    int _killedBosses = 0;

public:
    struct Share {
        int64_t regular = 0, primary = 0;
    };
    struct Claim {
        int enemies = 0, weight = 0;
    };

    DungeonRun(Ref<DungeonLevel> dungeon, int tierIndex, bool isPlayerEntry, bool chargesEntry);

    /// A share for each enemy of each claim, by weight; what rounding leaves goes to the largest remainders.
    static std::vector<std::vector<int64_t>> Allocate(const std::vector<Claim>& claims, int64_t budget);

    bool IsInRun() const { return _state == DungeonRunState::InRun; }
    float RemainingSeconds() const;
    /// 0 unless cleared.
    int64_t SpecialReward() const;
    void GetShare(Ref<IDungeonZone> zone, int spawnIndex, int64_t& regular, int64_t& primary);

    void StartClock();
    void TickClock(float deltaSeconds);
    /// The last boss clears the run and earns both budgets whole.
    void ReportKill(int64_t regular, int64_t primary, bool isBoss);
    /// Without bosses, the last zone clears the run.
    void ReportZoneCleared(Ref<IDungeonZone> zone);
    void MarkFailed(DungeonFailReason reason);
    void MarkEntryCharged() { _isEntryCharged = true; }
    void MarkRewardClaimed() { _isRewardClaimed = true; }
    void MarkRewardGranted() { _isRewardGranted = true; }

    // Only the run's own operations change these.
    DungeonRunState State() const { return _state; }
    DungeonFailReason FailReason() const { return _failReason; }
    float ElapsedSeconds() const { return _elapsedSeconds; }
    bool IsClockRunning() const { return _isClockRunning; }
    bool IsRewardClaimed() const { return _isRewardClaimed; }
    bool IsRewardGranted() const { return _isRewardGranted; }
    bool IsEntryCharged() const { return _isEntryCharged; }
    int TotalEnemies() const { return _totalEnemies; }
    int TotalBosses() const { return _totalBosses; }
    int KilledEnemies() const { return _killedEnemies; }
    int64_t EarnedRegular() const { return _earnedRegular; }
    int64_t EarnedPrimary() const { return _earnedPrimary; }

    const Ref<DungeonLevel> Dungeon;
    const int TierIndex;
    const EntityTier EnemyTier;
    const int64_t RegularBudget, PrimaryBudget;

private:
    DungeonRunState _state = DungeonRunState::InRun;
    DungeonFailReason _failReason = DungeonFailReason::None;

public:
    const float TimeLimitSeconds;

private:
    float _elapsedSeconds = 0;
    bool _isClockRunning = false;
    bool _isRewardClaimed = false, _isRewardGranted = false;

public:
    const bool IsPlayerEntry, ChargesEntry;

private:
    bool _isEntryCharged = false;
    int _totalEnemies = 0, _totalBosses = 0, _killedEnemies = 0;
    int64_t _earnedRegular = 0, _earnedPrimary = 0;

public:
    /// After the fields have their final values.
    Event<std::shared_ptr<DungeonRun>> StateChanged;
    bool IsSubscribed = false;

private:
    void EnsureAllocated();
    ZoneShares Split(const std::vector<Ref<IDungeonZone>>& zones, int64_t budget, int (IDungeonZone::*weightOf)() const,
                     std::string_view kind) const;
    void End(DungeonRunState state);
};

} // namespace Dungeon

using Dungeon::DungeonRun;

} // namespace Pelanor
