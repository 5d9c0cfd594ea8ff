#pragma once

#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

/// Replays a set of particle effects from their start.
class ParticlePlayerBase : public Component {
    ENGINE_TYPE(ParticlePlayerBase, Component)

public:
    void PlayParticles();

protected:
    ParticlePlayerBase() = default;

    std::vector<Ref<ParticleSystem>> m_Particles;
};

/// Replays them at random intervals.
class TimedParticlePlayer : public ParticlePlayerBase {
    ENGINE_TYPE(TimedParticlePlayer, ParticlePlayerBase)

    void Start() override;
    void Update() override;

    /// The shortest and the longest interval.
    Vec2 m_Delay;
    float _timer = 0;
};

} // namespace Pelanor
