/*
 * Visits the second chapter's areas in the full game and checks that they are populated, that the
 * climate changes and that a group out of view is put to sleep. Both tests load the chapter and
 * wait for control before moving the crab, mostly by teleport. Enemies are counted from the
 * monitor's list, the huddle is followed through a kept object reference, and areas are told apart
 * by their z position.
 */
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "game/enemies/culling/CullChecker.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/support/GameTest.h"

#include <set>

namespace Pelanor {
namespace {

using ChapterTwo = GameTest;

TEST_F(ChapterTwo, EachAreaAcrossTheSeaHasCreaturesOfItsOwnAndOneHasABoss)
{
    // Big enough for the walls up to the flats to stand open.
    Seed("Experience_save_data", "5000000");
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        std::set<std::string> seen;
        for (int area = 1; area <= 5; ++area) {
            // Areas lie 44 apart along z, with the first at 0, the third at 88 and the fifth at
            // 176.
            const float z = 44.0f * static_cast<float>(area - 1);
            Teleport(player, {0, 0, z + 2});
            player.Advance(3);
            // Those out of view rest, but count.
            std::set<std::string> here;
            // Sorts enemies into areas by distance in z. A reach of 24 with centres 44 apart makes
            // neighbours overlap by 4: an enemy at z 22 counts for both the first and second
            // areas. Names go into a set, so several of one kind count once.
            for (const Ref<EnemyEntity>& enemy : EnemyMonitor::Instance->AliveEnemies)
                if (enemy && std::abs(enemy->GetTransform()->Position().z - z) < 24)
                    here.insert(enemy->m_EnemyData->m_EnemyName);
            EXPECT_GE(here.size(), 2u) << "area " << area;
            seen.insert(here.begin(), here.end());
            player.Screenshot(fmt::format("chapter2/area {}", area));
        }
        // Counts distinct names over the five areas, so a creature met in several of them adds
        // one.
        EXPECT_GE(seen.size(), 12u);
        for (const char* boss : {"Yeti", "Kraken", "Pirate Galleon"})
            EXPECT_TRUE(seen.contains(boss)) << boss;

        // Over the border into the flats it gets hot.
        Teleport(player, {0, 0, 106});
        // The border lies between these two points, so the crab crosses it on foot instead of
        // being teleported past it.
        player.WalkTo({0, 0, 118});
        player.Advance(2);
        EXPECT_TRUE(player.Sees("Heat Meter/Bar"));
        EXPECT_FALSE(player.Sees("Cold Meter/Bar"));
    });
}

TEST_F(ChapterTwo, ThePenguinHuddleSleepsOutOfViewAndIsThereOnReturn)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        // Seen from the start or not, it may be asleep already.
        const auto sleeper = FindComponent<CullCheckerInitializer>(Inactive::Include);
        ASSERT_TRUE(sleeper);
        // Holding the object itself lets the test keep asking about it while it is inactive.
        const Ref<SceneObject> huddle = sleeper->GetSceneObject();
        ASSERT_EQ(huddle->Name(), "Penguin Huddle");
        const Vec3 spot = huddle->GetTransform()->Position();
        // Offsets of 3 and 4 put the crab 5 units away, close enough for the huddle to be awake.
        Teleport(player, spot + Vec3{3, 0, -4});
        player.Advance(1);
        EXPECT_TRUE(huddle->IsActiveSelf());
        player.Screenshot("chapter2/penguin huddle");

        // The third area's centre, far enough away for the huddle to be switched off.
        Teleport(player, {0, 0, 44 * 2});
        player.Advance(1);
        EXPECT_FALSE(huddle->IsActiveSelf());
        Teleport(player, spot + Vec3{3, 0, -4});
        ASSERT_TRUE(player.StepUntil([&] { return huddle->IsActiveSelf(); }, 2));
        EXPECT_LT(Math::Distance(huddle->GetTransform()->Position(), spot), 0.01f);
    });
}

} // namespace
} // namespace Pelanor
