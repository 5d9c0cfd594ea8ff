#pragma once

#include "engine/navigation/Navigation.h"
#include "game/enemies/states/EnemyState.h"

#include <optional>

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// Runs from the crab over the navigation mesh, from one escape position to the next, within reach of its origin.
class EnemyFleeState : public EnemyBaseFleeState {
    ENGINE_TYPE(EnemyFleeState, EnemyBaseFleeState)

public:
    ENGINE_NESTED_ENUM(FleeOrigin, None = 0, PreyZone = 1, SpawnPoint = 2);

    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return m_CanFlee && HasDetectedEnemy(); }
    bool ShouldExitNow() override;

protected:
    bool HasDetectedEnemy() const { return HasTarget(); }
    Ref<Transform> GetCurrentEnemyTargetTransform() const;
    /// When the search finds nothing, the last order stands.
    void FindAndMoveToEscapePosition();
    virtual void ProcessFleeing();
    /// Runs on every frame that it stands there.
    virtual void OnReachedEscapePoint() {}
    virtual std::optional<Vec3> GetEscapePosition(bool requiresSamplingForAccuracy);
    /// Probes fanning out from `direction`; results stay within `maxCheckDistance` of `origin` when it is given.
    std::optional<Vec3> GetNavmeshPositionToMove(Vec3 direction, float minDistance, float maxDistance, float angleRange,
                                                 int tryTimes, std::optional<Vec3> origin, float maxCheckDistance,
                                                 bool requiresSamplingForAccuracy);

    /// Where to look for an escape position.
    struct EscapeSearch {
        Vec3 direction;
        float minDistance = 0;
        /// The length of each probe.
        float maxDistance = 0;
        float angleRange = 0;
        int tryTimes = 1;
        /// Results stay within `maxCheckDistance` of it.
        std::optional<Vec3> origin;
        float maxCheckDistance = 0;
        bool requiresSamplingForAccuracy = false;
    };

    /// What `Enter` does before its first search.
    void BeginFlight();
    /// Away from the crab, or backwards without one.
    Vec3 FleeDirection() const;
    /// One of the zone's hand-placed points, if it uses those.
    std::optional<Vec3> PickEscapePoint() const;
    /// Of that many random points of its zone, the one farthest from the threat that is worth running to.
    std::optional<Vec3> FarthestZonePoint(Vec3 threat, int tries) const;
    /// The search that the settings describe along `direction`; it turns home when the enemy has strayed.
    EscapeSearch PlanEscapeSearch(Vec3 direction) const;
    std::optional<Vec3> GetNavmeshPositionToMove(const EscapeSearch& search);

    bool m_CanFlee = true;
    /// `PreyZone` falls back on the spawn point.
    FleeOrigin m_FleeOrigin = FleeOrigin::None;
    int m_MaxDistanceFromOrigin = 15;
    float m_AngleRange = 60;
    /// The least distance worth running, and the length of a probe.
    Vec2 m_Distance{3, 8};
    int m_TryTimes = 4;
    float m_IntervalBetweenChangeEscapePoint = 2;
    bool m_RequiresReachingEscapePointBeforeExit = false;
    bool m_PickFromEscapePoints = false;
    float m_MinDistanceForEscapePoints = 2;

    float _escapeTimer = 0;
    std::optional<Vec3> _destination;
    /// What the last probe's ray met, if anything.
    std::optional<NavHit> _navMeshHit;
    bool _hasReachedEscapePoint = false;
    /// Absent on enemies whose walk is not driven by their agent.
    Ref<NavmeshToAnimator> _navmeshToAnimator;

private:
    std::optional<Vec3> ClampToOrigin(Vec3 candidate, float minDistance, std::optional<Vec3> origin,
                                      float maxCheckDistance) const;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyFleeState;

} // namespace Pelanor
