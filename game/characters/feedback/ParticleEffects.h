#pragma once

#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

/// Effects that wait on an inactive object until they are needed. An unset one is skipped.
namespace ParticleEffects {

/// A looping effect goes on; any other starts again.
void Show(Ref<ParticleSystem> effect);
void Hide(Ref<ParticleSystem> effect);

} // namespace ParticleEffects

} // namespace Pelanor
