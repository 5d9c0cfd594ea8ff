#include "game/dungeons/DungeonStartPoint.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(DungeonStartPoint);

} // namespace Pelanor
