#include "game/progression/levelup/LevelUpWorldFx.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Timeline.h"

namespace Pelanor {

REGISTER(LevelUpWorldFx, m_Timeline, m_ParticleSystem, PlayParticles);

void LevelUpWorldFx::OnCreate()
{
    Instance = this;
    // Off until the timeline's moment, so that it cannot burst by itself on enabling.
    m_ParticleSystem->SetObjectActive(false);
}

void LevelUpWorldFx::PlayLevelUpWorldFX() { m_Timeline->Play(); }

void LevelUpWorldFx::PlayParticles()
{
    m_ParticleSystem->SetObjectActive(true);
    m_ParticleSystem->Play(WithChildren::Yes);
}

} // namespace Pelanor
