#include "game/world/zones/PreyZone.h"

#include "engine/content/Register.h"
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
         m_ExtraDroppableItemSo, SpawnTimeMultiplier, m_AllEntitiesAreQuestTarget, m_ConnectedPreyZones,
         m_SkipAutoSpawn);
REGISTER(PreyZoneChainTrigger, m_TriggerZone, m_ActivateZone);

namespace {

constexpr int FramesBetweenRegularChecks = 10;
constexpr float LongAgo = -99999;

std::optional<DateTime> ReadRespawnTime(const std::string& key)
{
    const DateTime time = DateTime::FromTicks(SaveSystem::GetLong(key));
    if (time.ticks == 0 || !time.IsValid())
        return {};
    return time;
}

} // namespace

void PreyZone::Start()
{
    if (m_SkipAutoSpawn)
        return;
    if (!IsTimed())
        return SpawnRegularUnits();
    BuildSlots();
    for (const int slot : DueSlots())
        SpawnIntoSlot(slot);
}

void PreyZone::CheckSpawnLogic()
{
    if (!m_CanRespawn)
        return;
    if (IsTimed())
        CheckTimedUnits();
    else
        CheckRegularUnits();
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
    return Strings::Trim(Strings::Replace(Strings::Replace(key->Name(), "PoolKey", ""), "Prey", ""));
}

// Regular units

void PreyZone::SpawnRegularUnits()
{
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
    if (!m_RegularObjectPoolKey || _regularUnitKilledTime.empty())
        return;
    if (m_CheckForPlayerInsideWhenRespawn && CheckIfPlayerInsideZone())
        return;
    if (Time::Now() - _regularUnitKilledTime.front() < m_SpawnCheckDelay * SpawnTimeMultiplier)
        return;
    _regularUnitKilledTime.erase(_regularUnitKilledTime.begin());
    SpawnEntityInProperPlace(m_RegularObjectPoolKey);
}

// Timed units

std::string PreyZone::GetRespawnKey(int index) const
{
    const int chapter = static_cast<int>(AreaManager::CurrentChapterId());
    return fmt::format("RespawnKey_{}{}-{}_timed_{}", chapter == 0 ? "" : fmt::format("ch{}_", chapter),
                       parentArea ? parentArea->AreaNumber : 0, GetTransform()->SiblingIndex(), index);
}

void PreyZone::BuildSlots()
{
    _slots.clear();
    if (!parentArea)
        Log::Warning("[PreyZone] {} lies in no area; its times are saved under area 0.", Path());
    for (int slot = 0; slot < m_TimedObjectCount; ++slot) {
        const std::string key = GetRespawnKey(slot);
        _slots.push_back({key, ReadRespawnTime(key)});
    }
}

void PreyZone::EnsureSlots()
{
    if (Count(_slots) < m_TimedObjectCount)
        BuildSlots();
}

bool PreyZone::IsOccupied(int slot) const
{
    return std::ranges::any_of(_entityToSlotIndex, [slot](const auto& entry) { return entry.second == slot; });
}

std::vector<int> PreyZone::DueSlots() const
{
    std::vector<int> due;
    for (int slot = 0; slot < Count(_slots); ++slot) {
        const std::optional<DateTime>& time = _slots[slot].respawnTime;
        if (!IsOccupied(slot) && (!time || *time <= Clock::Now()))
            due.push_back(slot);
    }
    return due;
}

void PreyZone::CheckTimedUnits()
{
    EnsureSlots();
    const std::vector<int> due = DueSlots();
    RefreshCountdown();
    if (!due.empty() && CanSpawnReadyTimedUnits())
        FillSlots(due);
}

void PreyZone::SpawnTimedUnits(int count)
{
    if (!IsTimed())
        return;
    EnsureSlots();
    std::vector<int> empty;
    for (int slot = 0; slot < Count(_slots) && Count(empty) < count; ++slot)
        if (!IsOccupied(slot))
            empty.push_back(slot);
    FillSlots(empty);
}

bool PreyZone::SpawnIntoSlot(int slot)
{
    // A listener of an earlier spawn may have filled it.
    if (!m_TimedObjectPoolKey || IsOccupied(slot))
        return false;
    const Ref<EnemyEntity> enemy = SpawnEntityInProperPlace(m_TimedObjectPoolKey);
    if (!enemy) {
        // Or the error would come again every frame.
        m_CanRespawn = false;
        return false;
    }
    _entityToSlotIndex[enemy] = slot;
    return true;
}

void PreyZone::FillSlots(const std::vector<int>& slots)
{
    bool filled = false;
    for (const int slot : slots) {
        if (!SpawnIntoSlot(slot))
            continue;
        SetRespawnTime(slot, {});
        filled = true;
    }
    if (!filled)
        return;
    SaveSystem::Save();
    RefreshCountdown();
}

void PreyZone::SetRespawnTime(int slot, std::optional<DateTime> time)
{
    if (!InRange(_slots, slot))
        return;
    _slots[slot].respawnTime = time;
    if (time)
        SaveSystem::SetLong(_slots[slot].key, time->ticks);
    else
        SaveSystem::DeleteKey(_slots[slot].key);
}

void PreyZone::ReplaceTimedUnit(Ref<ObjectPoolKey> objectPoolKey, int count)
{
    m_SpawnType = SpawnType::Timed;
    m_TimedObjectPoolKey = objectPoolKey;
    m_TimedObjectCount = count;
    _entityToSlotIndex.clear();
    BuildSlots();
}

std::optional<DateTime> PreyZone::LatestPendingTime() const
{
    std::optional<DateTime> latest;
    for (const Slot& slot : _slots)
        latest = std::max(latest, slot.respawnTime);
    return latest > Clock::Now() ? latest : std::nullopt;
}

bool PreyZone::HasTimedUnitWaitingForRespawn() const { return IsTimed() && LatestPendingTime(); }

void PreyZone::RefreshCountdown()
{
    if (!m_SpawnTimerText)
        return;
    const std::optional<DateTime> until = LivingTimedUnitCount() > 0 ? std::nullopt : LatestPendingTime();
    m_SpawnTimerText->SetObjectActive(until.has_value());
    if (m_SpawnTimerTextPrefix)
        m_SpawnTimerTextPrefix->SetObjectActive(until.has_value());
    if (!until)
        return;
    if (m_SpawnTimerTextPrefix)
        m_SpawnTimerTextPrefix->SetText(m_PreSpawnStr.Get());
    m_SpawnTimerText->SetText((*until - Clock::Now()).ToString(TimedWait() > 3600 ? R"(hh\:mm\:ss)" : R"(mm\:ss)"));
}

// Spawns and deaths

void PreyZone::OnEntityAdded(Ref<EnemyEntity> enemyEntity)
{
    enemyEntity->ShowQuestTargetIndicator(m_AllEntitiesAreQuestTarget);
}

void PreyZone::OnEntitySpawned(Ref<EnemyEntity> enemyEntity) { ApplyExtraDrop(*enemyEntity); }

void PreyZone::ApplyExtraDrop(EnemyEntity& enemy) const
{
    const Ref<EnemyKillRewardBehaviour> rewards = enemy.KillRewardBehaviour;
    if (!rewards)
        return;
    if (m_ExtraDroppableItemSo)
        rewards->SetExtraDroppableItem({m_ExtraDroppableItemSo, 1});
    else if (rewards->ExtraDroppableItemContainer.GetCollectibleItemData())
        rewards->SetExtraDroppableItem({});
}

void PreyZone::OnEntityDied(Ref<Entity> entity)
{
    EnemySpawnZone::OnEntityDied(entity);

    const int slot = _entityToSlotIndex.ValueOr(entity, -1);
    if (slot < 0) {
        _regularUnitKilledTime.push_back(Time::Now());
        return;
    }
    _entityToSlotIndex.erase(entity);
    const DateTime respawnTime = Clock::Now().AddSeconds(TimedWait());
    const bool resetAll = m_ResetAllTimersOnLastDeath && LivingTimedUnitCount() == 0;
    for (int i = 0; i < Count(_slots); ++i)
        if (resetAll || i == slot)
            SetRespawnTime(i, respawnTime);
    SaveSystem::Save();
}

// With the connected zones

void PreyZone::ResetPreyZoneTime()
{
    for (int slot = 0; slot < Count(_slots); ++slot)
        SetRespawnTime(slot, {});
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
    for (const Ref<PreyZone>& zone : m_ConnectedPreyZones)
        if (zone && zone->GetSceneObject()->IsActiveInHierarchy())
            zone->SetEntitiesAsQuestTarget(value);
}

void PreyZone::SetExtraDroppableItemSO(Ref<ICollectibleItemData> droppableItemSo)
{
    m_ExtraDroppableItemSo = droppableItemSo;
    for (const Ref<Entity>& entity : m_Entities)
        if (const Ref<EnemyEntity> enemy = entity.As<EnemyEntity>())
            ApplyExtraDrop(*enemy);
    for (const Ref<PreyZone>& zone : m_ConnectedPreyZones)
        if (zone)
            zone->SetExtraDroppableItemSO(droppableItemSo);
}

void PreyZone::SetSpawnTimeMultiplier(float multiplier)
{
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
    for (int i = 0; i < numbers; ++i)
        m_SpawnPoints.m_Points.push_back({GetTransform()->InverseTransformPoint(GetRandomPos(true)), 0});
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
    if (m_TriggerZone)
        m_TriggerZone->AllEntitiesDeathEvent.UnsubscribeAll(this);
}

} // namespace Pelanor
