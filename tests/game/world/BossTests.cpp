#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/world/bosses/BossPreyZone.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using Bosses = GameTest;

Ref<BossPreyZone> Zone() { return SceneObject::Find("King Lobster Zone")->GetComponent<BossPreyZone>(); }

void KillTheBoss() { Zone()->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal); }

TEST_F(Bosses, ABeatenBossStaysAwayUntilSummonedAndEachWinOpensATier)
{
    Seed("SSK_BossResummonUnlocked", "1");
    Seed("BossResummon_King Lobster Data_HighestUnlockedTier", "2");
    Start([](Player& player) {
        KillTheBoss();
        player.Kill();
    });
    Start([](Player& player) {
        EXPECT_TRUE(Zone()->Entities().empty());
        const Ref<Currency> tokens = CurrencyManager::Instance->ResummonCurrency;
        tokens->AddToAccount(2);
        const int64_t before = tokens->CurrencyInAccount();

        Teleport(player, Zone()->GetTransform()->Position() - Vec3{0, 0, 4});
        player.Advance(1);
        player.Screenshot("boss_offer");
        player.Tap("King Lobster Zone/Offer/Button");
        player.Advance(1);
        player.Screenshot("boss_resummon");
        player.Tap("Resummon Screen/Summon");
        ASSERT_TRUE(player.StepUntil([] { return !Zone()->Entities().empty(); }, 2));
        EXPECT_EQ(tokens->CurrencyInAccount(), before - 2);
        EXPECT_EQ(Zone()->Entities()[0].As<EnemyEntity>()->RuntimeData.MaxHealth, 2 * Zone()->BossData->m_Health);

        KillTheBoss();
        EXPECT_EQ(SaveSystem::GetInt("BossResummon_King Lobster Data_HighestUnlockedTierV2"), 2);
        EXPECT_EQ(SaveSystem::GetInt("SSK_KingLobsterKilled_total"), 2);
    });
}

TEST_F(Bosses, APairCountsOneKillAndItsFirstFindSurvivesAQuit)
{
    const auto bottle = [] { return Assets::Load<MainQuestItem>("Bottle5"); };
    Start([&](Player& player) {
        // Far from the road, so that nothing else meets them; the find is saved as dropped before the kill is.
        Content::AddFile("t/TwinsKilled.yaml", "asset: SaveSystemBoolKey");
        const Ref<BossPreyZone> twins =
            InstantiateYaml(
                "{prefab: world/bosses/boss_zone, position: [0, 0, 300], BossPreyZone: {m_SaveSystemBoolKey: "
                "t/TwinsKilled, m_FirstTimeKillRewardItem: !asset Bottle5, m_TimedObjectPoolKey: Giant Pool, "
                "m_TimedObjectCount: 2}}")
                ->GetComponent<BossPreyZone>();
        player.Step(2);
        ASSERT_EQ(twins->Entities().size(), 2u);
        twins->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        EXPECT_FALSE(twins->HasBossBeenKilled());
        EXPECT_EQ(bottle()->CurrentStatus(), MainQuestItem::Status::None);
        twins->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        EXPECT_TRUE(twins->HasBossBeenKilled());
        EXPECT_EQ(SaveSystem::GetInt("SSK_TwinsKilled_total"), 1);
        EXPECT_EQ(bottle()->CurrentStatus(), MainQuestItem::Status::Dropped);
        // Gone before its panel is collected.
        player.Kill();
    });
    // The next load hands it back.
    Start([&](Player&) { EXPECT_NE(bottle()->CurrentStatus(), MainQuestItem::Status::None); });
}

} // namespace

} // namespace Pelanor
