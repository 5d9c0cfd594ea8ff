/*
 * Registers the tier collection with its single field, the list of tiers.
 */
#include "game/enemies/data/EntityTier.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(EntityTierCollection, m_Tiers);

} // namespace Pelanor
