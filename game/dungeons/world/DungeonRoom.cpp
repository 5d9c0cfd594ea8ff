/*
 * Starts and finishes rooms, and runs the zones of a sequence wave by wave. A room raises Started
 * from its own Start or from its trigger, and a sequence below it answers with its first wave. A
 * zone's Cleared event then goes two ways: to the room, which checks all its zones, and to the
 * sequence, which checks the current wave and schedules the next one.
 */
#include "game/dungeons/world/DungeonRoom.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/world/DungeonEnemyZone.h"

namespace Pelanor::Dungeon {

REGISTER(DungeonRoom, m_AutoStartRoom, m_StartTrigger);
REGISTER(DungeonEnemyWaveSequence, m_InitialDelay, m_Delay);

namespace {

// A null zone counts as cleared so that it cannot block progress, and an empty list counts as
// cleared too.
bool AreCleared(const std::vector<Ref<DungeonEnemyZone>>& zones)
{
    return std::ranges::all_of(zones, [](const Ref<DungeonEnemyZone>& zone) { return !zone || zone->IsCleared(); });
}

} // namespace

bool DungeonRoom::BelongsToCrab(Ref<Collider> collider)
{
    return collider && LevelController::Instance &&
           collider->GetComponentInParent<PlayerEntity>() == LevelController::Instance->PlayerEntity;
}

void DungeonRoom::OnCreate()
{
    // Inactive children are included, so a zone that is switched on later still has to be cleared.
    _zones = GetComponentsInChildren<DungeonEnemyZone>(Inactive::Include);
    if (!m_AutoStartRoom && m_StartTrigger)
        m_StartTrigger->OnTriggerEnterEvent.Subscribe(this, &DungeonRoom::OnStartTriggerEnter);
}

void DungeonRoom::OnStartTriggerEnter(Ref<SceneObject>, Ref<Collider> other)
{
    if (!BelongsToCrab(other))
        return;
    // It starts the room once.
    m_StartTrigger->OnTriggerEnterEvent.UnsubscribeAll(this);
    MarkStarted();
}

void DungeonRoom::OnDestroy()
{
    if (m_StartTrigger)
        m_StartTrigger->OnTriggerEnterEvent.UnsubscribeAll(this);
}

void DungeonRoom::OnEnable()
{
    for (const Ref<DungeonEnemyZone>& zone : _zones)
        if (zone)
            zone->Cleared.Subscribe(this, [this](Ref<DungeonEnemyZone>) { TryMarkCleared(); });
}

void DungeonRoom::OnDisable()
{
    for (const Ref<DungeonEnemyZone>& zone : _zones)
        if (zone)
            zone->Cleared.UnsubscribeAll(this);
}

void DungeonRoom::Start()
{
    if (m_AutoStartRoom)
        MarkStarted();
    else if (!m_StartTrigger)
        Log::Error("[DungeonRoom] '{}' has Auto Start Room off and no start trigger; it never starts.", Name());
    // Catches what no event will announce: a room without zones, or zones that had all cleared
    // earlier. It comes after MarkStarted so that an auto-starting room raises Started first.
    TryMarkCleared();
}

void DungeonRoom::MarkStarted()
{
    if (!std::exchange(_isStarted, true))
        Started.Raise(this);
}

void DungeonRoom::TryMarkCleared()
{
    // The order of the operands matters. Swapped, the first zone to clear would set the flag while
    // others still fight, and Cleared would never be raised.
    if (AreCleared(_zones) && !std::exchange(_isCleared, true))
        Cleared.Raise(this);
}

void DungeonRoom::Validate(Problems& problems) const
{
    if (!GetComponentInChildren<DungeonEnemyZone>(Inactive::Include))
        problems.Warning("No DungeonEnemyZone under this room: it counts as cleared at load.");
    if (m_AutoStartRoom)
        return;
    if (!m_StartTrigger)
        return problems.Error("Auto Start Room is off and no start trigger is set: the room never starts.");
    for (const Ref<Collider>& collider : m_StartTrigger->GetComponents<Collider>())
        if (!collider->IsTrigger())
            problems.Error("A collider on start trigger '{}' is not set to Is Trigger.", m_StartTrigger->Name());
    if (m_StartTrigger->GetSceneObject()->Layer() != Layers::Find(TriggerLayerName))
        problems.Warning("Start trigger '{}' is not on the Base layer; the player may not trigger it.",
                         m_StartTrigger->Name());
}

// Each direct child gives at most one wave, in child order. Children A (a zone), B (no zones) and
// C (two zones below it) give the waves [A] and [C1, C2]. Zones under A would be left out.
std::vector<DungeonEnemyWaveSequence::Wave> DungeonEnemyWaveSequence::CollectWaves() const
{
    std::vector<Wave> waves;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const Ref<DungeonEnemyZone> own = child->GetComponent<DungeonEnemyZone>();
        Wave wave = own ? Wave{own} : child->GetComponentsInChildren<DungeonEnemyZone>(Inactive::Include);
        if (!wave.empty())
            waves.push_back(std::move(wave));
    }
    return waves;
}

void DungeonEnemyWaveSequence::OnCreate()
{
    _room = GetComponentInParent<DungeonRoom>(Inactive::Include);
    // A room that starts later is heard through this event, and one that has already started is
    // caught by the check in Start. _hasStarted keeps the two from starting the waves twice.
    if (_room)
        _room->Started.Subscribe(this, [this](Ref<DungeonRoom>) { StartFirstWave(); });
    _waves = CollectWaves();
    for (const Wave& wave : _waves)
        for (const Ref<DungeonEnemyZone>& zone : wave)
            zone->Cleared.Subscribe(this, [this](Ref<DungeonEnemyZone>) { TryAdvance(); });
}

void DungeonEnemyWaveSequence::Start()
{
    if (!_room || _room->IsStarted())
        StartFirstWave();
}

void DungeonEnemyWaveSequence::OnDestroy()
{
    _startWaveHandle.Stop();
    if (_room)
        _room->Started.UnsubscribeAll(this);
    for (const Wave& wave : _waves)
        for (const Ref<DungeonEnemyZone>& zone : wave)
            if (zone)
                zone->Cleared.UnsubscribeAll(this);
}

void DungeonEnemyWaveSequence::StartFirstWave()
{
    if (_hasStarted || _waves.empty())
        return;
    _hasStarted = true;
    StartWave(0, m_InitialDelay);
}

void DungeonEnemyWaveSequence::StartWave(int index, float delay)
{
    _startWaveHandle = StartRoutine(RunWave(index, delay));
}

Routine DungeonEnemyWaveSequence::RunWave(int index, float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    const DungeonRunPtr run = DungeonManager::Instance->GetOrCreateCurrentRun();
    // Leaving here keeps _currentWave at -1, so TryAdvance stays idle and the sequence ends with
    // the run.
    if (run && !run->IsInRun())
        co_return;
    // Must be set before the zones begin, because TryAdvance ignores Cleared events while it is
    // -1.
    _currentWave = index;
    for (const Ref<DungeonEnemyZone>& zone : _waves[index])
        if (zone)
            zone->BeginSpawning();
    // A wave that has nothing left to spawn passes straight on.
    TryAdvance();
}

void DungeonEnemyWaveSequence::TryAdvance()
{
    // Zones that clear ahead of their wave change nothing here. Their state is read when RunWave
    // reaches them and calls this itself.
    if (_currentWave < 0 || !AreCleared(_waves[_currentWave]))
        return;
    const int next = _currentWave + 1;
    // Reset before the next wave is scheduled, so a further call during the delay returns early
    // instead of starting it again. With three waves, clearing index 2 makes next 3 and nothing
    // follows.
    _currentWave = -1;
    if (next < Count(_waves))
        StartWave(next, m_Delay);
}

void DungeonEnemyWaveSequence::Validate(Problems& problems) const
{
    // The search counts the child's own zone as well, so more than one means that CollectWaves
    // leaves some out.
    for (const Ref<Transform>& child : GetTransform()->Children())
        if (child->GetComponent<DungeonEnemyZone>() &&
            child->GetComponentsInChildren<DungeonEnemyZone>(Inactive::Include).size() > 1)
            problems.Warning("'{0}' is a zone with zones under it; only '{0}' runs as a wave.", child->Name());
    const std::vector<Wave> waves = CollectWaves();
    for (const Wave& wave : waves)
        for (const Ref<DungeonEnemyZone>& zone : wave)
            if (zone->SpawnAtStart())
                problems.Warning("'{}' has Spawn At Start on: it spawns at load instead of in its wave.", zone->Name());
    if (waves.empty())
        problems.Warning("No DungeonEnemyZone under this sequence.");
}

} // namespace Pelanor::Dungeon
