/*
 * Show activates the object before it plays the effect, while Hide only deactivates the object and
 * never calls Stop on the effect.
 */
#include "game/characters/feedback/ParticleEffects.h"

#include "engine/render/ParticleSystem.h"

namespace Pelanor {

void ParticleEffects::Show(Ref<ParticleSystem> effect)
{
    if (!effect)
        return;
    effect->SetObjectActive(true);
    if (effect->Loop)
        effect->Play();
    else
        effect->Restart();
}

void ParticleEffects::Hide(Ref<ParticleSystem> effect)
{
    if (effect)
        effect->SetObjectActive(false);
}

} // namespace Pelanor
