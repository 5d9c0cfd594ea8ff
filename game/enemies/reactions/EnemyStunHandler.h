#pragma once

#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

namespace Characters::Enemy::FSM::Brains {
class EnemyBrain;
}
using Characters::Enemy::FSM::Brains::EnemyBrain;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters::Enemy::FSM::States {
class EnemyState;
}
using Characters::Enemy::FSM::States::EnemyState;

namespace Characters::Enemy {

/// Shows a stun: the label, the dizzy clip and the stars over the head.
class EnemyStunHandler : public Component {
    ENGINE_TYPE(EnemyStunHandler, Component)

public:
    /// For content to call: a stun of the state's own duration.
    void Stun();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void CurrentStateChange(EnemyState* state);
    void StunResisted();
    void PlayStunEffect(float duration);
    void StopStunEffect();

    Ref<ParticleSystem> m_StunParticleEffect;
    Ref<EnemyBrain> _enemyBrain;
    Ref<EnemyEntity> _enemyEntity;
    RoutineHandle _delayedStop;
};

} // namespace Characters::Enemy
using Characters::Enemy::EnemyStunHandler;

} // namespace Pelanor
