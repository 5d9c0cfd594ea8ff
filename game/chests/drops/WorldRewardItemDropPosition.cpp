#include "game/chests/drops/WorldRewardItemDropPosition.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(WorldRewardItemDropPosition);
REGISTER(WorldRewardItemDropPositionManager);

void WorldRewardItemDropPosition::Start() { WorldRewardItemDropPositionManager::Instance->AddDropPosition(this); }

std::optional<Vec3> WorldRewardItemDropPositionManager::GetClosestDropPosition(Vec3 origin, int maxDistance) const
{
    std::optional<Vec3> best;
    auto bestDistance = static_cast<float>(maxDistance);
    for (const Ref<WorldRewardItemDropPosition>& point : _dropPositions) {
        if (!point)
            continue;
        const Vec3 position = point->GetTransform()->Position();
        if (const float distance = glm::distance(position, origin); distance < bestDistance) {
            best = position;
            bestDistance = distance;
        }
    }
    if (!best && !_dropPositions.empty())
        Log::Error("Could not find drop position");
    return best;
}

} // namespace Pelanor
