/*
 * Ties the snake's states together through one context that holds the model and its surface
 * position. The brain owns that context and hands it out as the base type, and the states cast it
 * back when they need the model. Chase and lunge raise the model on entry, the return sinks it,
 * and the lunge builds on the melee blow by adding a dash before the bite.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/enemies/brains/EnemyAttackBrain.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/states/attack/EnemyMeleeAttackState.h"
#include "game/enemies/states/chase/EnemyChaseState.h"
#include "game/enemies/states/chase/EnemyGoBackState.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::Brains {
class EnemyBrain;
}
using Characters::Enemy::FSM::Brains::EnemyBrain;

namespace Characters::Enemy::FSM {

/// Knows the snake's model, and raises it out of the sand.
struct SandSnakeEnemyContext : EnemyContext {
    void Initialize(EnemyBrain& brain) override;
    void Surface();
    void EndEmerge() { _isEmerging = false; }
    // Any offset from the surface position counts, whatever its direction, so a half-finished rise
    // is still sunk.
    bool IsModelSunk() const;
    // The sign of the depth does not matter: 0.4 and -0.4 both put the model 0.4 below the given
    // point.
    Vec3 GetSunkLocalPosition(Vec3 surface) const { return surface + Math::Down * std::abs(m_SinkDepth); }

    // May be left empty; then Surface does nothing and the return ends without sinking.
    OptionalRef<Transform> m_ModelRoot;
    float m_SinkDepth = 0.4f;
    float m_EmergeDuration = 0.25f;
    Ease m_EmergeEase = Ease::OutBack;

    FIELDS(m_AnimatorMoveField, m_ModelRoot, m_SinkDepth, m_EmergeDuration, m_EmergeEase)

private:
    Tween _emergeTween;

public:
    // Set in Initialize, and both the goal of a rise and the measure of being sunk.
    Vec3 SurfaceLocalPosition;
    bool IsEmerging() const { return _isEmerging; }
    OptionalRef<Transform> ModelRoot() const { return m_ModelRoot; }
    bool HasModelRoot() const { return m_ModelRoot != nullptr; }

private:
    // Set from the start of a rise until its tween completes or is killed; the lunge state starts
    // no swing meanwhile.
    bool _isEmerging = false;
};

} // namespace Characters::Enemy::FSM

using Characters::Enemy::FSM::SandSnakeEnemyContext;

namespace Characters::Enemy::FSM::Brains {

// The context lives inside the brain, so pointers to it are good for as long as the brain exists.
class SandSnakeAttackBrain : public EnemyAttackBrain {
    ENGINE_TYPE(SandSnakeAttackBrain, EnemyAttackBrain)

public:
    EnemyContext& Context() override { return m_SandSnakeContext; }

private:
    SandSnakeEnemyContext m_SandSnakeContext;
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::SandSnakeAttackBrain;

namespace Characters::Enemy::FSM::States {

// An ordinary chase that first brings the model up, in case the snake was sunk at home.
class SandSnakeChaseState : public EnemyChaseState {
    ENGINE_TYPE(SandSnakeChaseState, EnemyChaseState)

protected:
    void Enter() override;
};

/// Sinks once it is home.
class SandSnakeGoBackState : public EnemyGoBackState {
    ENGINE_TYPE(SandSnakeGoBackState, EnemyGoBackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    /// Without a model it is an ordinary return.
    bool ShouldExitNow() override;

private:
    float m_BurrowDuration = 0.25f;
    Ease m_BurrowEase = Ease::InQuad;
    /// Where the model stood when the return began; it sinks from there.
    Vec3 _surfaceLocalPosition;
    Tween _modelTween;
    // Looked up once in Initialize; it decides whether being home or being sunk ends the state.
    bool _hasModelRoot = false;
    bool _isBurrowing = false;
    // Stays false if the sinking is cut short, and is cleared on the next entry.
    bool _hasFinishedBurrowing = false;
};

/// Closes the last gap in a flash before it bites.
class EnemyLungeAttackState : public EnemyMeleeAttackState {
    ENGINE_TYPE(EnemyLungeAttackState, EnemyMeleeAttackState)

protected:
    void Enter() override;
    void Exit() override;
    bool CanStartThisAttack() override;
    void OnBeforeAttackStarted() override;
    void OnAttackStarted() override;
    // Widens where a swing may start and where the state holds on. Whether the bite lands is still
    // judged by the melee state's own two-argument test. Callers check for a target first.
    bool IsWithinAttackRange() const override { return GapToTarget() <= MaxLungeReach(); }

private:
    void EndLunge();

    // One of these two triggers overwrites the inherited m_AttackAnimationTrigger before a swing,
    // so a value set there has no effect.
    std::string m_BiteAnimationTrigger = "Attack";
    std::string m_LungeAnimationTrigger = "Lunge";
    // Serves twice: the gap above which the snake lunges, and the gap a lunge leaves to the crab.
    float m_BiteRange = 1.5f;
    float m_LungeDuration = 0.12f;
    Ease m_LungeEase = Ease::OutExpo;

    Tween _lungeTween;
    bool _isLunging = false;
    bool _agentWasEnabled = false;
    // Decided before the swing and read once it has started, so that the clip and the dash follow
    // the same choice.
    bool _willLunge = false;

public:
    float MaxLungeReach() const;
    /// Null for any other enemy.
    SandSnakeEnemyContext* SandSnakeContext() const;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyLungeAttackState;
using Characters::Enemy::FSM::States::SandSnakeChaseState;
using Characters::Enemy::FSM::States::SandSnakeGoBackState;

} // namespace Pelanor
