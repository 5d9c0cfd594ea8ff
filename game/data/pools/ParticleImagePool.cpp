#include "game/data/pools/ParticleImagePool.h"

#include "engine/content/Register.h"
#include "engine/ui/ParticleImage.h"

namespace Pelanor {

REGISTER(ParticleImagePool);

Ref<ParticleImage> ParticleImagePool::Particle() const { return GetComponent<ParticleImage>(); }

void ParticleImagePool::OnCreate() { Particle()->OnFinished.Subscribe(this, &ParticleImagePool::OnParticlesFinished); }

void ParticleImagePool::Play(Action onFinished)
{
    _onFinished = std::move(onFinished);
    Particle()->Play();
}

void ParticleImagePool::OnParticlesFinished()
{
    std::exchange(_onFinished, {})();
    if (const auto pool = _pool.lock())
        pool->Release(this);
}

} // namespace Pelanor
