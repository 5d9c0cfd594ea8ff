/*
 * Takes the player into a dungeon, through its run and out again. An entry passes the checks and
 * then the download gate before the run is made and the scene loads; GetOrCreateCurrentRun then
 * subscribes to the run and starts its clock. The end of the run comes back through
 * OnRunStateChanged, which settles it and raises the result after a delay. _isSwitching is held
 * from the request until the world has loaded, so that two switches cannot overlap.
 */
#include "analytics/game/AnalyticsController.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/downloads/AddressableContentDownloader.h"
#include "game/boot/downloads/DownloadPopupUI.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/Entity.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/screens/DungeonHubUI.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::Dungeon {
namespace {

using Status = AnalyticsController::DungeonEventStatus;

bool IsInDungeon() { return LevelManager::Instance->IsInDungeon(); }

bool IsLevelLoaded() { return LevelController::Instance && LevelController::Instance->IsLevelLoaded; }

// A crab that died at the gate is waiting for its own revive: a run started now would carry it in dead. Inside a
// dungeon a defeated run may pick the next one, as the dungeon brings its own crab.
bool IsChapterCrabDead()
{
    const Ref<LevelController> level = LevelController::Instance;
    return !IsInDungeon() && level && level->PlayerEntity && Ref<Entity>(level->PlayerEntity)->IsDead;
}

void SendDungeonRunEvent(const DungeonRun& run, Status status)
{
    // Analytics counts tiers from 1, so index 0 is sent as 1.
    AnalyticsController::SendDungeonEvent(run.Dungeon->DungeonName(), run.TierIndex + 1, status);
}

} // namespace

// _currentRun is set before the dungeon starts loading, so the run alone does not tell that the
// player is inside.
DungeonRunPtr DungeonManager::CurrentRun() const { return IsInDungeon() ? _currentRun : nullptr; }

EntityTier DungeonManager::CurrentEnemyTier() const
{
    return CurrentRun() ? CurrentRun()->EnemyTier : EntityTier::Default;
}

bool DungeonManager::IsCurrentRunSettled() const
{
    // No run counts as settled, and so does one the player left, since ClaimRunReward refuses to
    // pay it.
    const DungeonRunPtr run = CurrentRun();
    return !run || (!run->IsInRun() && (run->IsRewardClaimed() || run->FailReason() == DungeonFailReason::Left));
}

bool DungeonManager::CanSwitch() const { return !_isSwitching && IsLevelLoaded(); }

bool DungeonManager::MayEnter(Ref<DungeonLevel> dungeon, int tierIndex, bool isPlayerEntry) const
{
    if (!IsCurrentRunSettled() || !CanSwitch()) {
        Log::Warning("[DungeonManager] Cannot enter '{}' now.", dungeon->Name());
        return false;
    }
    if (IsChapterCrabDead()) {
        Log::Warning("[DungeonManager] Cannot enter '{}' while the crab is down.", dungeon->Name());
        return false;
    }
    // Comes before the lock and limit checks, so those only see an index the dungeon has.
    if (!dungeon->IsValidTier(tierIndex)) {
        Log::Error("[DungeonManager] '{}' has no Tier {}.", dungeon->Name(), tierIndex + 1);
        return false;
    }
    if (isPlayerEntry &&
        (!IsTierUnlocked(dungeon, tierIndex) || IsTierAtClearLimit(dungeon, tierIndex) || !CanAffordEntry(dungeon))) {
        Log::Warning("[DungeonManager] '{}' Tier {} is locked, at its clear limit or the ticket is missing.",
                     dungeon->Name(), tierIndex + 1);
        return false;
    }
    return true;
}

void DungeonManager::EnterDungeon(Ref<DungeonLevel> dungeon, int tierIndex, bool isPlayerEntry)
{
    if (!dungeon) {
        Log::Error("[DungeonManager] EnterDungeon called with a null dungeon.");
        return;
    }
    // Read up front for the refusal and cancel paths: a player picking the next dungeon from a
    // finished one gets the hub back instead of being left standing there.
    const bool fromFinishedRun = IsInDungeon() && IsCurrentRunSettled();
    if (!MayEnter(dungeon, tierIndex, isPlayerEntry)) {
        if (fromFinishedRun)
            OpenHubAfterRun();
        return;
    }

    // An exit nobody has picked up yet is void once a new entry begins.
    _pendingExitDungeon = nullptr;
    // Held already while the download prompt is open, so no other entry can start behind it.
    // Cancel has to release it; otherwise BeginSwitch keeps it until the world has loaded.
    _isSwitching = true;
    const auto cancel = [=, this] {
        _isSwitching = false;
        if (fromFinishedRun)
            OpenHubAfterRun();
    };
    // chargesEntry is fixed at the request, not when the download ends, so an entry checked as
    // free stays free if the hub is unlocked meanwhile.
    const auto enter = [=, this, chargesEntry = IsHubUnlocked()] {
        // The download prompt may have stood open for a while.
        if (IsChapterCrabDead()) {
            Log::Warning("[DungeonManager] Cannot enter '{}' while the crab is down.", dungeon->Name());
            cancel();
            return;
        }
        _pendingTierIndex = tierIndex;
        // Must exist before the load: GetOrCreateCurrentRun would otherwise make a run that is not
        // the player's and charges nothing.
        _currentRun = std::make_shared<DungeonRun>(dungeon, tierIndex, isPlayerEntry, chargesEntry);
        DungeonEntered.Raise(dungeon);
        BeginSwitch();
        LevelManager::Instance->LoadDungeon(dungeon);
    };
    RunDownloadGate(dungeon, {this, enter}, {this, cancel});
}

// Calls onReady at once when the dungeon has no scene label or there is no downloader, and after
// the size check when nothing is left to fetch. Otherwise the popup decides which of the two
// callbacks runs.
void DungeonManager::RunDownloadGate(Ref<DungeonLevel> dungeon, Action onReady, Action onCancelled)
{
    if (!dungeon->HasSceneGroupLabel() || !AddressableContentDownloader::Instance) {
        onReady();
        return;
    }
    const auto onSize = [=](int64_t bytes) {
        if (bytes < 1)
            onReady();
        else
            DownloadPopupUI::Show(dungeon->ContentDownloadLabel(), dungeon->DungeonName(), onReady, onCancelled);
    };
    AddressableContentDownloader::Instance->GetDownloadSize(dungeon->ContentDownloadLabel(), {this, onSize});
}

void DungeonManager::BeginSwitch()
{
    _isSwitching = true;
    // Unsubscribing first leaves a single subscription however often a switch begins. Callers do
    // this before they start the load, so its end cannot be missed.
    LevelManager::Instance->OnChapterLoaded.Unsubscribe(this, &DungeonManager::OnWorldLoaded);
    LevelManager::Instance->OnChapterLoaded.Subscribe(this, &DungeonManager::OnWorldLoaded);
}

void DungeonManager::OnWorldLoaded()
{
    LevelManager::Instance->OnChapterLoaded.Unsubscribe(this, &DungeonManager::OnWorldLoaded);
    _isSwitching = false;
}

DungeonRunPtr DungeonManager::GetOrCreateCurrentRun()
{
    const Ref<DungeonLevel> dungeon = LevelManager::Instance->CurrentDungeon();
    if (!dungeon)
        return nullptr;
    // Covers a dungeon that was reached without EnterDungeon, or a run left over from another one.
    // The tier is the last one asked for, 0 after an exit.
    if (!_currentRun || _currentRun->Dungeon != dungeon)
        _currentRun = std::make_shared<DungeonRun>(dungeon, _pendingTierIndex, false, false);

    // The flag lives on the run, so repeated calls neither subscribe twice nor start a second
    // clock.
    if (!std::exchange(_currentRun->IsSubscribed, true)) {
        _currentRun->StateChanged.Subscribe(this, &DungeonManager::OnRunStateChanged);
        Routines::Start(this, RunClock(_currentRun));
    }
    return _currentRun;
}

Routine DungeonManager::RunClock(DungeonRunPtr run)
{
    // Comparing with _currentRun ends this routine when the run is replaced or dropped, even if it
    // never finished.
    for (; run == _currentRun && run->IsInRun(); co_await NextFrame()) {
        // While a switch is under way, the level that reports itself loaded is still the one being left.
        if (!run->IsClockRunning() && CanSwitch()) {
            run->StartClock();
            SendDungeonRunEvent(*run, Status::Started);
        }
        // Does nothing before StartClock, so loading takes no time off the limit.
        run->TickClock(Time::Delta());
    }
}

void DungeonManager::OnRunStateChanged(DungeonRunPtr run)
{
    // Leaving has no result screen: LeaveRun opens the hub itself right after this.
    if (run->FailReason() == DungeonFailReason::Left) {
        SendDungeonRunEvent(*run, Status::Left);
        return;
    }

    // What the run has earned is paid by the result screen; its loot still lying about flies to the crab, so that the
    // hold shows the same sum by then.
    CollectRunLoot();
    const bool isCleared = run->State() == DungeonRunState::Cleared;
    if (isCleared) {
        SendDungeonRunEvent(*run, Status::Completed);
        // The run is already over here, so ReportKill ignores these deaths and they add nothing to
        // the earnings.
        KillAllDungeonEnemies();
    } else {
        // A failed run settles its entry now and is saved before the result delay, not when the
        // reward is claimed.
        ChargeEntry(*run);
        SaveSystem::Save();
        SendDungeonRunEvent(*run, Status::Failed);
        if (run->IsPlayerEntry)
            MarkPlayed(run->Dungeon);
        DungeonFinished.Raise(run);
    }

    const auto showResult = [this, run] {
        // The player may have left or entered another dungeon during the delay; the old result is
        // then dropped.
        if (run != CurrentRun())
            return;
        // Picks up what has dropped since the first pass.
        CollectRunLoot();
        RunResultReady.Raise(run);
    };
    // Unscaled time lets the result appear even if the game is paused or slowed.
    Routines::CallAfter(isCleared ? m_ClearedScreenDelay : m_FailedScreenDelay, {this, showResult}, TimeMode::Unscaled);
}

void DungeonManager::CollectRunLoot()
{
    if (LevelManager::Instance->IsInDungeon() && CargoStorage::Instance)
        CargoStorage::Instance->CollectEverythingLeft();
}

void DungeonManager::KillAllDungeonEnemies()
{
    // Gathered first and hurt afterwards, as a death may change the lists the zones hand out. Each
    // enemy is checked again before its turn, since an earlier death may have taken it along.
    std::vector<Ref<Entity>> enemies;
    for (const Ref<IDungeonZone>& zone : IDungeonZone::Loaded())
        if (zone)
            std::ranges::copy(zone->LivingEnemies(), std::back_inserter(enemies));
    for (const Ref<Entity>& enemy : enemies)
        if (enemy && !enemy->IsDead)
            enemy->TakeDamage(std::numeric_limits<int>::max(), HealthComponent::DamageType::Normal);
}

void DungeonManager::ReportPlayerDied()
{
    // Going through GetOrCreateCurrentRun makes sure the run is subscribed to before it fails, so
    // the failure is handled.
    if (const DungeonRunPtr run = GetOrCreateCurrentRun())
        run->MarkFailed(DungeonFailReason::Defeated);
}

void DungeonManager::LeaveRun()
{
    if (!IsInDungeon() || !CanSwitch()) {
        Log::Warning("[DungeonManager] Cannot leave the dungeon now.");
        return;
    }
    // MarkFailed ignores a run that is already over, so a clear or a defeat keeps its result.
    if (_currentRun)
        _currentRun->MarkFailed(DungeonFailReason::Left);
    OpenHubAfterRun();
}

// The hub opens while the dungeon is still loaded; only ExitDungeon goes back to the chapter. It
// is the fallback here when there is no hub, so the player is not stuck. Outside a dungeon this
// does nothing, which makes a late callback harmless.
void DungeonManager::OpenHubAfterRun()
{
    if (!IsInDungeon())
        return;
    if (const Ref<DungeonHubUI> hub = DungeonHubUI::Ensure())
        return hub->OpenAfterRun(FindRegisteredDungeon(LevelManager::Instance->CurrentDungeon()));
    Log::Error("[DungeonManager] The Dungeon Hub button is not in the loaded scenes; leaving the dungeon.");
    ExitDungeon();
}

void DungeonManager::ExitDungeon()
{
    if (!IsInDungeon() || !CanSwitch()) {
        Log::Warning("[DungeonManager] Cannot exit a dungeon now.");
        return;
    }
    // Noted before the chapter load replaces the current dungeon. Dropping the run below also ends
    // its clock and voids a result still waiting for its delay.
    _pendingExitDungeon = LevelManager::Instance->CurrentDungeon();
    _currentRun = nullptr;
    _pendingTierIndex = 0;
    BeginSwitch();
    LevelManager::Instance->LoadChapter(LevelManager::Instance->CurrentChapterId());
}

bool DungeonManager::TryConsumePendingExit(Ref<DungeonLevel>& dungeon)
{
    dungeon = std::exchange(_pendingExitDungeon, nullptr);
    return dungeon && !IsInDungeon();
}

} // namespace Pelanor::Dungeon
