/*
 * Heals through the base class and, on request, shows a particle effect that a delayed call stops
 * again.
 */
#include "game/characters/health/PlayerHealthComponent.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/feedback/ParticleEffects.h"

namespace Pelanor {

REGISTER(PlayerHealthComponent, m_HealthIncreaseParticle);

void PlayerHealthComponent::IncreaseHealth(int amount, bool showParticle)
{
    IncreaseHealth(amount);
    if (!showParticle || !m_HealthIncreaseParticle)
        return;

    ParticleEffects::Show(m_HealthIncreaseParticle);
    // Cancels the stop of an earlier heal. Without this, a second heal after 0.6 seconds would
    // lose its particles at 1 instead of 1.6.
    _stopParticle.Stop();
    _stopParticle = CallAfter(Particle_Duration, &PlayerHealthComponent::StopParticle);
}

void PlayerHealthComponent::StopParticle() { m_HealthIncreaseParticle->Stop(); }

} // namespace Pelanor
