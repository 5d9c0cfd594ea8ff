#include "game/data/combat/InflictedDamageEffectData.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(InflictedDamageEffectData, DamageEffectData);

} // namespace Pelanor
