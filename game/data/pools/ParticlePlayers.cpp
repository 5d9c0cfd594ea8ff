/*
 * Restarts a list of particle systems, on demand or, in the timed player, whenever a randomly
 * drawn interval has passed.
 */
#include "game/data/pools/ParticlePlayers.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

namespace Pelanor {

REGISTER(ParticlePlayerBase, m_Particles, PlayParticles);
REGISTER(TimedParticlePlayer, m_Delay);

void ParticlePlayerBase::PlayParticles()
{
    for (const Ref<ParticleSystem>& particles : m_Particles)
        if (particles && particles->GetSceneObject()->IsActiveInHierarchy())
            particles->Restart();
}

// The first wait is the shortest interval, not a random one: with m_Delay (2, 5) it is 2.
void TimedParticlePlayer::Start() { _timer = Time::Now() + m_Delay.x; }

void TimedParticlePlayer::Update()
{
    if (Time::Now() <= _timer)
        return;
    _timer = Time::Now() + Random::Range(m_Delay.x, m_Delay.y);
    PlayParticles();
}

} // namespace Pelanor
