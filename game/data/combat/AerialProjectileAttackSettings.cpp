/*
 * Computes where the projectiles of one wave go, spread at a fixed distance around an origin.
 * FanAngles lays out the angles relative to the origin's forward direction,
 * GenerateProjectilePositions can turn the whole fan towards the player, and AngleToPosition makes
 * a point of each angle.
 */
#include "game/data/combat/AerialProjectileAttackSettings.h"

#include "engine/core/Random.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"

namespace Pelanor::Data {

std::vector<float> AerialProjectileAttackSettings::FanAngles() const
{
    float offset = 0;
    if (m_UseForwardOffSetting) {
        offset = m_ForwardOffsetAngle;
        if (m_UseRandomOffset)
            offset = Random::Range(-offset, offset);
    }
    std::vector<float> angles{0};
    while (Count(angles) < m_ProjectilesPerWave) {
        const Vec2 gap = m_RandomGapBetweenProjectiles;
        angles.push_back(angles.back() + (m_UseRandomAngles ? Random::Range(gap.x, gap.y) : m_AngleSeparation));
    }
    // Taking off half the width centres the fan: 3 projectiles 20 apart start as 0, 20, 40 and
    // become -20, 0, 20 before any offset.
    const float shift = offset - angles.back() / 2;
    for (float& angle : angles)
        angle += shift;
    return angles;
}

std::vector<Vec3> AerialProjectileAttackSettings::GenerateProjectilePositions(Ref<Transform> origin) const
{
    // FanAngles gives one angle even for a count of 0, so an empty wave has to end here.
    if (m_ProjectilesPerWave < 1)
        return {};
    const std::vector<float> angles = FanAngles();
    float turn = 0;
    if (m_TargetPlayerFirst && LevelController::Instance && LevelController::Instance->PlayerEntity) {
        const Vec3 toPlayer =
            Math::Flat(LevelController::Instance->PlayerEntity->GetTransform()->Position() - origin->Position());
        const Vec3 direction = Math::Length(toPlayer) > 0.00001f ? Math::Normalize(toPlayer) : Vec3{};
        const float angleToPlayer = Math::SignedAngle(origin->Forward(), direction, Math::Up);
        // Aims one randomly picked projectile at the player while the others keep their spacing.
        // With angles -20, 0, 20, the player at 50 and the last one picked, turn is 30 and the fan
        // becomes 10, 30, 50.
        turn = angleToPlayer - angles[Random::Range(0, Count(angles))];
    }
    std::vector<Vec3> points;
    for (const float angle : angles)
        points.push_back(AngleToPosition(origin->Position(), origin->Forward(), angle + turn));
    return points;
}

Vec3 AerialProjectileAttackSettings::AngleToPosition(Vec3 center, Vec3 forward, float angle) const
{
    const Vec3 turned = Math::LookRotation(forward, Math::Up) * Math::AngleAxis(angle, Math::Up) * Math::Forward;
    // The height is the centre's, so only the horizontal part of the direction counts.
    return {center.x + turned.x * m_ProjectileDistance, center.y, center.z + turned.z * m_ProjectileDistance};
}

} // namespace Pelanor::Data
