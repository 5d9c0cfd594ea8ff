#include "game/progression/levelup/LevelUpWorldFx.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Timeline.h"

namespace Pelanor {

REGISTER(LevelUpWorldFx, m_Timeline, m_ParticleSystem, PlayParticles);

void LevelUpWorldFx::PlayLevelUpWorldFX() { m_Timeline->Play(); }

void LevelUpWorldFx::PlayParticles()
{
    m_ParticleSystem->SetObjectActive(true);
    m_ParticleSystem->Restart();
}

} // namespace Pelanor
