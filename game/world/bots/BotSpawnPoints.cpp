/*
 * Tracks which of a base's listed spawn points are free. OnCreate fills the map that marking,
 * listing and random picking all share.
 */
#include "game/world/bots/BotSpawnPoints.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"

namespace Pelanor::DeliverBot {

REGISTER(BotSpawnPoints, spawnPoints);

void BotSpawnPoints::OnCreate()
{
    pointAvailability.clear();
    // An empty slot is skipped, and a point listed twice keeps one entry.
    for (const OptionalRef<Transform>& point : spawnPoints)
        if (point)
            pointAvailability.try_emplace(point, true);
}

void BotSpawnPoints::SetFree(OptionalRef<Transform> point, bool free)
{
    if (!point)
        return;
    if (bool* isFree = pointAvailability.Find(point))
        *isFree = free;
}

std::vector<Ref<Transform>> BotSpawnPoints::GetFreeSpawnPoints() const
{
    std::vector<Ref<Transform>> free;
    for (const auto& [point, isFree] : pointAvailability)
        if (isFree)
            free.push_back(point);
    return free;
}

OptionalRef<Transform> BotSpawnPoints::GetRandomFreeSpawnPoint(bool markAsOccupied)
{
    const std::vector<Ref<Transform>> free = GetFreeSpawnPoints();
    if (free.empty())
        return {};
    // The index is into the free list: with the second of three points taken, index 1 is the
    // third.
    const Ref<Transform> point = free[RandomNumber::GetNextRandomNumber(Count(free))];
    if (markAsOccupied)
        MarkAsOccupied(point);
    return point;
}

} // namespace Pelanor::DeliverBot
