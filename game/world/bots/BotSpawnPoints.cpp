#include "game/world/bots/BotSpawnPoints.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"

namespace Pelanor {

REGISTER(BotSpawnPoints, spawnPoints);

std::vector<Ref<Transform>> BotSpawnPoints::GetFreeSpawnPoints() const
{
    std::vector<Ref<Transform>> free = spawnPoints;
    for (const Ref<Transform>& point : _occupied)
        std::erase(free, point);
    return free;
}

Ref<Transform> BotSpawnPoints::GetRandomFreeSpawnPoint(bool markAsOccupied)
{
    const std::vector<Ref<Transform>> free = GetFreeSpawnPoints();
    if (free.empty())
        return {};
    const Ref<Transform> point = RandomNumber::GetRandomElement(free);
    if (markAsOccupied)
        MarkAsOccupied(point);
    return point;
}

} // namespace Pelanor
