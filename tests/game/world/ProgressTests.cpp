/*
 * Checks that the world answers to what the player has done: props and characters appear, flags
 * follow the current objective, and zones fill or wake up. Progress is seeded before the start or
 * forced during play, the game is given time to react, and scene objects are then looked up by
 * name. The last test needs only the navigation of the started game and checks how a path bends
 * round an arena.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/characters/Entity.h"
#include "game/characters/health/HealthComponent.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/world/boosters/StatBoostManager.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using Progress = GameTest;

// Relies on the lookup giving null for an object that is switched off as well as for one that is
// absent.
bool IsOn(std::string_view path) { return SceneObject::Find(path) != nullptr; }

// Only for objects that are there and on, since the result of the lookup is used unchecked.
Vec3 At(std::string_view path) { return SceneObject::Find(path)->GetTransform()->Position(); }

TEST_F(Progress, TheCoastShowsWhatThePlayerHasDone)
{
    Seed("Experience_save_data", "60");
    Seed("SQ_Ch1 - Safe Harbour - Multi_", "4");
    Seed("SSK_PirateCaptainKilled", "1");
    // In these entries 4 marks a finished quest and 2 one still under way, which is why the checks
    // below expect both the lanterns and the dig flags.
    Seed("SQ_Ch1 - Marsh Patrol - Multi_", "4");
    Seed("SQ_Ch1 - Shifting Sands - Single_", "2");
    Start([](Player& player) {
        player.Advance(1);
        EXPECT_TRUE(IsOn("Cove Bunting/Bunting"));
        EXPECT_TRUE(IsOn("Tide Pools Sign/Signpost"));
        // A finished patrol counts all its steps; the sands are being hunted.
        EXPECT_TRUE(IsOn("Patrol Lanterns/Lanterns"));
        EXPECT_TRUE(IsOn("Dig Site Flags/Dig Flags"));
        // The harbour is safe, so Polly has come; Bramble waits for a bigger crab and his fence still stands.
        EXPECT_TRUE(IsOn("Polly"));
        EXPECT_FALSE(IsOn("Bramble"));
        EXPECT_TRUE(IsOn("Bramble's Fence"));
        // The anchor has to stand at the trophy's place; positions are floats, so a hundredth is
        // allowed.
        EXPECT_LT(glm::distance(At("Captain's Anchor"), At("Anchor Trophy")), 0.01f);

        // Level 3 also brings Waddles out, and the camera goes to look at him first.
        player.Advance(8);
        Teleport(player, {0, 0, -8});
        player.Advance(0.5);
        player.Screenshot("bunting");
        Teleport(player, {-2, 0, 84});
        player.Advance(0.5);
        player.Screenshot("patrol_lanterns");
        Teleport(player, {7, 0, 122});
        player.Advance(0.5);
        player.Screenshot("dig_flags");
    });
}

TEST_F(Progress, TheLobsterFlagsFlyOnlyDuringTheLobsterHunt)
{
    Start([](Player& player) {
        ObjectiveManager& chain = *ObjectiveManager::Instance;
        // Taken from the asset, so the test keeps working when objectives are added before the
        // hunt.
        const int hunt = Assets::Load<MainObjectiveEventSO>("Lobster Hunt Event")->ObjectiveNumber();
        // Starting at the hunt or later, the loop would never run and the check for absent flags
        // would mean nothing.
        ASSERT_LT(chain.CurrentObjectiveNumber(), hunt);
        EXPECT_FALSE(IsOn("Lobster Warning/Lobster Flags"));
        while (chain.CurrentObjectiveNumber() < hunt) {
            // Goes one objective at a time and waits after each, so that every change takes effect
            // before the next.
            chain.ForceGoToNextObjective();
            player.Advance(1.5);
        }
        EXPECT_TRUE(IsOn("Lobster Warning/Lobster Flags"));
        Teleport(player, {-7, 0, 7});
        player.Screenshot("lobster_flags");
        chain.ForceGoToNextObjective();
        player.Advance(1.5);
        EXPECT_FALSE(IsOn("Lobster Warning/Lobster Flags"));
    });
}

TEST_F(Progress, ClearedGunnersCallALandingPartyAndTheUrchinsRestOutOfView)
{
    Start([](Player& player) {
        const Ref<PreyZone> gunners = SceneObject::Find("Pirate Gunner Zone")->GetComponent<PreyZone>();
        const Ref<PreyZone> landing = SceneObject::Find("Pirate Landing Zone")->GetComponent<PreyZone>();
        Teleport(player, {4, 0, 262});
        player.Advance(1);
        EXPECT_TRUE(landing->Entities().empty());
        // Loops over a copy, because the dead leave the zone's own list and that would upset a
        // loop over it.
        for (const Ref<Entity>& gunner : std::vector(gunners->Entities()))
            gunner->TakeDamage(100000, HealthComponent::DamageType::Normal);
        player.Advance(1);
        EXPECT_TRUE(gunners->Entities().empty()) << Count(gunners->Entities());
        EXPECT_GE(Count(landing->Entities()), 2);

        const Ref<PreyZone> urchins = SceneObject::Find("Urchin Zone")->GetComponent<PreyZone>();
        const Ref<Entity> urchin = urchins->Entities().at(0);
        // Out of view the urchin rests with its collider off; coming within 3 of it must switch
        // the collider on again.
        EXPECT_FALSE(urchin->GetComponent<Collider>()->IsEnabled());
        Teleport(player, urchin->GetTransform()->Position() - Vec3{0, 0, 3});
        player.Advance(0.5);
        EXPECT_TRUE(urchin->GetComponent<Collider>()->IsEnabled());
    });
}

TEST_F(Progress, TheGuideLineLeadsRoundABossArena)
{
    Start([](Player&) {
        const Vec3 arena = SceneObject::Find("King Lobster Zone")->GetTransform()->Position();
        EXPECT_EQ(Navigation::AreaAt(arena), NavArea::GuideObstacle);
        // The two ends lie on opposite sides, so the straight way would lead through the arena's
        // centre. With that ground left out of the mask, the path has to go round.
        const NavPath path = Navigation::FindPath(arena + Vec3{-6, 0, 0}, arena + Vec3{6, 0, 0},
                                                  NavAreaMask::All().Without(NavArea::GuideObstacle));
        ASSERT_EQ(path.status, NavPathStatus::Complete);
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            // No leg of the path cuts through the circle.
            const Vec3 a = path.corners[i - 1], b = path.corners[i];
            // Finds the point of the leg nearest to the centre: the projection, clamped so that it
            // stays between the two corners. With the centre at 0, a leg from (-6, 0) to (0, 6)
            // gives 36 / 72 = 0.5 and the point (-3, 3), about 4.2 away. The small minimum avoids
            // dividing by zero when two corners coincide.
            const float t = Math::Clamp01(Math::Dot(arena - a, b - a) / std::max(Math::Dot(b - a, b - a), 1e-6f));
            const Vec3 nearest = a + (b - a) * t;
            // Height is left out, so a slope cannot make a leg seem further from the centre than
            // it is on the ground.
            EXPECT_GT(glm::length(Vec2(nearest.x - arena.x, nearest.z - arena.z)), 3.5f);
        }
    });
}

} // namespace
} // namespace Pelanor
