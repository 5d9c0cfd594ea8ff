#pragma once

#include "engine/scene/ObjectPool.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleImage;
}

namespace Pelanor {

/// A pooled burst on the interface, which returns itself once its particles are gone, or else after a while.
class ParticleImagePool : public Component {
    ENGINE_TYPE(ParticleImagePool, Component)

public:
    Ref<ParticleImage> Particle() const { return m_ParticleImage; }
    void SetParentPool(std::weak_ptr<ObjectPool<ParticleImagePool>> pool) { _myPool = std::move(pool); }
    /// `onFinished` runs when the last particle has arrived.
    void Play(Action onFinished = {});
    /// Without a pool the object is only deactivated.
    void Release();

    Ref<ParticleImage> m_ParticleImage;
    bool AutoRelease = true;
    float DisableTimer = 3;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _delay.Stop(); }
    void OnParticlesFinished();

    std::weak_ptr<ObjectPool<ParticleImagePool>> _myPool;
    Action _onFinished;
    RoutineHandle _delay;
};

} // namespace Pelanor
