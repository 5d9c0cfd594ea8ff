#pragma once

#include "game/enemies/brains/EnemyContext.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
class NavmeshToAnimator;
class PlayerEntity;

namespace Characters::Enemy::FSM::States {

/// One thing that an enemy can be doing. Its brain owns it, and decides when it is current.
class EnemyState : public Serializable {
    ENGINE_TYPE(EnemyState, Serializable)

public:
    /// An alerted enemy senses further and stays hostile.
    virtual bool IsAlertedState() const = 0;
    /// While false, only a stun can replace it.
    virtual bool CanExitForNormalTransition() const { return true; }
    /// Once, before the first entry. Overrides call the base first.
    virtual void Initialize(EnemyContext& context);

protected:
    virtual void RegisterForAnimEvents() {}
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}

public:
    virtual void OnExitingForStunState() {}
    virtual bool CanTransitionTo() = 0;
    virtual bool ShouldExitNow() = 0;

    /// The name ends in "_AnimEvent". The action runs whichever state is current.
    void RegisterAnimEvent(const std::string& name, Action action);
    const OrderedMap<std::string, Action>& GetAllAnimEventDict() const { return _allEventDict; }
    void TransitionToEnter();
    void TransitionToExit();
    void ProcessUpdate() { Update(); }
    /// Ends all that the state has started, for a creature that is gone.
    void EndOwned()
    {
        _visit.RenewLifetime();
        RenewLifetime();
    }

    Event<> OnEnter;
    Event<> OnExit;
    bool IsActive = false;
    /// A sequence of attacks offers a state again that left this false.
    bool WasCompletedSuccessfully = true;

protected:
    /// The same, but only while this state is current.
    void RegisterActiveAnimEvent(const std::string& name, Action action);
    /// The same again, by the event's short name.
    void OnClipEvent(const std::string& name, auto handler)
    {
        RegisterActiveAnimEvent(name + "_AnimEvent", {this, handler});
    }
    /// An owner that ends when the state is next left, for tweens (`BoundTo`), delayed calls and routines.
    Owner WhileCurrent() const { return &_visit; }

    float TimeSinceEnter() const { return Time::Now() - _lastEnterTime; }
    /// Counts from the start of the game until the first exit.
    float TimeSinceExit() const { return Time::Now() - _lastExitTime; }

    EnemyEntity& Enemy() const;
    const EnemyEntityData& Data() const;
    EnemyMovement& Mover() const;
    EnemyTargetDetector& Detector() const;
    Transform& Body() const;
    Vec3 Position() const { return Body().Position(); }
    /// Whether its agent exists, is enabled and stands on the mesh.
    bool CanNavigate() const;
    /// Makes it proof against hits and stuns and hides its health bar, or undoes that.
    void SetProtected(bool isProtected) const;

    void SetMoveAnimation(float value) const;
    int RoundedDamage(float multiplier) const;
    /// An effect that content left out is skipped.
    static void Replay(Ref<ParticleSystem> effect);
    /// Of its zone; its spawn point if it has none.
    Vec3 RandomHomePoint() const;
    /// Between its facing and the way to that point.
    float AngleTo(Vec3 point) const { return Math::Angle(Body().Forward(), point - Position()); }
    /// From rim to rim; the largest float without a target.
    float GapToTarget() const;

    bool HasTarget() const;
    Ref<PlayerEntity> GetCurrentTarget() const;
    /// These two need a target.
    Vec3 TargetPosition() const;
    /// Level, and of length 1 unless they coincide.
    Vec3 DirectionToTarget() const { return Math::Normalize(Math::Flat(TargetPosition() - Position())); }
    /// One frame's turn, at the kind's turn speed.
    void RotateTowards(Vec3 point) const;
    void RotateTowardsTarget() const;

    float _lastEnterTime = 0;
    float _lastExitTime = 0;

private:
    OrderedMap<std::string, Action> _allEventDict;

protected:
    EnemyContext* Context = nullptr;

private:
    Lifetime _visit;
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyState;

// The families by which brains type their slots.

namespace Characters::Enemy::FSM::States {

class EnemyBaseIdleState : public EnemyState {
    ENGINE_TYPE(EnemyBaseIdleState, EnemyState)
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyBaseIdleState;

namespace Characters::Enemy::FSM::States {

class EnemyBaseChaseState : public EnemyState {
    ENGINE_TYPE(EnemyBaseChaseState, EnemyState)
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyBaseChaseState;

namespace Characters::Enemy::FSM::States {

class EnemyBaseGoBackState : public EnemyState {
    ENGINE_TYPE(EnemyBaseGoBackState, EnemyState)
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyBaseGoBackState;

namespace Characters::Enemy::FSM::States {

class EnemyBaseAttackState : public EnemyState {
    ENGINE_TYPE(EnemyBaseAttackState, EnemyState)
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyBaseAttackState;

namespace Characters::Enemy::FSM::States {

class EnemyBaseFleeState : public EnemyState {
    ENGINE_TYPE(EnemyBaseFleeState, EnemyState)
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyBaseFleeState;

} // namespace Pelanor
