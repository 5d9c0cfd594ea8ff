#pragma once

#include "game/characters/health/HealthComponent.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

/// The crab's health, which can show that a perk has healed it.
class PlayerHealthComponent : public HealthComponent {
    ENGINE_TYPE(PlayerHealthComponent, HealthComponent)

public:
    using HealthComponent::IncreaseHealth;
    void IncreaseHealth(int amount, bool showParticle);

private:
    static constexpr float Particle_Duration = 1;

    void StopParticle();

    OptionalRef<ParticleSystem> m_HealthIncreaseParticle;
    RoutineHandle _stopParticle;
};

} // namespace Pelanor
