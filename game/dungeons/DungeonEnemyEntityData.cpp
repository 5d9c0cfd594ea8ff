/*
 * Registers the dungeon enemy asset type with its two weights.
 */
#include "game/dungeons/DungeonEnemyEntityData.h"

#include "engine/content/Register.h"

namespace Pelanor::Dungeon {

REGISTER(DungeonEnemyEntityData, m_RegularWeight, m_PrimaryWeight);

} // namespace Pelanor::Dungeon
