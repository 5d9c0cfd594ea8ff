#include "game/dungeons/DungeonStartPoint.h"

#include "engine/content/Register.h"

namespace Pelanor::Dungeon {

REGISTER(DungeonStartPoint);

void DungeonStartPoint::OnCreate()
{
    if (Instance && &*Instance != this)
        Log::Error("[DungeonStartPoint] More than one start point is loaded; using '{}'.", Name());
    Instance = this;
}

void DungeonStartPoint::OnDestroy()
{
    if (Instance && &*Instance == this)
        Instance = nullptr;
}

} // namespace Pelanor::Dungeon
