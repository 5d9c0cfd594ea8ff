/*
 * Registers the shared rarity table asset with its one field.
 */
#include "game/items/drops/RarityTableData.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(RarityTableData, m_RarityTable);

} // namespace Pelanor
