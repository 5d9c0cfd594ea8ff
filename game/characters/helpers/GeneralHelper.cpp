#include "game/characters/helpers/GeneralHelper.h"

#include "engine/core/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/RandomNumber.h"
#include "game/data/chance/PityManager.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

bool GeneralHelper::CheckProbabilityAndProcessPity(float probability, std::string_view pityKey, int pityValue,
                                                   float minPityPercentage)
{
    if (pityValue == -1)
        return false;
    if (pityValue == 0) {
        if (probability <= 0) {
            Log::Warning("Invalid probability {} for pity calculation. Returning false.", probability);
            return false;
        }
        pityValue = Numbers::RoundToInt(1 / probability);
    }

    PityManager& pity = *PityManager::Instance;
    if (pity.CheckAndProcessPity(pityKey, pityValue))
        return true;
    if (static_cast<float>(pityValue) * minPityPercentage > static_cast<float>(pity.GetPityValue(pityKey)))
        return false;
    if (!RandomNumber::CheckProbability(probability))
        return false;
    pity.ResetPityValue(pityKey);
    return true;
}

bool GeneralHelper::IsPresent(const Ref<EnemyEntity>& enemy)
{
    return enemy && !enemy->IsDead && enemy->GetSceneObject()->IsActiveInHierarchy();
}

Ref<EnemyEntity> GeneralHelper::GetNearestEnemy(std::span<const Ref<EnemyEntity>> enemyList, Vec3 position)
{
    return GetNearestEnemy(enemyList, position, enemyList);
}

Ref<EnemyEntity> GeneralHelper::GetNearestEnemy(std::span<const Ref<EnemyEntity>> enemyList, Vec3 position,
                                                std::span<const Ref<EnemyEntity>> mustIncludeList)
{
    Ref<EnemyEntity> nearest;
    float nearestDistance = Math::Infinity;
    for (const Ref<EnemyEntity>& enemy : enemyList) {
        if (!enemy)
            continue;
        const float distance = Math::SqrLength(enemy->GetTransform()->Position() - position);
        if (distance < nearestDistance && Contains(mustIncludeList, enemy)) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool GeneralHelper::DoesLineSegmentIntersectSphere(Vec3 lineStart, Vec3 lineEnd, Vec3 sphereCenter, float radius,
                                                   std::optional<Vec3>& intersection1,
                                                   std::optional<Vec3>& intersection2)
{
    intersection1 = intersection2 = std::nullopt;
    const Vec3 direction = Math::Normalize(lineEnd - lineStart);
    const Vec3 offset = lineStart - sphereCenter;
    const float middle = -Math::Dot(offset, direction);
    const float discriminant = middle * middle - Math::SqrLength(offset) + radius * radius;
    if (direction == Math::Zero || discriminant < 0)
        return false;

    const float halfChord = std::sqrt(discriminant);
    for (const float along : {middle - halfChord, middle + halfChord})
        if (along >= 0 && along <= Math::Distance(lineStart, lineEnd))
            (intersection1 ? intersection2 : intersection1) = lineStart + direction * along;
    return intersection1.has_value();
}

Vec3 GeneralHelper::GetClosestPointOnBound(Vec3 point, Vec3 rectOrigin, Vec3 rectForward, Vec2 rectSize)
{
    const auto along = [&](Vec3 axis, float size) {
        return axis * Math::Clamp(Math::Dot(point - rectOrigin, axis), -size / 2, size / 2);
    };
    const Vec3 forward = Math::Normalize(rectForward);
    return rectOrigin + along(forward, rectSize.y) + along(Math::Normalize(Math::Cross(Math::Up, forward)), rectSize.x);
}

Vec2 GeneralHelper::WorldToOverlayUI(Ref<Camera> camera, Vec3 worldPos, Ref<RectTransform> canvasRect)
{
    return canvasRect->ScreenToLocal(Vec2(camera->WorldToScreenPoint(worldPos))).value_or(Vec2(0));
}

} // namespace Pelanor
