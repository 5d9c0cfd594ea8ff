#include "framework/save/SaveSystem.h"
#include "game/boot/controls/JoystickController.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/bosses/BossQuest.h"
#include "game/objectives/bosses/BossScreens.h"
#include "game/world/bosses/BossPreyZone.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using BossHunt = GameTest;

Ref<BossPreyZone> Zone(std::string_view name) { return SceneObject::Find(name)->GetComponent<BossPreyZone>(); }

void Kill(std::string_view zone)
{
    Zone(zone)->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
}

} // namespace

TEST_F(BossHunt, TheBossIsAnnouncedAndEachFirstWinIsTickedOnTheBoard)
{
    Start([](Player& player) {
        const Ref<BossPreyZone> zone = Zone("Snapper Zone");
        Teleport(player, zone->GetTransform()->Position() - Vec3{0, 0, 5});
        ASSERT_TRUE(player.StepUntil([] { return BossIntroUI::Instance->IsVisible(); }, 8));
        EXPECT_FALSE(player.CanTap("Pause Button"));
        player.Advance(1);
        player.Screenshot("boss_intro");
        EXPECT_EQ(player.Reads("Boss Intro/Title"), "Snapper!");
        EXPECT_FALSE(player.Reads("Boss Intro/Affinities").empty());
        player.Tap("Boss Intro/Fight");
        ASSERT_TRUE(player.StepUntil([] { return JoystickController::Instance->IsInputEnable(); }, 3));
        EXPECT_TRUE(player.CanTap("Pause Button"));

        Kill("King Lobster Zone");
        EXPECT_TRUE(SaveSystem::GetBool("BOSS_DEFEATED_King Lobster"));
        EXPECT_EQ(BossQuestManager::Instance->GetDefeatedCount(), 1);
        player.Kill();
    });
    Start([](Player& player) {
        // Only the first win counts.
        int announced = 0;
        BossQuestManager::Instance->OnBossDefeated.Subscribe(Owner::Process(),
                                                             [&](Ref<EnemyEntityData>) { ++announced; });
        EXPECT_EQ(BossQuestManager::Instance->GetDefeatedCount(), 1);
        EXPECT_FALSE(BossQuestManager::Instance->IsQuestCompleted());

        Teleport(player, SceneObject::Find("Boss Board")->GetTransform()->Position() - Vec3{0, 0, 1.5f});
        player.Advance(1);
        player.Tap("Boss Board/Interaction/Button");
        player.Advance(1);
        player.Screenshot("boss_board");
        EXPECT_EQ(player.Reads("Boss Quest/Progress/Label"), "1/8");
        EXPECT_TRUE(player.Sees("Boss Quest/Card 0/Tick"));
        EXPECT_FALSE(player.Sees("Boss Quest/Card 1/Tick"));
        player.Tap("Boss Quest/Close");
        ASSERT_TRUE(player.StepUntil([] { return JoystickController::Instance->IsInputEnable(); }, 2));
        EXPECT_EQ(announced, 0);
        BossQuestManager::Instance->OnBossDefeated.UnsubscribeAll(Owner::Process());
    });
}
