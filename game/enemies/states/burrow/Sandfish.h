#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/characters/health/HealthComponent.h"
#include "game/enemies/states/flee/EnemyFleeState.h"

namespace Engine {
class Collider;
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy::FSM {

/// The look of a dive into the sand.
class SandfishBurrowPresentation : public Component {
    ENGINE_TYPE(SandfishBurrowPresentation, Component)

public:
    void BeginBurrow();
    void BeginSurface();
    void ResetImmediately();

private:
    void OnCreate() override;
    void OnEnable() override { ResetImmediately(); }
    void OnDisable() override { ResetImmediately(); }
    void MoveModel(float depth, float seconds, Ease ease, bool& done);
    /// Once, and only with a model.
    void CacheSurfacePosition();

    OptionalRef<Transform> m_ModelRoot;
    OptionalRef<ParticleSystem> m_MovingSandParticles;
    OptionalRef<ParticleSystem> m_BurrowParticles;
    OptionalRef<ParticleSystem> m_EmergeParticles;
    float m_SinkDepth = 0.8f;
    float m_BurrowDuration = 0.2f;
    float m_EmergeDuration = 0.25f;
    Ease m_BurrowEase = Ease::InQuad;
    Ease m_EmergeEase = Ease::OutBack;

    Tween _modelTween;
    Vec3 _surfaceLocalPosition;
    bool _hasCachedSurfacePosition = false;

public:
    bool IsBurrowComplete = false;
    bool IsSurfaceComplete = true;
};

} // namespace Characters::Enemy::FSM

using Characters::Enemy::FSM::SandfishBurrowPresentation;

namespace Characters::Enemy::FSM::States {

/// When hit, it tunnels to another spot of its zone and comes up healed.
class SandfishUndergroundFleeState : public EnemyFleeState {
    ENGINE_TYPE(SandfishUndergroundFleeState, EnemyFleeState)

private:
    enum class BurrowPhase { None = 0, Burrowing = 1, Travelling = 2, Surfacing = 3, Complete = 4 };

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override;
    bool ShouldExitNow() override { return _phase == BurrowPhase::Complete; }
    /// A hit has asked for a dive that has not begun yet.
    bool HasPendingBurrow() const { return _hasPendingBurrow; }

private:
    void OnDamageReceived(int amount, HealthComponent::DamageType type);
    void OnSpawned();
    /// Out of reach underground: not attackable, no bar, no stun, no crab aiming at it, no colliders.
    void SetProtection(bool on);
    void RemoveFromPlayerTargeting();
    bool PrepareDestination();
    bool TryDestination(Vec3 goal, float requiredDistance);
    /// In the zone's own frame, so a turned zone keeps the tunnel inside its turned rectangle.
    bool IsInsideZone(Vec3 point) const;
    void DropPreparedDestination();
    void StartTravelling();
    bool IsTravelOver();
    void Surface();
    void ResetAttackAnimation() const;

    float m_PreBurrowDelay = 0.5f;
    float m_PostEmergeCooldown = 3;
    // For these, 0 or less means the default.
    float m_FailedBurrowRetryDelay = 0.5f;
    float m_MinRelocationDistance = 3;
    int m_DestinationSearchAttempts = 12;
    float m_DestinationSampleRadius = 1;
    float m_StuckTimeout = 0.75f;
    float m_TravelTimeoutBuffer = 1;
    float m_MinProgressDistance = 0.1f;

    Ref<SandfishBurrowPresentation> _presentation;
    std::vector<Ref<Collider>> _bodyColliders;
    std::vector<bool> _bodyColliderEnabledStates;
    bool _hasDisabledBodyColliders = false;
    BurrowPhase _phase = BurrowPhase::None;
    bool _hasPendingBurrow = false;
    bool _hasPreparedDestination = false;
    /// A spawn during the dive starts afresh, so the dive's end owes no cooldown.
    bool _skipCooldownOnNextExit = false;
    float _nextBurrowAllowedTime = 0;
    Vec3 _preparedDestination;
    NavPath _preparedPath;
    float _travelStartedTime = 0;
    float _travelTimeout = 0;
    float _lastProgressTime = 0;
    Vec3 _lastProgressPosition;

public:
    static constexpr std::string_view AttackHash = "Attack";
    static constexpr std::string_view IdleStateHash = "Base Layer.Idle";
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::SandfishUndergroundFleeState;

} // namespace Pelanor
