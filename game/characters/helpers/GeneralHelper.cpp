/*
 * Offers free functions for chance rolls, enemy lookup, and geometry. They keep no state of their
 * own; the chance roll alone reads and changes shared counters, which PityManager holds under the
 * caller's key.
 */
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
        // The rarer the event, the later the sure attempt: 0.3 gives 1 / 0.3 = 3.33, rounded to 3.
        pityValue = Numbers::RoundToInt(1 / probability);
    }

    PityManager& pity = *PityManager::Instance;
    // Comes before the minimum and the roll, so a due pity wins whatever those would say.
    if (pity.CheckAndProcessPity(pityKey, pityValue))
        return true;
    // With a pity value of 20 and a minimum of 0.25, the roll is barred while the stored value is
    // below 5; at exactly 5 it goes ahead.
    if (minPityPercentage > 0 &&
        static_cast<float>(pityValue) * minPityPercentage > static_cast<float>(pity.GetPityValue(pityKey)))
        return false;
    if (!RandomNumber::CheckProbability(probability))
        return false;
    // A win by luck also resets the count, so the sure attempt is measured from the last success.
    pity.ResetPityValue(pityKey);
    return true;
}

bool GeneralHelper::IsPresent(const Ref<EnemyEntity>& enemy)
{
    return enemy && !enemy->IsDead && enemy->GetSceneObject()->IsActiveInHierarchy();
}

Ref<EnemyEntity> GeneralHelper::GetNearestEnemy(std::span<const Ref<EnemyEntity>> enemyList, Vec3 position)
{
    // With the list as its own filter, the membership test rejects nothing.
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
        // Squared distances sort like real ones, so no root is needed. The search through the
        // second list comes last, so it runs just for an enemy that would become the nearest.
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
    const Vec3 segment = lineEnd - lineStart;
    const float length = Math::Length(segment);
    // With a unit direction the roots below are distances from the start, which is why they can be
    // compared with the length.
    const Vec3 direction = length > 0.00001f ? segment / length : Math::Zero;

    const Vec3 offset = lineStart - sphereCenter;
    const float a = Math::Dot(direction, direction);
    const float b = 2 * Math::Dot(offset, direction);
    const float c = Math::Dot(offset, offset) - radius * radius;
    // From (0, 0, 0) to (10, 0, 0) with a sphere of radius 2 at (5, 0, 0), b is -10 and c is 21.
    // The discriminant is 100 - 84 = 16, and the roots are 3 and 7.
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return false;

    // A zero-length segment gives roots that are not numbers, and those are on no segment.
    const float t1 = (-b - std::sqrt(discriminant)) / (2 * a);
    const float t2 = (-b + std::sqrt(discriminant)) / (2 * a);
    const bool isFirstOn = t1 >= 0 && t1 <= length;
    const bool isSecondOn = t2 >= 0 && t2 <= length;
    // A segment wholly inside the sphere ends here too: one root lies behind its start, the other
    // beyond its end.
    if (!isFirstOn && !isSecondOn)
        return false;
    // A segment that just grazes the sphere has two equal roots, so both results hold the same
    // point.
    if (isFirstOn && isSecondOn) {
        intersection1 = lineStart + direction * t1;
        intersection2 = lineStart + direction * t2;
    } else {
        intersection1 = lineStart + direction * (isFirstOn ? t1 : t2);
    }
    return true;
}

Vec3 GeneralHelper::GetClosestPointOnBound(Vec3 point, Vec3 rectOrigin, Vec3 rectForward, Vec2 rectSize)
{
    const auto along = [&](Vec3 axis, float size) {
        // Limits the offset along one axis to half the size either way: with a size of 4, an
        // offset of 5 becomes 2.
        return axis * Math::Clamp(Math::Dot(point - rectOrigin, axis), -size / 2, size / 2);
    };
    const Vec3 forward = Math::Normalize(rectForward);
    // The part of the offset along neither axis is dropped, which puts the result in the
    // rectangle's plane. The forward direction must not be vertical, or the side axis has no
    // length.
    return rectOrigin + along(forward, rectSize.y) + along(Math::Normalize(Math::Cross(Math::Up, forward)), rectSize.x);
}

Vec2 GeneralHelper::WorldToOverlayUI(Ref<Camera> camera, Vec3 worldPos, Ref<RectTransform> canvasRect)
{
    // A failed conversion gives (0, 0), the same value as a point at the rectangle's local origin.
    return canvasRect->ScreenToLocal(Vec2(camera->WorldToScreenPoint(worldPos))).value_or(Vec2(0));
}

} // namespace Pelanor
