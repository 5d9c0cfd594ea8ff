/*
 * Looks up dungeons, keeps the player's progress through them in the save, and decides what may be
 * entered and at what cost. Progress is a set of keys per dungeon, from which the hub state and
 * the unlocked tiers are worked out on each query. Clears are counted per tier within fixed time
 * windows, measured on a clock that time skips push forward by a saved offset. When a run's reward
 * is granted, OnRunRewardGranted ties these together: it charges the entry, records the progress,
 * saves and then raises the events.
 */
#include "game/dungeons/DungeonManager.h"

#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/ads/DailyAdsHandler.h"
#include "game/data/currencies/Currency.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/time/TimeManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonRun.h"
#include "game/objectives/chain/ObjectiveEvents.h"

// The list, the saved progress and the costs. Entering and leaving are in DungeonManagerRuns.cpp.
namespace Pelanor::Dungeon {
namespace {

constexpr std::string_view HubUnlockedKey = "Dungeon_HubUnlocked";
constexpr std::string_view ClearLimitTimeOffsetKey = "Dungeon_ClearLimitTimeOffset";

// A dungeon asset named Cave with the suffix Discovered gives Dungeon_Cave_Discovered. Renaming
// the asset therefore cuts it off from its saved progress.
std::string KeyOf(Ref<DungeonLevel> dungeon, std::string_view suffix)
{
    return fmt::format("Dungeon_{}_{}", dungeon->Name(), suffix);
}

/// For keys read every frame: written into one kept buffer, and valid until the next call.
std::string_view PolledKeyOf(Ref<DungeonLevel> dungeon, std::string_view suffix)
{
    // One buffer serves all callers, so use the result before asking for another key, and don't
    // store it. KeyOf returns a string of its own.
    static std::string key;
    key.clear();
    fmt::format_to(std::back_inserter(key), "Dungeon_{}_{}", dungeon->Name(), suffix);
    return key;
}

void SaveFlag(std::string_view key)
{
    SaveSystem::SetBool(key, true);
    SaveSystem::Save();
}

} // namespace

REGISTER(DungeonManager, m_Dungeons, Icon, m_TicketCost, m_ChapterMaps, m_HubUnlockObjective, m_ClearsPerWindow,
         m_ClearWindowHours, m_ClearWindowResetHourUtc, m_ClearedScreenDelay, m_FailedScreenDelay, m_SpawnPauseSeconds,
         m_SpawnMarkerPoolKey, m_SpawnMarkerRadius, m_BossSpawnMarkerRadius, m_ClearAdBonusMultiplier,
         m_ClearAdBonusDailyAds);

void DungeonManager::Initialize()
{
    _pendingExitDungeon = nullptr;
    _isSwitching = false;
    _pendingTierIndex = 0;
    _currentRun = nullptr;
    _isClearAdBonusInitialized = false;
    // With both flags down, the next read of the limit clock loads the offset from the save and
    // registers the skip handlers again.
    _isClearLimitTimeOffsetLoaded = false;
    _isClearLimitFastForwardRegistered = false;
    for (EventBase* event :
         std::initializer_list<EventBase*>{&RunResultReady, &DungeonEntered, &DungeonCleared, &DungeonDiscovered,
                                           &DungeonFinished, &HubUnlocked, &TierClearsChanged})
        event->Clear();
}

Ref<DungeonLevel> DungeonManager::FindRegisteredDungeon(Ref<DungeonLevel> dungeon) const
{
    // Matches by name, the same thing the save keys are built from, and returns the list's own
    // entry. Empty entries are skipped.
    for (const Ref<DungeonLevel>& registered : m_Dungeons)
        if (dungeon && registered && registered->Name() == dungeon->Name())
            return registered;
    return nullptr;
}

Ref<DungeonLevel> DungeonManager::FindDungeon(const AreaId& areaId) const
{
    // If two dungeons share an area, the first in the list wins.
    for (const Ref<DungeonLevel>& dungeon : m_Dungeons)
        if (dungeon && dungeon->HomeArea() == areaId)
            return dungeon;
    return nullptr;
}

std::vector<Ref<DungeonLevel>> DungeonManager::GetDungeonsInChapter(ChapterId chapter) const
{
    std::vector<Ref<DungeonLevel>> dungeons;
    // Dungeons with an area number below 1 are not placed and stay out of the chapter.
    for (const Ref<DungeonLevel>& dungeon : m_Dungeons)
        if (dungeon && dungeon->HomeArea().Chapter == chapter && dungeon->HomeArea().AreaNumber > 0)
            dungeons.push_back(dungeon);
    return dungeons;
}

OptionalPrefab<> DungeonManager::GetChapterMap(ChapterId chapter) const
{
    if (!m_ChapterMaps.contains(chapter))
        return {};
    const OptionalPrefab<>& map = m_ChapterMaps.at(chapter);
    // A map whose prefab doesn't exist is treated like a chapter without a map.
    return map && PrefabExists(map.path) ? map : OptionalPrefab<>();
}

bool DungeonManager::IsHubUnlocked() const { return SaveSystem::GetBool(HubUnlockedKey); }

void DungeonManager::UnlockHub()
{
    if (IsHubUnlocked())
        return;
    // Saved before the event, so a listener that asks IsHubUnlocked already gets true. Later calls
    // return above and don't raise it again.
    SaveFlag(HubUnlockedKey);
    HubUnlocked.Raise();
}

bool DungeonManager::IsHubUnlockObjectivePassed() const
{
    return m_HubUnlockObjective && m_HubUnlockObjective->IsPassedInSave();
}

int DungeonManager::GetHighestClearedTier(Ref<DungeonLevel> dungeon) const
{
    // Tier indices start at 0, so -1 stands for no tier cleared.
    return dungeon ? SaveSystem::GetInt(PolledKeyOf(dungeon, "HighestClearedTier"), -1) : -1;
}

bool DungeonManager::HasPlayedDungeon(Ref<DungeonLevel> dungeon) const
{
    return dungeon && SaveSystem::GetBool(PolledKeyOf(dungeon, "FirstEntryUsed"));
}

void DungeonManager::MarkPlayed(Ref<DungeonLevel> dungeon)
{
    if (!HasPlayedDungeon(dungeon))
        SaveFlag(KeyOf(dungeon, "FirstEntryUsed"));
}

bool DungeonManager::IsDungeonDiscovered(Ref<DungeonLevel> dungeon) const
{
    // An entry or a clear also proves discovery, so a save that has one of these but no Discovered
    // flag still counts.
    return dungeon && (SaveSystem::GetBool(PolledKeyOf(dungeon, "Discovered")) || HasPlayedDungeon(dungeon) ||
                       GetHighestClearedTier(dungeon) >= 0);
}

bool DungeonManager::DiscoverDungeon(Ref<DungeonLevel> dungeon)
{
    const Ref<DungeonLevel> registered = FindRegisteredDungeon(dungeon);
    // Repeated discovery returns false without raising the event, so true means that this call
    // made the change.
    if (!registered || IsDungeonDiscovered(registered))
        return false;
    SaveFlag(KeyOf(registered, "Discovered"));
    DungeonDiscovered.Raise(registered);
    return true;
}

DungeonHubState DungeonManager::GetHubState(Ref<DungeonLevel> dungeon) const
{
    // A null dungeon ends here too, because IsDungeonDiscovered is false for it; the reads below
    // rely on that.
    if (!IsDungeonDiscovered(dungeon) || dungeon->HomeArea().AreaNumber < 1)
        return DungeonHubState::Locked;
    const bool wasEntered = GetHighestClearedTier(dungeon) >= 0 || HasPlayedDungeon(dungeon);
    return wasEntered ? DungeonHubState::Available : DungeonHubState::Found;
}

bool DungeonManager::IsTierUnlocked(Ref<DungeonLevel> dungeon, int tierIndex) const
{
    // Each tier needs the one before it cleared. Tier 0 needs -1, which holds from the start; tier
    // 2 needs a highest cleared tier of at least 1.
    return dungeon && dungeon->IsValidTier(tierIndex) && GetHighestClearedTier(dungeon) >= tierIndex - 1;
}

bool DungeonManager::CanEnterFromHub(Ref<DungeonLevel> dungeon, int tierIndex, DungeonHubOpenSource source) const
{
    const DungeonHubState state = GetHubState(dungeon);
    // A dungeon that is found but not yet entered can't be started when the hub was opened from
    // the HUD; other sources allow it.
    if (state == DungeonHubState::Locked || (state == DungeonHubState::Found && source == DungeonHubOpenSource::Hud))
        return false;
    return IsTierUnlocked(dungeon, tierIndex);
}

bool DungeonManager::CanAffordTicket(Ref<DungeonLevel> dungeon) const
{
    // No ticket currency, or a cost below 1, makes entry free whatever the balance; SpendTicket
    // deducts nothing in the same cases.
    return dungeon && (!dungeon->TicketCurrency() || TicketCost() < 1 ||
                       dungeon->TicketCurrency()->CurrencyInAccount() >= TicketCost());
}

void DungeonManager::ChargeEntry(DungeonRun& run)
{
    if (!run.ChargesEntry || run.IsEntryCharged())
        return;
    // Marked before spending, so another call for this run returns early and the ticket is taken
    // once.
    run.MarkEntryCharged();
    SpendTicket(run.Dungeon);
}

void DungeonManager::SpendTicket(Ref<DungeonLevel> dungeon)
{
    // The balance isn't checked here; CanAffordTicket answers that question.
    if (dungeon->TicketCurrency() && TicketCost() > 0)
        dungeon->TicketCurrency()->DeductFromAccount(TicketCost());
}

// At least one hour, because ClearWindowStartAt divides by this length.
int64_t DungeonManager::ClearWindowTicks() const { return std::max(1, m_ClearWindowHours) * TimeSpan::TicksPerHour; }

void DungeonManager::EnsureClearLimitFastForward() const
{
    // The exchange returns the old flag and sets it, so the offset is read from the save once
    // until Initialize lowers the flag.
    if (!std::exchange(_isClearLimitTimeOffsetLoaded, true))
        _clearLimitTimeOffset = SaveSystem::GetLong(ClearLimitTimeOffsetKey);
    if (std::exchange(_isClearLimitFastForwardRegistered, true))
        return;
    DungeonManager* self = const_cast<DungeonManager*>(this);
    for (const auto& [skip, follow] :
         {std::pair{&TimeManager::OnTimeForwardByAMinute, &DungeonManager::FastForwardClearLimitByAMinute},
          {&TimeManager::OnTimeForwardByTenMinute, &DungeonManager::FastForwardClearLimitByTenMinutes},
          {&TimeManager::OnTimeForwardByAnHour, &DungeonManager::FastForwardClearLimitByAnHour}}) {
        // Initialize lowers the registered flag without unsubscribing, so old handlers are removed
        // first; a doubled handler would count each skip twice.
        skip->UnsubscribeAll(self);
        skip->Subscribe(self, follow);
    }
}

int64_t DungeonManager::ClearLimitNowTicks() const
{
    EnsureClearLimitFastForward();
    return Clock::UtcNow().ticks + _clearLimitTimeOffset;
}

int64_t DungeonManager::GetCurrentClearWindowStart() const { return ClearWindowStartAt(ClearLimitNowTicks()); }

int64_t DungeonManager::ClearWindowStartAt(int64_t now) const
{
    const int64_t window = ClearWindowTicks();
    // A reset hour beyond the window wraps into it: hour 20 with 8-hour windows leaves 4, so
    // windows start at 4, 12 and 20.
    const int64_t resetOffset = m_ClearWindowResetHourUtc * TimeSpan::TicksPerHour % window;
    // Steps back to the latest start at or before now. With 24-hour windows and reset hour 5,
    // 14:00 is 9 hours in and gives 05:00 that day, while 03:00 is 22 hours in and gives 05:00 the
    // day before.
    return now - (now - resetOffset) % window;
}

std::string DungeonManager::GetTierClearWindowKey(Ref<DungeonLevel> dungeon, int tierIndex)
{
    return KeyOf(dungeon, fmt::format("Tier{}_ClearWindowStart", tierIndex));
}

std::string DungeonManager::GetTierClearCountKey(Ref<DungeonLevel> dungeon, int tierIndex)
{
    return KeyOf(dungeon, fmt::format("Tier{}_ClearCount", tierIndex));
}

int DungeonManager::GetTierClearCount(Ref<DungeonLevel> dungeon, int tierIndex) const
{
    // A count from an earlier window is ignored, not deleted. A saved start later than the current
    // one still counts, which happens when the clock was put back.
    if (!dungeon || SaveSystem::GetLong(GetTierClearWindowKey(dungeon, tierIndex)) < GetCurrentClearWindowStart())
        return 0;
    return SaveSystem::GetInt(GetTierClearCountKey(dungeon, tierIndex));
}

bool DungeonManager::IsTierAtClearLimit(Ref<DungeonLevel> dungeon, int tierIndex) const
{
    // With a limit of 3, the third recorded clear brings the tier to its limit.
    return GetTierClearCount(dungeon, tierIndex) >= m_ClearsPerWindow;
}

int64_t DungeonManager::TierWindowStart(Ref<DungeonLevel> dungeon, int tierIndex, int64_t now) const
{
    // A count lasts its whole window, even when the clock has been put back.
    return std::max(ClearWindowStartAt(now), SaveSystem::GetLong(GetTierClearWindowKey(dungeon, tierIndex)));
}

int64_t DungeonManager::GetTimeUntilClearWindowReset() const
{
    const int64_t now = ClearLimitNowTicks();
    return std::max<int64_t>(0, ClearWindowStartAt(now) + ClearWindowTicks() - now);
}

int64_t DungeonManager::GetTimeUntilTierClearReset(Ref<DungeonLevel> dungeon, int tierIndex) const
{
    if (!dungeon)
        return 0;
    const int64_t now = ClearLimitNowTicks();
    // Can exceed one window after the clock was put back: with 24-hour windows, a saved start 2
    // hours ahead of now leaves 26 hours.
    return std::max<int64_t>(0, TierWindowStart(dungeon, tierIndex, now) - now + ClearWindowTicks());
}

void DungeonManager::SetTierClearCount(Ref<DungeonLevel> dungeon, int tierIndex, int count)
{
    // The start is written with the count, since GetTierClearCount trusts the count only by its
    // start.
    SaveSystem::SetLong(GetTierClearWindowKey(dungeon, tierIndex),
                        TierWindowStart(dungeon, tierIndex, ClearLimitNowTicks()));
    SaveSystem::SetInt(GetTierClearCountKey(dungeon, tierIndex), count);
    SaveSystem::Save();
    TierClearsChanged.Raise();
}

void DungeonManager::RecordTierClear(Ref<DungeonLevel> dungeon, int tierIndex)
{
    // In a new window the old count reads as 0, so the first clear writes 1 over it.
    SetTierClearCount(dungeon, tierIndex, GetTierClearCount(dungeon, tierIndex) + 1);
}

void DungeonManager::UseUpTierClears(Ref<DungeonLevel> dungeon, int tierIndex)
{
    // Sets the count to the limit instead of adding to it, so repeated calls change nothing within
    // a window.
    if (dungeon && dungeon->IsValidTier(tierIndex))
        SetTierClearCount(dungeon, tierIndex, m_ClearsPerWindow);
}

void DungeonManager::ResetTierClearLimits()
{
    for (const Ref<DungeonLevel>& dungeon : m_Dungeons)
        for (int tier = 0; dungeon && tier < dungeon->TierCount(); ++tier) {
            // Both keys of the pair go, for each tier the dungeon has now.
            SaveSystem::DeleteKey(GetTierClearWindowKey(dungeon, tier));
            SaveSystem::DeleteKey(GetTierClearCountKey(dungeon, tier));
        }
    SaveSystem::DeleteKey(ClearLimitTimeOffsetKey);
    // The copy in memory must go with the saved one, or the next skip would add to the old offset
    // and save it again.
    _clearLimitTimeOffset = 0;
    SaveSystem::Save();
    TierClearsChanged.Raise();
}

void DungeonManager::FastForwardClearLimit(int64_t ticks)
{
    // Loads the saved offset before adding; otherwise the first skip after a start would overwrite
    // the earlier ones.
    EnsureClearLimitFastForward();
    // Saturates: a run of huge skips must not wrap the clock back before year 1.
    _clearLimitTimeOffset = Numbers::SaturatingAdd(_clearLimitTimeOffset, ticks);
    SaveSystem::SetLong(ClearLimitTimeOffsetKey, _clearLimitTimeOffset);
    SaveSystem::Save();
    TierClearsChanged.Raise();
}

void DungeonManager::OnRunRewardGranted(DungeonRunPtr run)
{
    // Read before marking, so a second call for the same run stops below and neither charges nor
    // counts it again. A run that wasn't cleared is marked too, but changes no progress.
    const bool wasGranted = run->IsRewardGranted();
    run->MarkRewardGranted();
    if (wasGranted || run->State() != DungeonRunState::Cleared)
        return;
    ChargeEntry(*run);
    // Only a higher tier is written, so replaying tier 1 after clearing tier 3 locks nothing.
    if (run->TierIndex > GetHighestClearedTier(run->Dungeon))
        SaveSystem::SetInt(KeyOf(run->Dungeon, "HighestClearedTier"), run->TierIndex);
    // Runs that aren't player entries can still raise the highest tier, but they use up no clear,
    // don't unlock the hub and don't mark the dungeon as played.
    if (run->IsPlayerEntry) {
        RecordTierClear(run->Dungeon, run->TierIndex);
        UnlockHub();
        MarkPlayed(run->Dungeon);
    }
    // Needed for runs that skip the block above, whose new highest tier would otherwise not be
    // saved here. The events come after it, so listeners read the updated progress.
    SaveSystem::Save();
    DungeonCleared.Raise(run);
    DungeonFinished.Raise(run);
}

} // namespace Pelanor::Dungeon
