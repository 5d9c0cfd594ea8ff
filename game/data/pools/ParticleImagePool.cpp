/*
 * Plays a pooled interface burst and hands it back when its particles finish or, with AutoRelease
 * on, when a delay begun on enabling runs out.
 */
#include "game/data/pools/ParticleImagePool.h"

#include "engine/content/Register.h"
#include "engine/ui/ParticleImage.h"

namespace Pelanor {

REGISTER(ParticleImagePool, m_ParticleImage, AutoRelease, DisableTimer);

void ParticleImagePool::OnCreate() { Particle()->OnFinished.Subscribe(this, &ParticleImagePool::OnParticlesFinished); }

void ParticleImagePool::OnEnable()
{
    if (AutoRelease)
        _delay = CallAfter(DisableTimer, &ParticleImagePool::Release);
}

void ParticleImagePool::Play(Action onFinished)
{
    _onFinished = std::move(onFinished);
    Particle()->Play();
}

void ParticleImagePool::OnParticlesFinished()
{
    // Taken out before it is called, so one Play runs its action at most once.
    std::exchange(_onFinished, {})();
    Release();
}

void ParticleImagePool::Release()
{
    if (const auto pool = _myPool.lock())
        pool->Release(this);
    else
        SetObjectActive(false);
}

} // namespace Pelanor
