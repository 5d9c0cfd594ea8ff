#pragma once

#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

class EnemyBrain;
class EnemyEntity;
class EnemyState;

/// Shows a stun: the label, the dizzy clip and the stars over the head.
class EnemyStunHandler : public Component {
    ENGINE_TYPE(EnemyStunHandler, Component)

public:
    /// For content to call: a stun of the state's own duration.
    void Stun();

private:
    void OnCreate() override;
    void Start() override;
    void CurrentStateChange(EnemyState* state);
    void StunResisted();
    void PlayStunEffect(float duration);
    void StopStunEffect();

    Ref<ParticleSystem> m_StunParticleEffect;
    Ref<EnemyBrain> _enemyBrain;
    Ref<EnemyEntity> _enemyEntity;
    RoutineHandle _delayedStop;
};

} // namespace Pelanor
