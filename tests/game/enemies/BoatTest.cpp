#include "game/characters/pickups/CurrencyCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/bosses/Boats.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

int LooseFish()
{
    int loose = 0;
    for (const Ref<CurrencyCollectible>& pickup : FindComponents<CurrencyCollectible>())
        if (pickup->GetSceneObject()->Name().starts_with("Fish ") && !pickup->GetTransform()->Parent())
            ++loose;
    return loose;
}

TEST_F(EnemyTest, HitTheFishermanAndHeShakesAndSpillsFishThenSinksForSixSeconds)
{
    StartInArena(
        [](Player& player) {
            const auto boat = Spawn(player, AddZone({0, 0, 0}), "Fisherman");
            // Out of reach of the fish, which would fly to it.
            PutCrab(player, {0, 0, -14});
            player.Advance(0.5);
            const Vec3 before = boat->GetTransform()->Position();
            ASSERT_TRUE(Hit(boat, 10));
            player.Advance(0.1);
            EXPECT_GT(Math::Distance(boat->GetTransform()->Position(), before), 0.01f);
            player.Advance(0.6);
            EXPECT_EQ(LooseFish(), 1);
            player.Screenshot("enemies/fisherman spilling");

            ASSERT_TRUE(Hit(boat, boat->m_Health->Health));
            EXPECT_TRUE(boat->IsDead);
            EXPECT_EQ(LooseFish(), 6);
            player.Advance(3);
            EXPECT_TRUE(boat->GetSceneObject()->IsActiveSelf());
            EXPECT_LT(boat->GetTransform()->Position().y, -3);
            player.Screenshot("enemies/fisherman sinking");
            ASSERT_TRUE(player.StepUntil([&] { return !boat->GetSceneObject()->IsActiveSelf(); }, 3.5));
        },
        "Water", ChapterId::Chapter2);
}

} // namespace
} // namespace Pelanor
