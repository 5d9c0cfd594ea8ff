#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Data {

/// The fan of points on which one wave of falling projectiles lands. Angles are in degrees.
struct AerialProjectileAttackSettings {
    int ProjectilesPerWave() const { return m_ProjectilesPerWave; }
    float OverrideProjectileSpeed() const { return m_OverrideProjectileSpeed; }

    std::vector<Vec3> GenerateProjectilePositions(Ref<Transform> origin) const;
    Vec3 AngleToPosition(Vec3 center, Vec3 forward, float angle) const;

    float m_ProjectileDistance = 8;
    int m_ProjectilesPerWave = 5;
    bool m_UseRandomAngles = false;
    float m_AngleSeparation = 15;
    Vec2 m_RandomGapBetweenProjectiles{5, 25};
    /// Turns the fan so that one of the projectiles aims at the player.
    bool m_TargetPlayerFirst = true;
    bool m_UseForwardOffSetting = true;
    float m_ForwardOffsetAngle = 0;
    bool m_UseRandomOffset = false;
    float m_OverrideProjectileSpeed = 10;

    FIELDS(m_ProjectileDistance, m_ProjectilesPerWave, m_UseRandomAngles, m_AngleSeparation,
           m_RandomGapBetweenProjectiles, m_TargetPlayerFirst, m_UseForwardOffSetting, m_ForwardOffsetAngle,
           m_UseRandomOffset, m_OverrideProjectileSpeed)

private:
    std::vector<float> FanAngles() const;
};

} // namespace Data

using Data::AerialProjectileAttackSettings;

} // namespace Pelanor
