/*
 * Registers both structure asset types along with the fields each one adds.
 */
#include "game/data/upgrades/StructureInfoSo.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"

namespace Pelanor {

REGISTER(StructureInfoSo, m_Icon, m_BaseSaveSystemKey);
REGISTER(MeatFarmStructureSo, m_MeatFarmLevelKey);

} // namespace Pelanor
