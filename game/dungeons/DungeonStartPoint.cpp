/*
 * Keeps one shared reference to the start point that was created last.
 */
#include "game/dungeons/DungeonStartPoint.h"

#include "engine/content/Register.h"

namespace Pelanor::Dungeon {

REGISTER(DungeonStartPoint);

void DungeonStartPoint::OnCreate()
{
    if (_instance && &*_instance != this)
        Log::Error("[DungeonStartPoint] More than one start point is loaded; using '{}'.", Name());
    _instance = this;
}

void DungeonStartPoint::OnDestroy()
{
    // An older start point that goes must leave a newer one's reference alone.
    if (_instance && &*_instance == this)
        _instance = nullptr;
}

} // namespace Pelanor::Dungeon
