/*
 * Keeps the score of one dungeon run: its clock, its kills and its earnings. The budgets are split
 * over the enemies of the loaded zones on first need, and each kill reports its share back. The
 * run ends once, by the last boss, by the last zone where there are no bosses, or by a failure,
 * and End tells the subscribers.
 */
#include "game/dungeons/DungeonRun.h"

#include "game/dungeons/DungeonLevel.h"

#include <algorithm>

namespace Pelanor::Dungeon {

// Needs a dungeon. The tier is clamped to those it has: of five tiers, 7 becomes 4 and -1 becomes
// 0.
DungeonRun::DungeonRun(Ref<DungeonLevel> dungeon, int tierIndex, bool isPlayerEntry, bool chargesEntry)
    : Dungeon(dungeon), TierIndex(std::clamp(tierIndex, 0, std::max(dungeon->TierCount() - 1, 0))),
      EnemyTier(dungeon->GetTier(TierIndex).ToEnemyTier()), RegularBudget(dungeon->GetRegularReward(TierIndex)),
      PrimaryBudget(dungeon->GetPrimaryReward(TierIndex)), TimeLimitSeconds(dungeon->TimeLimitSeconds()),
      IsPlayerEntry(isPlayerEntry), ChargesEntry(isPlayerEntry && chargesEntry)
{}

float DungeonRun::RemainingSeconds() const { return std::max(TimeLimitSeconds - _elapsedSeconds, 0.0f); }

int64_t DungeonRun::SpecialReward() const
{
    return _state == DungeonRunState::Cleared ? Dungeon->GetSpecialReward(TierIndex) : 0;
}

// Splits the budget by weight in whole units, without losing the rest. Budget 10 for two enemies
// of weight 1 and one of weight 2 has total weight 4: they get 2, 2 and 5 with remainders 2, 2 and
// 0, and the 1 left over goes to the first, giving 3, 2 and 5.
std::vector<std::vector<int64_t>> DungeonRun::Allocate(const std::vector<Claim>& claims, int64_t budget)
{
    Shares shares;
    int64_t totalWeight = 0;
    for (const Claim& claim : claims) {
        shares.emplace_back(claim.enemies);
        totalWeight += int64_t{claim.weight} * claim.enemies;
    }
    if (budget < 1 || totalWeight < 1)
        return shares;

    struct Candidate {
        // Points into shares, which must not grow or move from here on.
        int64_t* share;
        int64_t remainder;
    };
    std::vector<Candidate> candidates;
    int64_t left = budget;
    for (size_t i = 0; i < claims.size(); ++i) {
        // Budget times weight can exceed 64 bits, so it is worked out in 128.
        const __int128_t exact = __int128_t{budget} * claims[i].weight;
        for (int64_t& share : shares[i]) {
            share = static_cast<int64_t>(exact / totalWeight);
            left -= share;
            if (claims[i].weight > 0)
                candidates.push_back({&share, static_cast<int64_t>(exact % totalWeight)});
        }
    }

    // Largest remainder first; the stable sort keeps ties in claim order, so equal input gives an
    // equal split.
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::remainder);
    for (int i = 0; i < left && i < Count(candidates); ++i)
        ++*candidates[i].share;
    return shares;
}

void DungeonRun::EnsureAllocated()
{
    // Runs once, so zones that load after the first call get no share and are not counted. The
    // first call must come when the dungeon's zones are there.
    if (std::exchange(_isAllocated, true))
        return;
    std::vector<Ref<IDungeonZone>> zones;
    for (const Ref<IDungeonZone>& zone : IDungeonZone::Loaded()) {
        if (!zone)
            continue;
        zones.push_back(zone);
        _zones.insert(zone);
        _totalEnemies += zone->Count();
        _totalBosses += zone->IsBoss() ? zone->Count() : 0;
    }
    _regularShares = Split(zones, RegularBudget, &IDungeonZone::RegularWeight, "Regular");
    _primaryShares = Split(zones, PrimaryBudget, &IDungeonZone::PrimaryWeight, "Primary");
}

// The weight getter is passed in so that both budgets share this code. Claims and shares keep the
// order of the zones, which lets one index serve all three.
DungeonRun::ZoneShares DungeonRun::Split(const std::vector<Ref<IDungeonZone>>& zones, int64_t budget,
                                         int (IDungeonZone::*weightOf)() const, std::string_view kind) const
{
    std::vector<Claim> claims;
    for (const Ref<IDungeonZone>& zone : zones)
        claims.push_back({zone->Count(), (*zone.*weightOf)()});
    Shares split = Allocate(claims, budget);
    ZoneShares shares;
    bool isAnyAboveZero = false;
    for (size_t i = 0; i < zones.size(); ++i) {
        isAnyAboveZero = isAnyAboveZero || std::ranges::any_of(split[i], [](int64_t share) { return share > 0; });
        shares.insert_or_assign(zones[i], std::move(split[i]));
    }
    if (budget > 0 && !isAnyAboveZero)
        Log::Error("[DungeonRun] '{0}' has a {1} budget but no zone's enemy has a {1} weight.", Dungeon->Name(), kind);
    return shares;
}

void DungeonRun::GetShare(Ref<IDungeonZone> zone, int spawnIndex, int64_t& regular, int64_t& primary)
{
    EnsureAllocated();
    const auto regulars = _regularShares.find(zone);
    const auto primaries = _primaryShares.find(zone);
    // An unknown zone or a spawn index beyond its count gets 0, for instance an enemy added after
    // the split.
    regular =
        regulars != _regularShares.end() && InRange(regulars->second, spawnIndex) ? regulars->second[spawnIndex] : 0;
    primary =
        primaries != _primaryShares.end() && InRange(primaries->second, spawnIndex) ? primaries->second[spawnIndex] : 0;
}

void DungeonRun::StartClock()
{
    if (IsInRun())
        _isClockRunning = true;
}

void DungeonRun::TickClock(float deltaSeconds)
{
    if (!_isClockRunning || !IsInRun())
        return;
    _elapsedSeconds += std::max(deltaSeconds, 0.0f);
    if (RemainingSeconds() <= 0)
        MarkFailed(DungeonFailReason::TimeUp);
}

void DungeonRun::ReportKill(int64_t regular, int64_t primary, bool isBoss)
{
    if (!IsInRun())
        return;
    ++_killedEnemies;
    _earnedRegular += regular;
    _earnedPrimary += primary;
    if (!isBoss)
        return;

    // _totalBosses is only known after this; at 0, the first of several bosses would already clear
    // the run.
    EnsureAllocated();
    if (++_killedBosses < _totalBosses)
        return;
    // The last boss pays the full budgets and counts all enemies as killed, so the player may skip
    // the others.
    _earnedRegular = RegularBudget;
    _earnedPrimary = PrimaryBudget;
    _killedEnemies = _totalEnemies;
    End(DungeonRunState::Cleared);
}

void DungeonRun::ReportZoneCleared(Ref<IDungeonZone> zone)
{
    EnsureAllocated();
    _clearedZones.insert(zone);
    // With bosses in the dungeon, clearing zones does not end the run; only the boss kills do.
    if (IsInRun() && _totalBosses == 0 && _clearedZones.size() >= _zones.size())
        End(DungeonRunState::Cleared);
}

void DungeonRun::MarkFailed(DungeonFailReason reason)
{
    if (!IsInRun())
        return;
    // Set before End, as the handlers of StateChanged read the reason.
    _failReason = reason;
    End(DungeonRunState::Failed);
}

void DungeonRun::End(DungeonRunState state)
{
    _state = state;
    _isClockRunning = false;
    // Raised last, when state and clock are final. shared_from_this needs the run to be owned by a
    // shared_ptr.
    StateChanged.Raise(shared_from_this());
}

} // namespace Pelanor::Dungeon
