#include "game/world/bots/BotSpawnPoints.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"

namespace Pelanor::DeliverBot {

REGISTER(BotSpawnPoints, spawnPoints);

void BotSpawnPoints::OnCreate()
{
    pointAvailability.clear();
    for (const OptionalRef<Transform>& point : spawnPoints)
        if (point && std::ranges::find(pointAvailability, Ref<Transform>(point),
                                       &std::pair<Ref<Transform>, bool>::first) == pointAvailability.end())
            pointAvailability.emplace_back(point, true);
}

void BotSpawnPoints::SetFree(OptionalRef<Transform> point, bool free)
{
    for (auto& [listed, isFree] : pointAvailability)
        if (point && listed == point)
            isFree = free;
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
    const Ref<Transform> point = free[RandomNumber::GetNextRandomNumber(Count(free))];
    if (markAsOccupied)
        MarkAsOccupied(point);
    return point;
}

} // namespace Pelanor::DeliverBot
