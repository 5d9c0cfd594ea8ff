/*
 * Keeps a list of landing points, which register themselves in Start, and finds the one nearest to
 * an origin; the manager's OnCreate must have set Instance before a point's Start runs.
 */
#include "game/chests/drops/WorldRewardItemDropPosition.h"

#include "engine/content/Register.h"

#include <limits>

namespace Pelanor::Utilities {

REGISTER(WorldRewardItemDropPosition);
REGISTER(WorldRewardItemDropPositionManager);

void WorldRewardItemDropPosition::Start() { WorldRewardItemDropPositionManager::Instance->AddDropPosition(this); }

bool WorldRewardItemDropPositionManager::GetClosestDropPosition(Vec3 origin, int maxDistance, Vec3& dropPosition) const
{
    dropPosition = Vec3(0);
    if (_dropPositions.empty())
        return false;
    Ref<WorldRewardItemDropPosition> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<WorldRewardItemDropPosition>& point : _dropPositions) {
        if (!point)
            continue;
        const float distance = glm::distance(point->GetTransform()->Position(), origin);
        // Both tests are strict: a point exactly maxDistance away is refused, and of two equally
        // near points the first registered wins.
        if (distance < bestDistance && distance < static_cast<float>(maxDistance)) {
            best = point;
            bestDistance = distance;
        }
    }
    if (!best) {
        Log::Error("Could not find drop position");
        return false;
    }
    dropPosition = best->GetTransform()->Position();
    return true;
}

} // namespace Pelanor::Utilities
