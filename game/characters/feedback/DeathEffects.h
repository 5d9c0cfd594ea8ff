#pragma once

#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
class Timeline;
} // namespace Engine

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;

/// Plays a particle when the character on or above its object dies.
class ParticleDeathEffect : public Component {
    ENGINE_TYPE(ParticleDeathEffect, Component)

    void Start() override;

    Ref<ParticleSystem> m_DeathParticle;
    Ref<Entity> _entity;
};

/// The same with a particle, an authored timeline, or both.
class EnemyDeathFeedback : public Component {
    ENGINE_TYPE(EnemyDeathFeedback, Component)

    void Start() override;
    void OnDeath();

    bool m_PlayDeathParticle = false;
    OptionalRef<ParticleSystem> m_DeathParticle;
    bool m_PlayDeathFeedback = false;
    OptionalRef<Timeline> m_DeathFeedback;
    Ref<Entity> _enemyEntity;
};

} // namespace Pelanor
