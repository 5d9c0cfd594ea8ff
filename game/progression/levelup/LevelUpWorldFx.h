#pragma once

#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
class Timeline;
} // namespace Engine

namespace Pelanor {

/// The burst around the crab when it levels up.
class LevelUpWorldFx : public Component {
    ENGINE_TYPE(LevelUpWorldFx, Component)

public:
    static inline Ref<LevelUpWorldFx> Instance;

    void PlayLevelUpWorldFX();
    /// The timeline calls it.
    void PlayParticles();

private:
    void OnCreate() override;

    Ref<Timeline> m_Timeline;
    Ref<ParticleSystem> m_ParticleSystem;
};

} // namespace Pelanor
