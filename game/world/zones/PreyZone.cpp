/*
 * Keeps a zone stocked with either regular or timed units. Regular units leave a death time in
 * memory and come back one by one after a delay; each timed unit holds a numbered slot whose
 * respawn date is cached and saved, so a wait outlasts the session. `Start` fills the zone,
 * `CheckSpawnLogic` has to be called repeatedly to refill it, and `OnEntityDied` records what is
 * to come back. Quest marks, extra drops, the time multiplier and time resets are passed on to the
 * connected zones, and `PreyZoneChainTrigger` fills one zone when another has been emptied.
 */
#include "game/world/zones/PreyZone.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/RandomNumber.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/collectibles/ICollectibleItemData.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"
#include "game/world/areas/Area.h"

namespace Pelanor {

REGISTER(PreyZone, m_SpawnType, m_RegularObjectPoolKey, m_Count, m_ExtraCount, m_SpawnCheckDelay,
         m_CheckForPlayerInsideWhenRespawn, m_TimedObjectPoolKey, m_TimedObjectCount, m_TimedRespawnInterval,
         m_ResetAllTimersOnLastDeath, m_SpawnTimerTextPrefix, m_SpawnTimerText, m_PreSpawnStr, m_CanRespawn,
         m_ExtraDroppableItemSo, SpawnTimeMultiplier, m_AllEntitiesAreQuestTarget, m_ParentPreyZone,
         m_ConnectedPreyZones, m_SkipAutoSpawn);
REGISTER(PreyZoneChainTrigger, m_TriggerZone, m_ActivateZone);

namespace {

constexpr int FramesBetweenRegularChecks = 10;
constexpr float LongAgo = -99999;
constexpr DateTime NoRespawn{};

DateTime ReadRespawnTime(const std::string& key)
{
    // A value that is not a whole number counts as no pending respawn.
    const DateTime time = DateTime::FromTicks(SaveSystem::GetLong(key, 0));
    return time.IsValid() ? time : NoRespawn;
}

} // namespace

void PreyZone::Start()
{
    // A skipped zone has no time cache yet either; `EnsureRespawnTimeCache` builds it when a slot
    // is first asked for.
    if (m_SkipAutoSpawn)
        return;
    if (!IsTimed())
        return SpawnRegularUnits();
    BuildRespawnTimeCache();
    CollectDueSlots();
    // The saved times of these slots stay in the store.
    for (const int slot : std::vector<int>(_timedSlotsToSpawn))
        SpawnIntoSlot(slot);
}

void PreyZone::CheckSpawnLogic()
{
    // Also cleared by `SpawnIntoSlot` when a timed spawn fails, which ends these checks.
    if (!m_CanRespawn)
        return;
    if (!IsTimed())
        CheckRegularUnits();
    else if (m_TimedObjectCount > 0)
        CheckTimedUnits();
}

PreyZoneSpawnConfig PreyZone::GetSpawnConfig() const
{
    return {m_RegularObjectPoolKey, m_Count,           m_ExtraCount,
            m_CanRespawn,           IsTimed(),         m_TimedObjectPoolKey,
            m_TimedObjectCount,     m_SpawnCheckDelay, m_TimedRespawnInterval};
}

std::string PreyZone::GetPrimaryEnemyName() const
{
    const Ref<ObjectPoolKey> key = IsTimed() ? m_TimedObjectPoolKey : m_RegularObjectPoolKey;
    if (!key)
        return {};
    // A key named "PreyCrabPoolKey" gives "Crab".
    return Strings::Trim(Strings::Replace(Strings::Replace(key->Name(), "PoolKey", ""), "Prey", ""));
}

// Regular units

void PreyZone::SpawnRegularUnits()
{
    // Adds to whatever already lives here: the living are not counted, so each call brings a full
    // group.
    if (!m_RegularObjectPoolKey)
        return;
    const int extra = m_ExtraCount < 1 ? 0 : RandomNumber::GetNextRandomNumber(m_ExtraCount);
    for (int i = 0; i < m_Count + extra; ++i)
        SpawnEntityInProperPlace(m_RegularObjectPoolKey);
}

void PreyZone::CheckRegularUnits()
{
    if (++_frameCounter < FramesBetweenRegularChecks)
        return;
    _frameCounter = 0;
    if (!m_RegularObjectPoolKey || (m_CheckForPlayerInsideWhenRespawn && CheckIfPlayerInsideZone()))
        return;
    // The oldest death stands in front. With a delay of 8 and a multiplier of 0.5, its replacement
    // is due after 4 seconds. One unit comes per check, so three due deaths take three checks,
    // which is 30 calls.
    if (_regularUnitKilledTime.empty() ||
        Time::Now() - _regularUnitKilledTime.front() < m_SpawnCheckDelay * SpawnTimeMultiplier)
        return;
    SpawnEntityInProperPlace(m_RegularObjectPoolKey);
    _regularUnitKilledTime.erase(_regularUnitKilledTime.begin());
}

// Timed units

std::string PreyZone::GetRespawnKey(int index) const
{
    const int chapter = static_cast<int>(AreaManager::CurrentChapterId());
    // Area 3, child 2 and slot 0 give "RespawnKey_3-2_timed_0", or "RespawnKey_ch1_3-2_timed_0" in
    // chapter 1. Moving the zone among its siblings changes the key, and the times saved before
    // are no longer found.
    return fmt::format("RespawnKey_{}{}-{}_timed_{}", chapter == 0 ? "" : fmt::format("ch{}_", chapter),
                       parentArea ? parentArea->AreaNumber : 0, GetTransform()->SiblingIndex(), index);
}

void PreyZone::BuildRespawnTimeCache()
{
    if (!IsTimed() || m_TimedObjectCount < 1)
        return;
    if (!parentArea)
        Log::Warning("[PreyZone] {} lies in no area; its times are saved under area 0.", Path());
    // Keys and times are parallel lists indexed by slot, so they are rebuilt together.
    _cachedRespawnKeys.clear();
    _cachedRespawnTimes.clear();
    for (int slot = 0; slot < m_TimedObjectCount; ++slot) {
        _cachedRespawnKeys.push_back(GetRespawnKey(slot));
        _cachedRespawnTimes.push_back(ReadRespawnTime(_cachedRespawnKeys.back()));
    }
    _respawnTimeCacheValid = true;
}

void PreyZone::EnsureRespawnTimeCache(int slot)
{
    // A slot past the end can mean that the count has grown since the last build. It may still be
    // out of range afterwards, so the callers check again.
    if (!_respawnTimeCacheValid || slot >= Count(_cachedRespawnTimes))
        BuildRespawnTimeCache();
}

bool PreyZone::IsSlotDue(int slot)
{
    EnsureRespawnTimeCache(slot);
    if (!InRange(_cachedRespawnTimes, slot))
        return false;
    const DateTime time = _cachedRespawnTimes[slot];
    return time == NoRespawn || time <= Clock::Now();
}

void PreyZone::CollectDueSlots()
{
    _timedSlotsToSpawn.clear();
    for (int slot = 0; slot < m_TimedObjectCount; ++slot)
        if (!IsSlotOccupied(slot) && IsSlotDue(slot))
            _timedSlotsToSpawn.push_back(slot);
}

void PreyZone::CheckTimedUnits()
{
    CollectDueSlots();
    RefreshCountdown();
    // Passed as a copy, since spawning raises events and a listener could have
    // `_timedSlotsToSpawn` collected anew during the loop.
    if (!_timedSlotsToSpawn.empty() && CanSpawnReadyTimedUnits())
        FillSlots(std::vector<int>(_timedSlotsToSpawn));
}

void PreyZone::SpawnTimedUnits(int count)
{
    // The saved times are not asked, so slots still waiting are filled too, lowest first: with
    // slots 0 and 2 of 4 taken, a count of 2 gives slots 1 and 3.
    std::vector<int> empty;
    for (int slot = 0; slot < m_TimedObjectCount && Count(empty) < count; ++slot)
        if (!IsSlotOccupied(slot))
            empty.push_back(slot);
    FillSlots(empty);
}

bool PreyZone::SpawnIntoSlot(int slot)
{
    // A listener of an earlier spawn may have filled it.
    if (!m_TimedObjectPoolKey || IsSlotOccupied(slot))
        return false;
    const Ref<EnemyEntity> enemy = SpawnEntityInProperPlace(m_TimedObjectPoolKey);
    if (!enemy) {
        // Or the error would come again every frame.
        m_CanRespawn = false;
        return false;
    }
    // These three records describe the same creature and must agree; `OnEntityDied` takes it out
    // of all of them.
    _timedEntities.push_back(enemy);
    _entityToSlotIndex[enemy] = slot;
    _slotToEntityIndex[slot] = enemy;
    return true;
}

void PreyZone::FillSlots(const std::vector<int>& slots)
{
    if (!IsTimed() || !m_TimedObjectPoolKey || slots.empty())
        return;
    // A slot that got no creature keeps its saved time.
    for (const int slot : slots)
        if (SpawnIntoSlot(slot))
            ClearRespawnTime(slot);
    if (m_SpawnTimerText && !_timedEntities.empty())
        HideCountdown();
}

void PreyZone::SaveRespawnTime(int slot, DateTime time)
{
    if (!InRange(_cachedRespawnTimes, slot))
        return;
    SaveSystem::SetString(_cachedRespawnKeys[slot], Numbers::ToString(time.ticks));
    SaveSystem::Save();
    _cachedRespawnTimes[slot] = time;
}

void PreyZone::ClearRespawnTime(int slot)
{
    EnsureRespawnTimeCache(slot);
    if (!InRange(_cachedRespawnTimes, slot))
        return;
    // A missing key is read back as no pending respawn.
    SaveSystem::DeleteKey(_cachedRespawnKeys[slot]);
    SaveSystem::Save();
    _cachedRespawnTimes[slot] = NoRespawn;
}

void PreyZone::ReplaceTimedUnit(Ref<ObjectPoolKey> objectPoolKey, int count)
{
    m_SpawnType = SpawnType::Timed;
    m_TimedObjectPoolKey = objectPoolKey;
    m_TimedObjectCount = count;
    // The old creatures stay in `m_Entities` but lose their slots, so their deaths start no timed
    // wait. The keys do not name the unit, so waits already saved carry over to the new one.
    _timedEntities.clear();
    _entityToSlotIndex.clear();
    _slotToEntityIndex.clear();
    BuildRespawnTimeCache();
}

std::optional<DateTime> PreyZone::LatestPendingTime() const
{
    const DateTime now = Clock::Now();
    std::optional<DateTime> latest;
    // Looks for the latest time, not the next: with one slot due in 1 minute and another in 5, the
    // countdown runs for 5.
    for (const DateTime time : _cachedRespawnTimes)
        if (time != NoRespawn && time > now && (!latest || time > *latest))
            latest = time;
    return latest;
}

bool PreyZone::HasTimedUnitWaitingForRespawn() const
{
    return IsTimed() && _respawnTimeCacheValid && LatestPendingTime().has_value();
}

void PreyZone::HideCountdown()
{
    m_SpawnTimerText->SetObjectActive(false);
    if (m_SpawnTimerTextPrefix)
        m_SpawnTimerTextPrefix->SetObjectActive(false);
}

void PreyZone::RefreshCountdown()
{
    if (!m_SpawnTimerText)
        return;
    const std::optional<DateTime> until = _timedEntities.empty() ? LatestPendingTime() : std::nullopt;
    if (!until)
        return HideCountdown();
    m_SpawnTimerText->SetObjectActive(true);
    if (m_SpawnTimerTextPrefix) {
        m_SpawnTimerTextPrefix->SetObjectActive(true);
        m_SpawnTimerTextPrefix->SetText(m_PreSpawnStr.Get());
    }
    const TimeSpan left = *until - Clock::Now();
    // The shape follows the whole wait and not the time left, so it stays the same while running
    // down: with a `TimedWait` of 7200 and 570 seconds left, the text is "00:09:30".
    m_SpawnTimerText->SetText(
        TimedWait() > 3600 ? Format::Composite("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds())
                           : Format::Composite("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
}

// Spawns and deaths

void PreyZone::OnEntityAdded(Ref<EnemyEntity> enemyEntity)
{
    // Set in both cases, since a pooled creature may still carry the mark from an earlier life.
    enemyEntity->ShowQuestTargetIndicator(m_AllEntitiesAreQuestTarget);
}

void PreyZone::OnEntitySpawned(Ref<EnemyEntity> enemyEntity) { ApplyExtraDrop(*enemyEntity); }

void PreyZone::ApplyExtraDrop(EnemyEntity& enemy) const
{
    const Ref<EnemyKillRewardBehaviour> rewards = enemy.KillRewardBehaviour;
    if (!rewards)
        return;
    // A zone without an extra item empties the container, or a pooled creature would keep the drop
    // it was given elsewhere.
    if (m_ExtraDroppableItemSo)
        rewards->SetExtraDroppableItem({m_ExtraDroppableItemSo, 1});
    else if (rewards->ExtraDroppableItemContainer.GetCollectibleItemData())
        rewards->SetExtraDroppableItem({});
}

void PreyZone::OnEntityDied(Ref<Entity> entity)
{
    EnemySpawnZone::OnEntityDied(entity);

    if (!Contains(_timedEntities, entity)) {
        _regularUnitKilledTime.push_back(Time::Now());
        return;
    }
    RemoveFirst(_timedEntities, entity);
    const int* found = _entityToSlotIndex.Find(entity);
    if (!found)
        return;
    // Copied out, since `found` points into the map entry that is erased next.
    const int slot = *found;
    _entityToSlotIndex.erase(entity);
    _slotToEntityIndex.erase(slot);
    const DateTime respawnTime =
        Clock::Now().AddSeconds(SpawnTimeMultiplier * static_cast<float>(m_TimedRespawnInterval));
    if (!_timedEntities.empty() || !m_ResetAllTimersOnLastDeath)
        return SaveRespawnTime(slot, respawnTime);
    // The group returns together: with an interval of 600, a multiplier of 1 and three slots
    // emptied at 0, 100 and 200 seconds, all get 800 instead of 600, 700 and 800.
    for (int i = 0; i < Count(_cachedRespawnTimes); ++i)
        SaveRespawnTime(i, respawnTime);
}

// With the connected zones

void PreyZone::ResetPreyZoneTime()
{
    if (IsTimed() && _respawnTimeCacheValid) {
        for (const std::string& key : _cachedRespawnKeys)
            SaveSystem::DeleteKey(key);
        std::ranges::fill(_cachedRespawnTimes, NoRespawn);
    }
    // The entries stay and only their age changes, so each recorded death still brings its
    // replacement, one per check.
    std::ranges::fill(_regularUnitKilledTime, LongAgo);
    for (const Ref<PreyZone>& zone : m_ConnectedPreyZones)
        if (zone)
            zone->ResetPreyZoneTime();
}

void PreyZone::ResetAllPreyZoneTime()
{
    for (const Ref<PreyZone>& zone : FindComponents<PreyZone>())
        zone->ResetPreyZoneTime();
}

void PreyZone::SetEntitiesAsQuestTarget(bool value)
{
    m_AllEntitiesAreQuestTarget = value;
    for (const Ref<Entity>& entity : m_Entities)
        if (const Ref<EnemyEntity> enemy = entity.As<EnemyEntity>())
            enemy->ShowQuestTargetIndicator(value);
    // Inactive zones are left out here, unlike with the other settings passed on below.
    for (const Ref<PreyZone>& zone : m_ConnectedPreyZones)
        if (zone && zone->GetSceneObject()->IsActiveInHierarchy())
            zone->SetEntitiesAsQuestTarget(value);
}

void PreyZone::SetExtraDroppableItemSO(Ref<ICollectibleItemData> droppableItemSo)
{
    m_ExtraDroppableItemSo = droppableItemSo;
    for (const Ref<Entity>& entity : m_Entities)
        if (const Ref<EnemyEntity> enemy = entity.As<EnemyEntity>(); enemy && enemy->KillRewardBehaviour)
            enemy->KillRewardBehaviour->SetExtraDroppableItem(
                m_ExtraDroppableItemSo ? DroppableItemContainer{m_ExtraDroppableItemSo, 1} : DroppableItemContainer{});
    for (const Ref<PreyZone>& zone : m_ConnectedPreyZones)
        if (zone)
            zone->SetExtraDroppableItemSO(droppableItemSo);
}

void PreyZone::SetSpawnTimeMultiplier(float multiplier)
{
    // Regular waits read the multiplier at each check, so running ones change too; a timed wait
    // has its date fixed at the death and keeps it.
    SpawnTimeMultiplier = multiplier;
    for (const Ref<PreyZone>& zone : m_ConnectedPreyZones)
        if (zone)
            zone->SetSpawnTimeMultiplier(multiplier);
}

// Authoring

void PreyZone::UpdateName() { GetSceneObject()->SetName(GetPrimaryEnemyName() + " Zone"); }

void PreyZone::CreateSpawnPositions(int numbers)
{
    if (numbers == -1)
        numbers = IsTimed() ? m_TimedObjectCount : m_Count + m_ExtraCount;
    m_SpawnPoints.m_Points.clear();
    // Stored relative to the zone, as `SpawnEntityInProperPlace` turns the points back into world
    // positions.
    for (int i = 0; i < numbers; ++i)
        m_SpawnPoints.m_Points.push_back({GetTransform()->InverseTransformPoint(GetRandomPos(true)), 0});
}

void PreyZone::OnConnectedPreyZoneChange()
{
    for (const Ref<PreyZone>& zone : m_ConnectedPreyZones) {
        if (!zone)
            continue;
        zone->m_ParentPreyZone = this;
        zone->m_ConnectedPreyZones.clear();
    }
}

bool PreyZone::ShowConnectedPreyZones()
{
    // Not a plain query: it drops the parent link once the parent no longer lists this zone.
    if (m_ParentPreyZone && !Contains(m_ParentPreyZone->m_ConnectedPreyZones, Ref<PreyZone>(this)))
        m_ParentPreyZone = nullptr;
    return !m_ParentPreyZone;
}

void PreyZone::Validate(Problems& problems) const
{
    if (IsTimed())
        ValidateRespawnKey(*this, problems);
    // One level deep, which also rules out circles.
    for (const Ref<PreyZone>& zone : m_ConnectedPreyZones)
        if (zone && !zone->m_ConnectedPreyZones.empty())
            problems.Error("the connected zone {} has connected zones of its own", zone->Name());
}

void PreyZoneChainTrigger::OnEnable()
{
    m_TriggerZone->AllEntitiesDeathEvent.Subscribe(this, [this] { m_ActivateZone->SpawnRegularUnits(); });
}

void PreyZoneChainTrigger::OnDisable()
{
    // Without this, each new `OnEnable` would add another subscription, and with it another group
    // per emptied zone.
    if (m_TriggerZone)
        m_TriggerZone->AllEntitiesDeathEvent.UnsubscribeAll(this);
}

} // namespace Pelanor
