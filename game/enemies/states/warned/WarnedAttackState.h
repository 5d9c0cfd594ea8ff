#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"
#include "game/enemies/states/warned/AttackCone.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Pelanor {

/// One blow for each visit, held back until a warning on the ground has run its course.
class WarnedAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(WarnedAttackState, EnemySimpleAttackState)

public:
    bool ShouldExitNow() override { return _isCompleted; }

protected:
    void Enter() override;
    void Exit() override;
    bool CanStartThisAttack() override { return _readyToAttack; }

    virtual void PlayTelegraph() = 0;
    /// The warning is over and the blow may come.
    virtual void OnTelegraphCompleted() {}
    /// The warning's opening: once the cone shows, the blow comes even if the crab has left.
    Sequence BeginTelegraph();
    /// Its close: the cone blinks, then the blow may come.
    void EndTelegraph(Sequence telegraph, Action blink);
    void Finish();

    OptionalRef<Canvas> m_AttackConeCanvas;
    float m_DelayToShowAttackCone = 0.5f;
    float m_DelayBeforeAttack = 0.5f;

    AttackCone _cone;
    bool _readyToAttack = false;
    bool _isCompleted = false;
};

/// Warns with a shape that grows from nothing.
class GrowingConeAttackState : public WarnedAttackState {
    ENGINE_TYPE(GrowingConeAttackState, WarnedAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void PlayTelegraph() override;
    Sequence GrowCone();
    virtual void OnAttackConeShown() {}

    OptionalRef<Transform> m_AttackConeTransform;
    float _blinkLowAlpha = 0;
};

} // namespace Pelanor
