#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/characters/Entity.h"
#include "game/characters/health/HealthComponent.h"
#include "game/enemies/states/flee/HidingFleeState.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

namespace Characters::Enemy::Movement {
class EnemyFlyIdleMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::EnemyFlyIdleMovement;

/// Tips the model over and sinks it out of sight, or brings it up again.
class TortoiseAppearanceAnimation : public Component {
    ENGINE_TYPE(TortoiseAppearanceAnimation, Component)

public:
    void Disappear();
    void Appear();
    /// Puts the model back as it stood, as a pooled creature must come back whole.
    void ResetImmediately();

private:
    void OnCreate() override;
    void OnDisable() override { ResetImmediately(); }
    static void Replay(Ref<ParticleSystem> effect);

    OptionalRef<Transform> m_Mesh;
    OptionalRef<SceneObject> m_MeshToHide;
    OptionalRef<ParticleSystem> m_SplashParticle;
    float m_JumpDuration = 0.5f;
    float m_DrownHeight = 0;
    float m_DrownDuration = 0.5f;

    float _yPosition = 0;
    Quat _rotation;

public:
    Event<> OnAppearCompletedEvent;
    Event<> OnDisappearCompletedEvent;

private:
    float _restY = 0;
    Quat _restRotation;
    Sequence _sequence;
};

namespace Characters::Enemy::FSM::States {

/// What the escapes that end under water share: the decision to go, and coming up somewhere else in the zone. The
/// tortoise and the diver keep it here rather than each a copy of it.
class SubmergingFleeState : public HidingFleeState {
    ENGINE_TYPE(SubmergingFleeState, HidingFleeState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    /// Worth it while hurt, still threatened, or while the crab it first saw is near.
    bool ShouldGoUnder() const;
    void RememberThreat();
    /// A random point of its zone, or its spawn point without one, at its present height.
    Vec3 ResurfacePoint() const;
    void Sink();
    void Rise();
    virtual void OnSunk() = 0;
    virtual void OnRisen() = 0;

    Ref<TortoiseAppearanceAnimation> _appearanceAnimation;
    Ref<Entity> _lastDetectedTarget;
};

/// Runs on the ground; soon after it first notices the crab it sinks, and comes up healed elsewhere.
class TortoiseFleeState : public SubmergingFleeState {
    ENGINE_TYPE(TortoiseFleeState, SubmergingFleeState)

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool ShouldExitNow() override;

protected:
    void OnSunk() override;
    void OnRisen() override;

private:
    void Clear();

    float m_SwimUnderDelay = 2;
    float m_SwimUpDelay = 7;

    bool _hasCompletedSwamUnder = false;
    bool _startedToSwimUnder = false;
    bool _hasConsideredSwimUnder = false;
    bool _isUnderwater = false;
    bool _hasSwimUp = false;
    bool _consideredSwimUp = false;
    float _swimUnderTimer = 0;
    float _swimUpTimer = 0;
};

/// Freezes, escapes in short low flights, and then dives out of sight until it has healed.
class DivingFleeState : public SubmergingFleeState {
    ENGINE_TYPE(DivingFleeState, SubmergingFleeState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool ShouldExitNow() override;

protected:
    void OnSunk() override;
    void OnRisen() override;

private:
    void Fly();
    void OnArrived();
    void Dive();
    std::optional<Vec3> DivingEscapePosition();
    bool IsWorthFlyingTo(Vec3 point) const;
    std::optional<Vec3> Threat() const;
    void Clear();

    float m_FleeStartDelay = 2;
    float m_FleeDurationBeforeDive = 2;
    float m_SurfaceDelay = 7;
    float m_FlyHeight = 0.45f;
    float m_FlySpeedMultiplier = 1;
    float m_FleeTurnSpeed = 720;
    float m_MaxFleeTurnDuration = 0.25f;

    bool _hasCompletedDiveUnder = false;
    bool _startedDiveUnder = false;
    bool _hasConsideredDiveUnder = false;
    bool _isFlyingBeforeDive = false;
    bool _isUnderwater = false;
    bool _hasSurfaced = false;
    bool _consideredSurface = false;
    float _fleeStartTimer = 0;
    float _fleeBeforeDiveTimer = 0;
    float _surfaceTimer = 0;
    Ref<EnemyFlyIdleMovement> _flyMovement;
};

/// Runs for a while, then hides in its shell until the crab has gone.
class TurtleShellFleeState : public EnemyFleeState {
    ENGINE_TYPE(TurtleShellFleeState, EnemyFleeState)

protected:
    void Enter() override;
    void Exit() override;

public:
    bool ShouldExitNow() override { return !_isInShell && Base::ShouldExitNow(); }

protected:
    void ProcessFleeing() override;

private:
    void Withdraw();
    void ShellStep();

    float m_FleeTime = 4;
    float m_HideTime = 3;
    float _immuneTimer = 0;
    float _cooldownTimer = 0;
    bool _isInShell = false;
};

/// Runs for a while, then flops onto its belly, where every hit sends it sliding.
class PenguinBellyFleeState : public EnemyFleeState {
    ENGINE_TYPE(PenguinBellyFleeState, EnemyFleeState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;

public:
    bool ShouldExitNow() override { return !_isInBelly && !_isRecoveringFromBelly && Base::ShouldExitNow(); }

protected:
    void ProcessFleeing() override;

private:
    void Drop();
    void BellyStep();
    void StandUp();
    void OnDamageReceived(int amount, HealthComponent::DamageType damageType);
    Vec3 SlideDirection() const;
    Vec3 SlideDestination(Vec3 direction) const;
    float BellyYaw() const;
    /// Without a level direction: `fallback`, or the model's present yaw.
    float YawOf(Vec3 worldDirection, std::optional<float> fallback = {}) const;
    void Tilt(float yaw, float seconds);
    void SetBellyHeight(bool applied);
    void RestoreAgent();
    void SnapToMesh();
    void Clear();

    float m_FleeTimeBeforeBelly = 4;
    float m_BellyStayCooldown = 3;
    float m_BellyHitDelay = 0.2f;
    float m_SlideDistance = 4;
    float m_YOffset = 0.5f;
    float m_RotateAnimationDuration = 0.5f;
    float m_BellyHitRotateAnimationDuration = 0.1f;
    Ease m_BellyRotateEase = Ease::OutSine;
    float m_SlideDuration = 0.45f;
    Ease m_SlideEase = Ease::OutQuart;

    float _bellyTimer = 0;
    float _bellyCooldownTimer = 0;
    float _bellyHitDelayTimer = 0;
    bool _isInBelly = false;
    bool _isSliding = false;
    bool _isRecoveringFromBelly = false;
    bool _isYOffsetApplied = false;
    Tween _slideTween;
    Tween _meshRotationTween;
    Ref<Transform> _meshTransform;
    Vec3 _uprightMeshLocalEulerAngles;
    float _initialAgentBaseOffset = 0;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::DivingFleeState;
using Characters::Enemy::FSM::States::PenguinBellyFleeState;
using Characters::Enemy::FSM::States::SubmergingFleeState;
using Characters::Enemy::FSM::States::TortoiseFleeState;
using Characters::Enemy::FSM::States::TurtleShellFleeState;

} // namespace Pelanor
