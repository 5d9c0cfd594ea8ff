/*
 * Registers the damage ticking table as a content asset type.
 */
#include "game/data/combat/InflictedDamageEffectData.h"

#include "engine/content/Register.h"

namespace Pelanor::Data {

REGISTER(InflictedDamageEffectData, DamageEffectData);

} // namespace Pelanor::Data
