/*
 * Plays boss fights through and checks what surrounds them: summoned minions, the introduction,
 * the boss music, the kill record and the trophy. The first test builds its own arena and forces
 * the boss's health down; the other two use boss zones found in the scene and teleport the crab
 * into them. Those two follow a fixed order: wait for the zone to hold its boss, enter, dismiss
 * the introduction, then kill. The singletons for monitoring, focus, records and currency are read
 * before and after an event, so the checks are about change and not absolute totals.
 */
#include "engine/audio/PlaylistController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/bosses/HealthThresholdSummonController.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/ui/camera/BossFocusController.h"
#include "game/world/bosses/BossPreyZone.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

// Filters the monitor's list by the name in the enemy's data, skipping null and inactive entries.
// The result is a fresh vector, so a caller can keep it as a snapshot of one wave while the
// monitor's list changes.
std::vector<Ref<EnemyEntity>> LivingSkuas()
{
    std::vector<Ref<EnemyEntity>> skuas;
    for (const Ref<EnemyEntity>& enemy : EnemyMonitor::Instance->AliveEnemies)
        if (enemy && enemy->IsActiveAndEnabled() && enemy->m_EnemyData->m_EnemyName == "Skua")
            skuas.push_back(enemy);
    return skuas;
}

TEST_F(EnemyTest, AYetiAtHalfHealthRoarsInSkuasThatLeaveAgainWithoutPaying)
{
    StartInArena(
        [](Player& player) {
            // Enough health for the crab to outlast a long fight.
            Crab().m_Health->SetHealth(1000000);
            const auto yeti = Spawn(player, AddZone({0, 0, 0}), "Yeti");
            PutCrab(player, {0, 0, -3});
            player.Advance(6);
            // Without this baseline, skuas present from the start would be taken for the summoned
            // wave below.
            EXPECT_TRUE(LivingSkuas().empty());

            // It heals as it fights, so the crab keeps it down.
            const auto keepAt40 = [&] {
                // Takes off whatever lies above 40 percent: with a maximum of 1000 and 700 left,
                // 700 - 400 = 300 is removed. Multiplying by 4 before dividing by 10 matters if
                // the values are integers, as 4 / 10 alone would be 0.
                yeti->m_Health->DecreaseHealth(yeti->m_Health->Health - yeti->m_Health->MaxHealth * 4 / 10);
                // The return value lets the lambda serve as a StepUntil condition, which pushes
                // the health down again at every check. The loops further on ignore it.
                return !LivingSkuas().empty();
            };
            ASSERT_TRUE(player.StepUntil(keepAt40, 30));
            const float summonedAt = Time::Now();
            // Kept so that these same skuas can be looked for later, when another wave may be
            // alive too.
            const auto wave = LivingSkuas();
            EXPECT_EQ(wave.size(), 2u);
            for (const Ref<EnemyEntity>& skua : wave) {
                const float gap =
                    Math::Length(Math::Flat(skua->GetTransform()->Position() - yeti->GetTransform()->Position()));
                EXPECT_GE(gap, 2.9f);
                EXPECT_LE(gap, 7.1f);
            }
            player.Advance(1);
            player.Screenshot("enemies/yeti summons");

            // The cooldown holds the next wave back for half a minute.
            const auto controller = yeti->GetComponent<HealthThresholdSummonController>();
            // With the second already spent above, this ends about 26 s after the summoning, still
            // inside the cooldown. The six seconds that follow bring it to about 32 s, just past
            // it.
            for (int second = 0; second < 25; ++second) {
                keepAt40();
                player.Advance(1);
            }
            // Health is pushed down right before the check, so that a refusal comes from the
            // cooldown and not from the yeti having healed.
            keepAt40();
            EXPECT_FALSE(controller->CanPrepareSummon());
            for (int second = 0; second < 6; ++second) {
                keepAt40();
                player.Advance(1);
            }
            keepAt40();
            // The next summoning may be at any stage by now: allowed, prepared or already carried
            // out. More than two skuas means that a second wave has joined the first.
            EXPECT_TRUE(controller->CanPrepareSummon() || controller->HasPreparedSummon() || LivingSkuas().size() > 2);

            // The first wave leaves 45 s after it came, with no rewards.
            Currency& experience = *CurrencyManager::Instance->XpCurrency;
            const int64_t xp = experience.CurrencyInAccount();
            // About 32 s have gone by, so this advances roughly the remaining 13.5 s.
            player.Advance(summonedAt + 45.5f - Time::Now());
            // Looks for the first wave's members one by one, since skuas of a later wave may
            // rightly still be there.
            for (const Ref<EnemyEntity>& skua : wave)
                EXPECT_FALSE(Contains(LivingSkuas(), skua));
            EXPECT_EQ(experience.CurrencyInAccount(), xp);

            // Losing the boss takes every minion with it.
            ASSERT_TRUE(Hit(yeti, yeti->m_Health->Health));
            player.Advance(1.5);
            EXPECT_TRUE(LivingSkuas().empty());
        },
        "Land", ChapterId::Chapter2);
}

TEST_F(EnemyTest, TheYetisIntroductionPlaysOnceAndItsDeathCountsAsABossKill)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        Crab().m_Health->SetHealth(1000000);
        const Ref<BossPreyZone> zone = SceneObject::Find("Yeti Zone")->GetComponent<BossPreyZone>();
        // The list may be empty or its first slot null until the boss has spawned. Emptiness is
        // tested first so that the index is valid.
        ASSERT_TRUE(player.StepUntil([&] { return !zone->Entities().empty() && zone->Entities()[0]; }, 5));
        const Ref<EnemyEntity> yeti = zone->Entities()[0].As<EnemyEntity>();
        const Vec3 into = zone->GetTransform()->Position() + Vec3{0, 0, -3};

        Teleport(player, into);
        ASSERT_TRUE(player.StepUntil([] { return BossFocusController::Instance->IsShowingBossIntro(); }, 2));
        player.Advance(1.5);
        player.Screenshot("enemies/yeti introduction");
        // After the camera has lingered on it, the boss's own screen.
        player.Advance(3);
        player.Screenshot("enemies/yeti boss screen");
        player.Advance(1.5);
        player.Screenshot("enemies/yeti boss screen settled");
        // The boss screen's own button is for its screen's tests.
        BossFocusController::Instance->OnFightButtonPressed();
        ASSERT_TRUE(player.StepUntil([] { return !BossFocusController::Instance->IsShowingBossIntro(); }, 3));

        // Coming back while it lives shows nothing new.
        Teleport(player, into + Vec3{0, 0, -18});
        player.Advance(1);
        Teleport(player, into);
        player.Advance(1.5);
        EXPECT_FALSE(BossFocusController::Instance->IsShowingBossIntro());

        // The fight has its own music, which the kill ends.
        const auto bossMusic = BossFocusController::Instance->GetComponent<PlaylistController>();
        // Must hold before the kill, or the final check for silence would pass without any music
        // having played.
        EXPECT_TRUE(bossMusic->IsPlaying());
        // Read just before the blow, so earlier kills do not matter. The record must rise with the
        // hit itself, as no time is advanced before it is compared.
        const int kills = GameplayRecords::Instance->GetRecord(RecordType::KillBoss);
        ASSERT_TRUE(Hit(yeti, yeti->m_Health->Health));
        EXPECT_EQ(GameplayRecords::Instance->GetRecord(RecordType::KillBoss), kills + 1);
        EXPECT_TRUE(zone->HasBossBeenKilled());
        EXPECT_TRUE(player.StepUntil([&] { return !bossMusic->IsPlaying(); }, 3));
    });
}

TEST_F(EnemyTest, TheKingLobsterIsIntroducedLikeEveryBoss)
{
    Start([](Player& player) {
        Crab().m_Health->SetHealth(1000000);
        const Ref<BossPreyZone> zone = SceneObject::Find("King Lobster Zone")->GetComponent<BossPreyZone>();
        // No chapter is loaded here, so the zone comes from the scene that Start sets up. The wait
        // is for its boss to spawn.
        ASSERT_TRUE(player.StepUntil([&] { return !zone->Entities().empty() && zone->Entities()[0]; }, 5));
        const Ref<EnemyEntity> lobster = zone->Entities()[0].As<EnemyEntity>();
        EXPECT_TRUE(lobster->m_EnemyData->m_IsBossEntity);

        Teleport(player, zone->GetTransform()->Position() + Vec3{0, 0, -3});
        ASSERT_TRUE(player.StepUntil([] { return BossFocusController::Instance->IsShowingBossIntro(); }, 2));
        player.Advance(1.5);
        player.Screenshot("enemies/king lobster introduction");
        BossFocusController::Instance->OnFightButtonPressed();
        ASSERT_TRUE(player.StepUntil([] { return !BossFocusController::Instance->IsShowingBossIntro(); }, 3));

        const int kills = GameplayRecords::Instance->GetRecord(RecordType::KillBoss);
        ASSERT_TRUE(Hit(lobster, lobster->m_Health->Health));
        EXPECT_EQ(GameplayRecords::Instance->GetRecord(RecordType::KillBoss), kills + 1);
        EXPECT_TRUE(zone->HasBossBeenKilled());

        // Its arena then shows whose it is.
        EXPECT_FALSE(SceneObject::Find("King Lobster Trophy/Castle"));
        // The trophy was absent right after the kill, so finding it now shows that the kill
        // brought it, within 3 s.
        EXPECT_TRUE(player.StepUntil([] { return SceneObject::Find("King Lobster Trophy/Castle") != nullptr; }, 3));
    });
}

} // namespace
} // namespace Pelanor
