/*
 * Takes one enemy of each species in a table through a whole life: it notices the crab, flees or
 * fights, calms down, dies, pays out and is spawned again. The table row says which of these steps
 * apply and what to expect, and the fixture's helpers carry them out in turn on the same enemy.
 * The steps build on each other, so the enemy has to be calm before it is killed and dead before
 * it can come back from its pool. A last test compares the table with the recorded enemy data, so
 * that a species can't be left out.
 */
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/combat/AllEnemyEntityCollection.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/game/enemies/EnemyTest.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace Pelanor {
namespace {

/// What a species does when the crab walks up to it. Its assets are "<name> Pool" and "<name> Data".
struct Species {
    std::string name;
    bool flees = false;
    /// How many different attack states must hurt the crab.
    int attacks = 0;
    /// It fights only once it has been hit.
    bool needsProvoking = false;
    /// Hitting it hurts.
    bool hitsBack = false;
    std::string floor = "Land";
    /// Some escape only within their zone.
    float zoneSize = 0.1f;
    /// It has no idle state, and is always on the wing.
    bool glides = false;
    ChapterId chapter = ChapterId::Chapter1;
    /// A boat, which takes its time to go down.
    bool sinks = false;
    /// Gone for good once sunk, rather than back in its pool.
    bool staysGone = false;
};

// The designated fields have to stand in the order in which Species declares them, and those left
// out keep their defaults. Snail, for one, flees, has no attacks and lives on Land in Chapter1.
const Species AllSpecies[] = {
    {.name = "Snail", .flees = true},
    {.name = "Small Crab", .flees = true},
    {.name = "Lobster", .attacks = 1},
    {.name = "Frog", .flees = true},
    {.name = "Hermit", .attacks = 1, .needsProvoking = true},
    {.name = "Reef Fish", .flees = true, .attacks = 1, .floor = "Water"},
    {.name = "Jellyfish", .hitsBack = true},
    {.name = "Toad", .flees = true, .attacks = 1},
    {.name = "Urchin", .hitsBack = true},
    {.name = "Mantis Shrimp", .attacks = 1},
    {.name = "King Lobster", .attacks = 3},
    {.name = "Sandfish", .attacks = 1},
    {.name = "Butterfly", .flees = true, .zoneSize = 8},
    {.name = "Seagull", .flees = true},
    {.name = "Crow", .flees = true},
    {.name = "Sand Snake", .attacks = 1},
    {.name = "Wasp", .attacks = 1},
    {.name = "Eel", .attacks = 1},
    {.name = "Pufferfish", .attacks = 1},
    {.name = "Thornball", .attacks = 1},
    {.name = "Pirate Gunner", .attacks = 1},
    {.name = "Monkey", .attacks = 1},
    {.name = "Boar", .attacks = 1},
    {.name = "Bat", .attacks = 1},
    {.name = "Magma Snake", .attacks = 1},
    {.name = "Shark", .attacks = 1, .floor = "Water"},
    {.name = "Horseshoe Crab", .attacks = 2},
    {.name = "Snail Queen", .attacks = 2},
    {.name = "Snapper", .attacks = 2},
    {.name = "Octopus", .attacks = 2},
    {.name = "Pirate Captain", .attacks = 2},
    {.name = "Giant", .attacks = 2},
    {.name = "Mage", .attacks = 2},
    {.name = "Dragon", .attacks = 3},
    {.name = "Vulture", .attacks = 1, .glides = true},
    {.name = "Glider", .glides = true},
    {.name = "Ash Glider", .flees = true, .glides = true},
    // Across the sea.
    {.name = "Skua", .attacks = 1, .chapter = ChapterId::Chapter2},
    {.name = "Frost Hermit", .attacks = 1, .needsProvoking = true, .chapter = ChapterId::Chapter2},
    {.name = "Snow Hare", .flees = true, .chapter = ChapterId::Chapter2},
    {.name = "Aurora Jelly", .hitsBack = true, .chapter = ChapterId::Chapter2},
    {.name = "Aurora Moth", .flees = true, .zoneSize = 8, .chapter = ChapterId::Chapter2},
    {.name = "Cinder Toad", .flees = true, .attacks = 1, .chapter = ChapterId::Chapter2},
    {.name = "Ember Bat", .attacks = 1, .chapter = ChapterId::Chapter2},
    {.name = "Sun Snail", .flees = true, .chapter = ChapterId::Chapter2},
    {.name = "Yeti", .attacks = 2, .chapter = ChapterId::Chapter2},
    {.name = "Magma Serpent", .attacks = 1, .chapter = ChapterId::Chapter2},
    {.name = "Penguin", .flees = true, .chapter = ChapterId::Chapter2},
    {.name = "Diver", .flees = true, .chapter = ChapterId::Chapter2},
    {.name = "Turtle", .flees = true, .chapter = ChapterId::Chapter2},
    {.name = "Tortoise", .flees = true, .chapter = ChapterId::Chapter2},
    {.name = "Fisherman", .floor = "Water", .chapter = ChapterId::Chapter2, .sinks = true, .staysGone = true},
    {.name = "Pirate Boat",
     .attacks = 1,
     .floor = "Water",
     .chapter = ChapterId::Chapter2,
     .sinks = true,
     .staysGone = true},
    {.name = "Pirate Galleon", .attacks = 1, .floor = "Water", .chapter = ChapterId::Chapter2, .sinks = true},
    {.name = "Kraken", .attacks = 1, .floor = "Water", .chapter = ChapterId::Chapter2},
};

// GoogleTest finds this by its argument type and prints the name in failure messages, in place of
// the raw bytes of the struct.
void PrintTo(const Species& species, std::ostream* out) { *out << species.name; }

class SpeciesTest : public EnemyTest, public testing::WithParamInterface<Species> {
protected:
    // Puts the crab on the side of the enemy that faces the middle of the arena. The gap runs from
    // the crab's edge to the enemy's centre, so a caller who wants it edge to edge adds the
    // enemy's radius, as the attack check does.
    static void StandBeside(Player& player, Ref<EnemyEntity> enemy, float gap)
    {
        // The small offset keeps the direction defined for an enemy standing exactly at the
        // origin: it gives (0, 0, -1) where a zero vector would have no direction.
        const Vec3 inwards = Math::Normalize(Math::Flat(Vec3{0, 0, -0.01f} - PositionOf(enemy)));
        PutCrab(player, PositionOf(enemy) + inwards * (Crab().EntityRadius + gap));
    }

    static void ExpectEachAttackToLandAndEnd(Player& player, Ref<EnemyEntity> enemy)
    {
        // Holds states and not hits, so an attack that lands twice counts once.
        std::set<const EnemyState*> landed;
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening, [&] {
            // Asks which state the enemy is in at the moment of the damage. A hit that arrives
            // outside an attack state isn't counted.
            if (const auto* attack = dynamic_cast<const EnemyBaseAttackState*>(StateOf(enemy)))
                landed.insert(attack);
        });
        // Stops as soon as enough different attacks have landed, or after 30 rounds of 2.5
        // seconds. With no attacks expected it doesn't run at all.
        for (int round = 0; round < 30 && Count(landed) < GetParam().attacks; ++round) {
            // Coming and going gives the shy ones a fresh chance to turn on it.
            if (GetParam().flees) {
                PutCrab(player, PositionOf(enemy) + Vec3{0, 0, -9});
                player.Advance(0.3);
            }
            StandBeside(player, enemy, enemy->EntityRadius + 0.2f);
            player.Advance(2.5);
        }
        EXPECT_EQ(Count(landed), GetParam().attacks);
        player.Screenshot("enemies/" + GetParam().name);
        // Lets the attacks that landed come to an end before the caller moves the crab away.
        for (const EnemyState* state : landed)
            if (const auto* attack = dynamic_cast<const EnemySimpleAttackState*>(state)) {
                // A policy may pick the same attack again in the frame in which it ends.
                const int swing = attack->AttackCount;
                EXPECT_TRUE(player.StepUntil([&] { return !attack->IsAttacking || attack->AttackCount > swing; }, 5));
            }
    }

    static void ExpectToFlee(Player& player, Ref<EnemyEntity> enemy)
    {
        // One that also fights runs only from a crab that is out of its reach.
        const bool ran = player.StepUntil([&] {
            // While the enemy isn't fleeing, the crab is put beside it again every 60 frames. A
            // species that also fights gets a gap of 2.2 or 1 at even odds, and one that doesn't
            // always gets 1.
            if (!IsIn<EnemyBaseFleeState>(enemy) && Time::FrameCount() % 60 == 0)
                StandBeside(player, enemy, GetParam().attacks > 0 && Random::Value() < 0.5f ? 2.2f : 1);
            return IsIn<EnemyBaseFleeState>(enemy);
        });
        ASSERT_TRUE(ran);
        const auto gap = [&] {
            return Math::Distance(enemy->GetTransform()->Position(), Crab().GetTransform()->Position());
        };
        // Taken once the flight has begun, so the gap has to grow by 0.3 from there. Entering the
        // state without moving isn't enough.
        const float before = gap();
        EXPECT_TRUE(player.StepUntil([&] { return gap() > before + 0.3f; }, 5));
    }

    static void ExpectToDieAndPay(Player& player, Ref<EnemyEntity> enemy)
    {
        Currency& experience = *CurrencyManager::Instance->XpCurrency;
        // The account and the pickups are counted before the hit, because the experience is
        // expected at once, with no frame in between.
        const int64_t before = experience.CurrencyInAccount();
        const std::size_t pickups = FindComponents<BaseCollectible>().size();
        ASSERT_TRUE(Hit(enemy, enemy->m_Health->Health));
        // A boat pays at once like the others but takes up to 6.5 seconds to disappear, and the
        // checks on mesh, monitor and pickups are passed over for it.
        if (GetParam().sinks) {
            EXPECT_EQ(experience.CurrencyInAccount() - before, enemy->m_EnemyData->XP);
            EXPECT_TRUE(player.StepUntil([&] { return !enemy->GetSceneObject()->IsActiveSelf(); }, 6.5));
            return;
        }

        EXPECT_FALSE(enemy->m_Mesh->IsActiveSelf());
        EXPECT_FALSE(Contains(EnemyMonitor::Instance->AliveEnemies, enemy));
        EXPECT_EQ(experience.CurrencyInAccount() - before, enemy->m_EnemyData->XP);
        EXPECT_EQ(enemy->m_EnemyData->GetCurrentProgressValue(), 1);
        // The mesh is gone at once, but the object itself has to stay active for these 0.4
        // seconds, in which the pickups appear. It then has 0.7 more to switch off, about 1.1
        // after the death.
        player.Advance(0.4);
        EXPECT_GT(FindComponents<BaseCollectible>().size(), pickups);
        EXPECT_TRUE(enemy->GetSceneObject()->IsActiveSelf());
        ASSERT_TRUE(player.StepUntil([&] { return !enemy->GetSceneObject()->IsActiveSelf(); }, 0.7));
    }
};

TEST_P(SpeciesTest, MeetsTheCrabDiesAndComesBackWhole)
{
    const Species& species = GetParam();
    const auto meet = [&](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const Ref<EnemyEntity> enemy = Spawn(player, AddZone({0, 0, 0}, species.zoneSize), species.name);
        const auto detector = enemy->GetComponent<EnemyTargetDetector>();
        // Nothing may be detected before the crab comes close, or the check after it would prove
        // nothing.
        EXPECT_FALSE(detector->HasDetectedEnemy());
        StandBeside(player, enemy, 0.7f);
        EXPECT_TRUE(detector->HasDetectedEnemy());

        // Two seconds beside the crab must cost it no health. The hit of 1 then tells the two
        // kinds apart: one that hits back hurts the crab at once, while one that needed provoking
        // does no harm until its attack.
        if (species.needsProvoking || species.hitsBack) {
            player.Advance(2);
            StandBeside(player, enemy, 0.7f);
            EXPECT_EQ(Crab().m_Health->Health, 100000);
            Hit(enemy, 1);
            EXPECT_EQ(Crab().m_Health->Health < 100000, species.hitsBack);
        }
        if (species.flees)
            ExpectToFlee(player, enemy);
        ExpectEachAttackToLandAndEnd(player, enemy);

        // Far enough off for the enemy to lose interest. It gets 30 seconds to fall idle, which
        // isn't asked of gliders because they have no idle state.
        PutCrab(player, {0, 0, -16});
        ASSERT_TRUE(species.glides || Enters<EnemyBaseIdleState>(player, enemy, 30));
        // Those that ran or fought have left their place and must be back within 0.3 of it.
        // PositionOf is relative to the arena, so Arena is added to compare it with
        // InitialPosition.
        if (!species.glides && (species.flees || species.attacks > 0))
            EXPECT_LT(Math::Distance(PositionOf(enemy) + Arena, enemy->InitialPosition), 0.3f);
        PutCrab(player, {0, 0, -9});
        // The enemy has to be active and enabled before it is killed.
        ASSERT_TRUE(player.StepUntil([&] { return enemy->IsActiveAndEnabled(); }, 3));
        ExpectToDieAndPay(player, enemy);
        if (species.staysGone)
            return;

        const auto otherZone = AddZone({3, 0, 1});
        // The pool has to hand back the very same object. The checks below look for traces of its
        // first life: the old zone, lost health, a hidden mesh or a death flag still set.
        ASSERT_EQ(Spawn(player, otherZone, species.name), enemy);
        EXPECT_EQ(enemy->GetComponent<EnemyBrain>()->Context().PreyZone, otherZone);
        EXPECT_EQ(enemy->m_Health->Health, enemy->m_EnemyData->m_Health);
        EXPECT_TRUE(enemy->m_Mesh->IsActiveInHierarchy() && enemy->CanBeAttacked && !enemy->IsDead);
        // Height stands in for the idle state of gliders.
        EXPECT_TRUE(species.glides ? PositionOf(enemy).y > 1 : IsIn<EnemyBaseIdleState>(enemy));
    };
    StartInArena(meet, species.floor, species.chapter);
}

// GoogleTest allows no spaces in test names, so Small Crab becomes SmallCrab.
INSTANTIATE_TEST_SUITE_P(Every, SpeciesTest, testing::ValuesIn(AllSpecies),
                         [](const auto& row) { return Strings::Replace(row.param.name, " ", ""); });

// Uses the plain fixture and so runs once, not once per species.
TEST_F(EngineTest, EveryRecordedSpeciesHasARowInTheSpeciesTest)
{
    for (const auto& data : Assets::Load<AllEnemyEntityCollection>("All Enemies")->Data) {
        // Compares whole names, so the row Snail matches Snail Data but not Snail Queen Data.
        const auto isIts = [&](const Species& species) { return species.name + " Data" == data->Name(); };
        EXPECT_TRUE(std::ranges::any_of(AllSpecies, isIts)) << data->Name();
    }
}

} // namespace
} // namespace Pelanor
