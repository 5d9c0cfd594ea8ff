/*
 * Registers the serialized fields of the chest areas, with the trigger and structure info on their
 * shared base.
 */
#include "game/chests/ChestReachableAreas.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/upgrades/StructureInfoSo.h"

namespace Pelanor {

REGISTER(ChestReachableArea, m_Trigger, m_StructureInfo);
REGISTER(ChestSpawnerReachableArea, m_ChestSpawnerIcon);
REGISTER(ChestOpenerReachableArea, m_ChestOpenerIcon);

} // namespace Pelanor
