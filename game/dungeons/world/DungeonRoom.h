/*
 * Declares the room and wave logic that sits above enemy zones in the scene tree. A room gathers
 * the zones below it and raises Started and later Cleared; a wave sequence waits for the room
 * above it to start, then lets its own zones spawn in turn. The two meet only through the room's
 * Started event and IsStarted.
 */
#pragma once

#include "game/Prelude.h"

namespace Engine {
class Collider;
}

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

namespace Dungeon {

class DungeonEnemyZone;

/// Starts by itself or when the crab walks in, and is cleared once all zones below it are.
class DungeonRoom : public Component {
    ENGINE_TYPE(DungeonRoom, Component)

public:
    static constexpr std::string_view TriggerLayerName = "Base";

    static bool BelongsToCrab(Ref<Collider> collider);
    const std::vector<Ref<DungeonEnemyZone>>& Zones() const { return _zones; }
    void Validate(Problems& problems) const override;

    bool IsStarted() const { return _isStarted; }
    bool IsCleared() const { return _isCleared; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void OnStartTriggerEnter(Ref<SceneObject> trigger, Ref<Collider> other);
    void MarkStarted();
    void TryMarkCleared();

    bool m_AutoStartRoom = true;
    OptionalRef<TriggerEventLauncher> m_StartTrigger;

    // Gathered once in OnCreate, so zones added below the room later are not tracked.
    std::vector<Ref<DungeonEnemyZone>> _zones;
    // Both go from false to true and never back, which keeps each event from being raised twice.
    bool _isStarted = false, _isCleared = false;

public:
    Event<Ref<DungeonRoom>> Started, Cleared;
};

/// Runs each child's zones as a wave, one after the other.
class DungeonEnemyWaveSequence : public Component {
    ENGINE_TYPE(DungeonEnemyWaveSequence, Component)

public:
    void Validate(Problems& problems) const override;

private:
    using Wave = std::vector<Ref<DungeonEnemyZone>>;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    std::vector<Wave> CollectWaves() const;
    void StartFirstWave();
    void StartWave(int index, float delay);
    Routine RunWave(int index, float delay);
    void TryAdvance();

    float m_InitialDelay = 0;
    float m_Delay = 0;

    std::vector<Wave> _waves;
    /// -1 while no wave is running.
    int _currentWave = -1;
    // Holds the waiting wave so that OnDestroy can stop it.
    RoutineHandle _startWaveHandle;
    // With no room above, the sequence begins in its own Start.
    OptionalRef<DungeonRoom> _room;
    bool _hasStarted = false;
};

} // namespace Dungeon

using Dungeon::DungeonEnemyWaveSequence;
using Dungeon::DungeonRoom;

} // namespace Pelanor
