#pragma once

#include "engine/core/OrderedMap.h"
#include "game/Prelude.h"

namespace Pelanor::DeliverBot {

/// Where bots wait at a base, one to a point.
class BotSpawnPoints : public Component {
    ENGINE_TYPE(BotSpawnPoints, Component)

public:
    // Both ignore a point of another set.
    void MarkAsOccupied(OptionalRef<Transform> point) { SetFree(point, false); }
    void MarkAsFree(OptionalRef<Transform> point) { SetFree(point, true); }

    /// In the order the points are listed.
    std::vector<Ref<Transform>> GetFreeSpawnPoints() const;
    /// None when all are taken.
    OptionalRef<Transform> GetRandomFreeSpawnPoint(bool markAsOccupied);

private:
    void OnCreate() override;
    void SetFree(OptionalRef<Transform> point, bool free);

    std::vector<OptionalRef<Transform>> spawnPoints;
    /// Each point, and whether it is free.
    OrderedMap<Ref<Transform>, bool> pointAvailability;
};

} // namespace Pelanor::DeliverBot

namespace Pelanor {
using DeliverBot::BotSpawnPoints;
} // namespace Pelanor
