/*
 * Checks the fan of points that the attack settings lay out around a caster. The fixture turns
 * those points into whole-degree bearings, so a test states a fan as a short list of angles.
 * Within a test the same settings object is changed step by step, and later expectations rest on
 * earlier assignments. Tests that draw random angles seed the shared generator first.
 */
#include "engine/core/Random.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/combat/AerialProjectileAttackSettings.h"
#include "tests/support/EngineTest.h"

#include <set>

using namespace Pelanor;

namespace {

class AerialFan : public EngineTest {
protected:
    AerialFan()
    {
        // Off the world's origin on all three axes, so points laid out around the origin instead
        // of the caster fail the height or distance check.
        origin->SetPosition({3, 2, -1});
        settings.m_TargetPlayerFirst = false;
    }

    /// The bearing of each point from the origin, in degrees from its forward (+z), clockwise seen from above.
    std::vector<float> Bearings() const
    {
        std::vector<float> bearings;
        for (const Vec3 point : settings.GenerateProjectilePositions(origin)) {
            const Vec3 offset = point - origin->Position();
            EXPECT_FLOAT_EQ(offset.y, 0) << "at the centre's height";
            EXPECT_NEAR(Math::Length(offset), settings.m_ProjectileDistance, 1e-4f);
            // Rounding hides float noise, so bearings can be compared with whole numbers.
            bearings.push_back(std::round(Math::SignedAngle(Math::Forward, offset, Math::Up)));
        }
        return bearings;
    }

    Ref<Transform> origin = SceneObject::Create("Rain Caster")->GetTransform();
    AerialProjectileAttackSettings settings;
};

} // namespace

TEST_F(AerialFan, SpreadsEvenlyAroundItsOffset)
{
    // The defaults give five points 15 degrees apart: four gaps span 60 degrees, half on either
    // side.
    EXPECT_THAT(Bearings(), testing::ElementsAre(-30, -15, 0, 15, 30));

    settings.m_ForwardOffsetAngle = 40;
    settings.m_ProjectilesPerWave = 1;
    EXPECT_THAT(Bearings(), testing::ElementsAre(40));
    // The 40 stays stored but no longer counts: two points 20 apart lie at -10 and 10.
    settings.m_UseForwardOffSetting = false;
    settings.m_ProjectilesPerWave = 2;
    settings.m_AngleSeparation = 20;
    settings.m_ProjectileDistance = 3;
    EXPECT_THAT(Bearings(), testing::ElementsAre(-10, 10));

    settings.m_ProjectilesPerWave = 0;
    EXPECT_TRUE(Bearings().empty());
}

TEST_F(AerialFan, RandomGapsStayInTheirRangeAndCentreTheFan)
{
    settings.m_UseRandomAngles = true;
    settings.m_RandomGapBetweenProjectiles = {10, 20};
    Random::Seed(3);
    for (int wave = 0; wave < 20; ++wave) {
        const std::vector<float> bearings = Bearings();
        ASSERT_EQ(bearings.size(), 5u);
        for (size_t i = 1; i < bearings.size(); ++i) {
            // Both bearings were rounded separately, so the range of 10 to 20 gets a degree of
            // slack at either end.
            EXPECT_GE(bearings[i] - bearings[i - 1], 9);
            EXPECT_LE(bearings[i] - bearings[i - 1], 21);
        }
        EXPECT_NEAR(bearings.front() + bearings.back(), 0, 2) << "the first and last angle mirror each other";
    }
}

TEST_F(AerialFan, ARandomOffsetTurnsOnlyAnOffsetFan)
{
    settings.m_ForwardOffsetAngle = 40;
    settings.m_UseRandomOffset = true;
    // With a single projectile the bearing is the offset itself.
    settings.m_ProjectilesPerWave = 1;
    Random::Seed(5);
    std::set<float> seen;
    for (int wave = 0; wave < 20; ++wave) {
        const float bearing = Bearings().front();
        EXPECT_GE(bearing, -40);
        EXPECT_LE(bearing, 40);
        seen.insert(bearing);
    }
    EXPECT_GT(seen.size(), 5u);

    // Without the offset there is nothing to draw, so the gaps come out as they would with no random offset at all.
    settings.m_UseForwardOffSetting = false;
    settings.m_UseRandomAngles = true;
    settings.m_ProjectilesPerWave = 5;
    Random::Seed(8);
    const std::vector<float> drawn = Bearings();
    settings.m_UseRandomOffset = false;
    // Seeding alike replays the same draws; one spent on an unused offset would shift all the
    // gaps.
    Random::Seed(8);
    EXPECT_EQ(Bearings(), drawn);
}

TEST_F(AerialFan, OneProjectileAimsAtThePlayerAndTheFanKeepsItsShape)
{
    // Asleep, so that only the player is known: the fan asks nothing else of the level.
    const Ref<SceneObject> stand = SceneObject::Create("Level"), crab = SceneObject::Create("Crab");
    stand->SetActive(false);
    crab->SetActive(false);
    LevelController::Instance = stand->AddComponent<LevelController>();
    LevelController::Instance->PlayerEntity = crab->AddComponent<PlayerEntity>();
    // 40 degrees to the right of the caster's forward, and further out than the fan reaches.
    const float bearing = 40 * Math::Deg2Rad;
    // The player stands 100 units above the caster, yet the points must stay level with it.
    crab->GetTransform()->SetPosition(origin->Position() + Vec3(std::sin(bearing), 5, std::cos(bearing)) * 20.f);
    settings.m_TargetPlayerFirst = true;
    for (int wave = 0; wave < 10; ++wave) {
        const std::vector<float> bearings = Bearings();
        ASSERT_EQ(bearings.size(), 5u);
        // Which point takes the player's bearing is left open: 10 to 70 and 40 to 100 both pass.
        EXPECT_THAT(bearings, testing::Contains(40));
        for (size_t i = 1; i < bearings.size(); ++i)
            EXPECT_EQ(bearings[i] - bearings[i - 1], 15);
    }
    // The instance is static and would otherwise carry this level into later tests.
    LevelController::Instance = {};
}
