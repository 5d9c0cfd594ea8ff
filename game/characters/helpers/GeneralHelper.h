#pragma once

#include "game/Prelude.h"

#include <optional>
#include <span>

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;

namespace GeneralHelper {

/// A roll whose attempt number `pityValue` always succeeds; 0 derives that from the probability, and -1 always fails.
/// Attempts before `minPityPercentage` of it cannot succeed.
bool CheckProbabilityAndProcessPity(float probability, std::string_view pityKey, int pityValue,
                                    float minPityPercentage = 0);

/// Alive, and not in its pool.
bool IsPresent(const Ref<EnemyEntity>& enemy);
/// The earlier of two that are equally near; none for an empty list.
Ref<EnemyEntity> GetNearestEnemy(std::span<const Ref<EnemyEntity>> enemyList, Vec3 position);
Ref<EnemyEntity> GetNearestEnemy(std::span<const Ref<EnemyEntity>> enemyList, Vec3 position,
                                 std::span<const Ref<EnemyEntity>> mustIncludeList);

/// The points where the segment passes the sphere's surface, in order; a single one is the first.
bool DoesLineSegmentIntersectSphere(Vec3 lineStart, Vec3 lineEnd, Vec3 sphereCenter, float radius,
                                    std::optional<Vec3>& intersection1, std::optional<Vec3>& intersection2);
/// Of a flat rectangle around `rectOrigin`, `rectSize.y` long.
Vec3 GetClosestPointOnBound(Vec3 point, Vec3 rectOrigin, Vec3 rectForward, Vec2 rectSize);
/// In the rectangle's own space.
Vec2 WorldToOverlayUI(Ref<Camera> camera, Vec3 worldPos, Ref<RectTransform> canvasRect);

} // namespace GeneralHelper

} // namespace Pelanor
