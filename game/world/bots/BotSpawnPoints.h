#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Where bots wait at a base, one to a point.
class BotSpawnPoints : public Component {
    ENGINE_TYPE(BotSpawnPoints, Component)

public:
    // Both ignore a point of another set.
    void MarkAsOccupied(Ref<Transform> point) { _occupied.push_back(point); }
    void MarkAsFree(Ref<Transform> point) { std::erase(_occupied, point); }

    std::vector<Ref<Transform>> GetFreeSpawnPoints() const;
    /// None when all are taken.
    Ref<Transform> GetRandomFreeSpawnPoint(bool markAsOccupied);

private:
    std::vector<Ref<Transform>> spawnPoints;
    std::vector<Ref<Transform>> _occupied;
};

} // namespace Pelanor
