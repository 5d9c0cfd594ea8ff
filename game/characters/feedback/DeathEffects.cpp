/*
 * Two components that answer a character's death, one with a particle and the other with a
 * particle, a timeline or both. Each finds the character and subscribes to its DeathEvent in
 * Start.
 */
#include "game/characters/feedback/DeathEffects.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Timeline.h"
#include "game/characters/Entity.h"
#include "game/characters/feedback/ParticleEffects.h"

namespace Pelanor {

REGISTER(ParticleDeathEffect, m_DeathParticle);

void ParticleDeathEffect::Start()
{
    _entity = GetComponentInParent<Entity>();
    _entity->DeathEvent.Subscribe(this, [this] { ParticleEffects::Show(m_DeathParticle); });
}

REGISTER(EnemyDeathFeedback, m_PlayDeathParticle, m_DeathParticle, m_PlayDeathFeedback, m_DeathFeedback);

void EnemyDeathFeedback::Start()
{
    _enemyEntity = GetComponentInParent<Entity>();
    _enemyEntity->DeathEvent.Subscribe(this, &Self::OnDeath);
}

void EnemyDeathFeedback::OnDeath()
{
    if (m_PlayDeathParticle)
        ParticleEffects::Show(m_DeathParticle);
    // The timeline is optional, so the flag alone is not enough to play it.
    if (m_PlayDeathFeedback && m_DeathFeedback)
        m_DeathFeedback->Play();
}

} // namespace Pelanor
