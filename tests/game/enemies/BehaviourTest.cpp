/*
 * Checks how walking enemies behave in the arena and how their data turns into damage, loot and
 * experience. Most tests spawn an enemy in a zone, place the crab to set off a state, step the
 * game and then read the enemy's state, position or health. Others call a state, the enemy or the
 * registry directly, without a step in between, so that nothing else can act meanwhile. The last
 * two need no creature at all and work on enemy data alone. Managers and loaded data are shared,
 * so the tests compare against values read beforehand.
 */
#include "engine/core/Numbers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/stats/StatsManager.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/states/attack/EnemyMeleeAttackState.h"
#include "game/enemies/states/flee/EnemyFleeState.h"
#include "game/enemies/states/manoeuvres/EnemyShellTuckState.h"
#include "game/enemies/states/manoeuvres/EnemyStrafeState.h"
#include "game/enemies/states/stun/EnemyStunStates.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

TEST_F(EnemyTest, ALobsterChasesToTheEndOfItsLeashAndKillsACrabThatStays)
{
    StartInArena([](Player& player) {
        const auto lobster = Spawn(player, AddZone({0, 0, 0}), "Lobster");
        PutCrab(player, {0, 0, -3.5f});
        ASSERT_TRUE(Enters<EnemyBaseChaseState>(player, lobster, 1));
        // The crab backs off from z -4 to -9 in eleven steps of half a metre, one every 0.1 s, and
        // so draws the lobster to the end of its leash.
        for (int step = 8; step <= 18; ++step) {
            PutCrab(player, {0, 0, -0.5f * static_cast<float>(step)});
            player.Advance(0.1);
        }
        player.Advance(2);
        // The crab waits at -9, but the lobster must have stopped short of -6.2. The second bound
        // shows that it did give chase.
        EXPECT_GT(PositionOf(lobster).z, -6.2f);
        EXPECT_LT(PositionOf(lobster).z, -2);

        // Back within reach and standing still, the crab is killed, and with its target dead the
        // lobster has to turn home.
        PutCrab(player, {0, 0, -3});
        EXPECT_TRUE(player.StepUntil([] { return Crab().IsDead; }));
        EXPECT_TRUE(Enters<EnemyBaseGoBackState>(player, lobster, 2));
    });
}

TEST_F(EnemyTest, ALeftLobsterPausesWalksHomeAndSettlesIntoItsSpawnPose)
{
    StartInArena([](Player& player) {
        const auto lobster = Spawn(player, AddZone({0, 0, 0}), "Lobster");
        const Vec3 home = lobster->InitialPosition;
        const Quat facing = lobster->InitialRotation;
        PutCrab(player, {0, 0, -3.5f});
        ASSERT_TRUE(Enters<EnemyBaseChaseState>(player, lobster, 1));
        // Lets the chase cover some ground, so that there is a way home to walk.
        player.Advance(0.6);
        PutCrab(player, {0, 0, -30});
        ASSERT_TRUE(Enters<EnemyBaseGoBackState>(player, lobster, 3));
        const double left = Time::Now();
        const Vec3 stoppedAt = lobster->GetTransform()->Position();

        // It waits a second or more where it stopped, then walks.
        player.Advance(0.9);
        EXPECT_LT(Math::Distance(lobster->GetTransform()->Position(), stoppedAt), 0.05f);
        // The pause already took 0.9 s and this wait allows 2.5 s more. The check after it is the
        // tighter one: the first steps must come within 3.1 s of giving up.
        ASSERT_TRUE(player.StepUntil(
            [&] { return Math::Distance(lobster->GetTransform()->Position(), stoppedAt) > 0.1f; }, 2.5));
        EXPECT_LE(Time::Now() - left, 3.1);

        // Near home it snaps into its spawn pose in 0.4 s, and is idle again.
        ASSERT_TRUE(Enters<EnemyBaseIdleState>(player, lobster, 10));
        EXPECT_LT(Math::Distance(Math::Flat(lobster->GetTransform()->Position()), Math::Flat(home)), 0.01f);
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation.
        EXPECT_GT(std::abs(glm::dot(lobster->GetTransform()->Rotation(), facing)), 0.9999f);
    });
}

// Starts a real swing and then calls its damage step by hand for a table of crab positions. Reach
// is the crab's radius plus the attack range plus the grace. With a start distance of 2 and a
// grace of 0.5, say, a blow would land at 2.45 and miss at 2.55. To the side it lands at 34
// degrees either way and misses at 36.
TEST_F(EnemyTest, AMeleeBlowLandsALittleFurtherAndWiderThanASwingMayStart)
{
    StartInArena([](Player& player) {
        // Several rows hurt the crab in turn, and it has to survive them all for the later rows to
        // mean anything.
        Crab().m_Health->SetHealth(1000000);
        const auto lobster = Spawn(player, AddZone({0, 0, 0}), "Lobster");
        PutCrab(player, {0, 0, -2});
        ASSERT_TRUE(Enters<EnemyMeleeAttackState>(player, lobster, 3));
        auto& swing = dynamic_cast<EnemyMeleeAttackState&>(*StateOf(lobster));

        // Within one frame, so that the brain does not move on between the rows.
        const Transform& body = *lobster->GetTransform();
        // Distances run from centre to centre, so the crab's radius is part of the reach.
        const float start = Crab().EntityRadius + lobster->m_EnemyData->m_AttackRange;
        const float grace = lobster->m_EnemyData->m_AttackHitGraceRange;
        const struct {
            float distance, degrees;
            bool hit;
        } rows[] = {
            {start + grace - 0.05f, 0, true}, {start + grace + 0.05f, 0, false}, {start - 0.2f, 34, true},
            {start - 0.2f, -34, true},        {start - 0.2f, 36, false},
        };
        for (const auto& row : rows) {
            const Vec3 ahead = Planar::Turned(Math::Normalize(Math::Flat(body.Forward())), row.degrees);
            // Moves the crab directly, without letting a frame pass, so the lobster's position and
            // facing are the same for each row.
            Crab().GetTransform()->SetPosition(body.Position() + ahead * row.distance);
            // Set again for each row, so that every blow is judged as part of a swing in progress,
            // whatever the row before left behind.
            swing.IsAttacking = true;
            const int before = Crab().m_Health->Health;
            swing.ApplyDamage();
            EXPECT_EQ(Crab().m_Health->Health < before, row.hit) << row.distance << " m at " << row.degrees;
        }
    });
}

TEST_F(EnemyTest, AStunCutsASwingShortAndThenHasACooldown)
{
    StartInArena([](Player& player) {
        const auto lobster = Spawn(player, AddZone({0, 0, 0}), "Lobster");
        PutCrab(player, {0, 0, -2});
        ASSERT_TRUE(Enters<EnemyBaseAttackState>(player, lobster));
        const auto& attack = dynamic_cast<EnemySimpleAttackState&>(*StateOf(lobster));
        // The stun has to fall while a swing is under way, or there would be nothing to cut short.
        ASSERT_TRUE(player.StepUntil([&] { return attack.IsAttacking; }));
        ASSERT_TRUE(player.StepUntil([&] { return lobster->TryApplyStun(2); }, 0.1));
        // A second stun is refused as soon as the first has been accepted.
        EXPECT_FALSE(lobster->TryApplyStun(2));

        // Read after the stun took hold. If the cut swing still landed its blow, health would drop
        // below this. The comparison allows more health, but not less.
        const int health = Crab().m_Health->Health;
        // 1.9 s into a stun of 2 s, just before its end.
        player.Advance(1.9);
        player.Screenshot("enemies/stunned");
        EXPECT_TRUE(IsIn<EnemyBaseStunState>(lobster));
        EXPECT_GE(Crab().m_Health->Health, health);
        ASSERT_TRUE(Enters<EnemyBaseAttackState>(player, lobster, 1));
        // The lobster is fighting again and is still refused a stun, so the cooldown outlasts the
        // stun itself.
        EXPECT_FALSE(lobster->TryApplyStun(2));
    });
}

/// Reaches the stun state's resistance, which only content sets.
struct ResistanceOf : EnemyGroundedStunState {
    static float& Of(EnemyState& state) { return static_cast<ResistanceOf&>(state).m_StunResistance; }
};

// A stun can be refused in two ways: by the cooldown, in silence, or by a resistance roll, which
// raises the event. The test goes through both and then lets a stun succeed, which must not raise
// the event either.
TEST_F(EnemyTest, OnlyAResistedRollTellsOfAStunRefused)
{
    StartInArena([](Player& player) {
        const auto lobster = Spawn(player, AddZone({0, 0, 0}), "Lobster");
        PutCrab(player, {0, 0, -2});
        int resisted = 0;
        lobster->GetComponent<EnemyBrain>()->OnStunResisted.Subscribe(Owner::Process(), [&] { ++resisted; });

        ASSERT_TRUE(player.StepUntil([&] { return lobster->TryApplyStun(1); }, 0.5));
        ASSERT_TRUE(player.StepUntil([&] { return IsIn<EnemyBaseStunState>(lobster); }, 0.5));
        // Kept while the stun is the current state, because StateOf would give another state once
        // it is over. The same object is used again for the next stun, so changes made to it below
        // take effect.
        EnemyState& stun = *StateOf(lobster);
        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<EnemyBaseStunState>(lobster); }, 2));

        // At 1 every roll resists and at 0 none does, which takes chance out of the test.
        ResistanceOf::Of(stun) = 1;
        // The resistance is already full here, yet no event comes: the cooldown is looked at first
        // and the roll never happens.
        EXPECT_FALSE(lobster->TryApplyStun(1));
        EXPECT_EQ(resisted, 0) << "the cooldown refuses without a word";
        // Long enough for the cooldown to run out, so that the next refusal can only come from the
        // roll.
        player.Advance(8.1);
        EXPECT_FALSE(lobster->TryApplyStun(1));
        EXPECT_EQ(resisted, 1);
        ResistanceOf::Of(stun) = 0;
        // Accepted in the same frame as the resisted try, so a resisted stun does not start a new
        // cooldown.
        EXPECT_TRUE(lobster->TryApplyStun(1));
        EXPECT_EQ(resisted, 1);
    });
}

// Speed 6 is asked for after the first slowdown and must still come out as 3. The second slowdown,
// 3 s later, renews the time but does not stack, or the speed would be 1.5. At 7 s, 4 s after the
// renewal, the lobster is still slow, and at 8.1 s it is back at 6. Without the renewal the first
// slowdown would have had to last more than 7 s.
TEST_F(EnemyTest, ASlowdownScalesWhateverSpeedTheStatesAskFor)
{
    StartInArena([](Player& player) {
        const auto lobster = Spawn(player, AddZone({0, 0, 0}), "Lobster");
        const auto mover = lobster->GetComponent<EnemyMovement>();
        mover->Slowdown();
        mover->SetSpeed(6);
        player.Advance(3);
        mover->Slowdown();
        player.Advance(4);
        EXPECT_FLOAT_EQ(lobster->m_Agent->Speed, 3);
        player.Advance(1.1);
        EXPECT_FLOAT_EQ(lobster->m_Agent->Speed, 6);
    });
}

TEST_F(EnemyTest, HittingOneHermitRousesItsNeighbourWhichTucksAfterItsSwing)
{
    StartInArena([](Player& player) {
        const auto zone = AddZone({0, 0, 0}, 2);
        const auto victim = Spawn(player, zone, "Hermit"), neighbour = Spawn(player, zone, "Hermit");
        PutCrab(player, {0, 0, -2.5f});
        // Five seconds of idling show that the crab alone, at this distance, does not rouse the
        // neighbour. What follows is therefore owed to the hit on the other hermit.
        player.Advance(5);
        EXPECT_TRUE(IsIn<EnemyBaseIdleState>(neighbour));

        Hit(victim, 1);
        ASSERT_TRUE(Enters<EnemyShellTuckState>(player, neighbour));
        player.Advance(0.3);
        player.Screenshot("enemies/tucked");
        // While tucked, the hermit takes neither a hit nor a stun.
        EXPECT_FALSE(Hit(neighbour, 1));
        EXPECT_FALSE(neighbour->TryApplyStun(1));
        // About 1.1 s after the tuck began the shell is open again and the same hit counts.
        player.Advance(0.8);
        EXPECT_TRUE(Hit(neighbour, 1));
    });
}

TEST_F(EnemyTest, AMantisShrimpCirclesAfterItsFlurryUntilItIsHit)
{
    StartInArena([](Player& player) {
        const auto shrimp = Spawn(player, AddZone({0, 0, 0}), "Mantis Shrimp");
        PutCrab(player, {0, 0, -2.5f});
        ASSERT_TRUE(Enters<EnemyStrafeState>(player, shrimp));
        const Vec3 from = PositionOf(shrimp);
        // A hit right at the start of the circling does not end it: 0.55 s later the shrimp still
        // circles and has moved more than half a metre.
        Hit(shrimp, 1);
        player.Advance(0.55);
        EXPECT_TRUE(IsIn<EnemyStrafeState>(shrimp));
        EXPECT_GT(Math::Distance(PositionOf(shrimp), from), 0.5f);

        // The same hit, now that the circling has gone on for a while, ends it within two steps.
        Hit(shrimp, 1);
        player.Step(2);
        EXPECT_FALSE(IsIn<EnemyStrafeState>(shrimp));
        // Once the circling is over, the agent must be turning the shrimp by itself again.
        EXPECT_TRUE(shrimp->m_Agent->AutoTurn);
    });
}

TEST_F(EnemyTest, AMantisShrimpsCutFlurryGoesOnWhenItIsBackSoonAndStartsAfreshLater)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto shrimp = Spawn(player, AddZone({0, 0, 0}), "Mantis Shrimp");
        // The strikes already counted as the flurry is entered.
        int countOnEntry = -1;
        const Lifetime listening;
        shrimp->GetComponent<EnemyBrain>()->OnCurrentStateChange.Subscribe(&listening, [&](EnemyState* state) {
            // The event fires for every state change, so the cast picks out the flurry and leaves
            // the count alone for other states.
            if (const auto* flurry = dynamic_cast<EnemyRandomAttackCountState*>(state))
                countOnEntry = flurry->AttackCount;
        });
        auto faceIt = [&] {
            PutCrab(player, PositionOf(shrimp) + Math::Flat(shrimp->GetTransform()->Forward()) * 1.5f);
        };
        // Cuts the flurry after its first strike and comes back that much later.
        auto cutAfterFirstStrike = [&](double away) {
            faceIt();
            // Expectations stand here instead of assertions because this lambda returns a value,
            // and a fatal assertion returns from its function without one.
            EXPECT_TRUE(Enters<EnemyRandomAttackCountState>(player, shrimp));
            auto& flurry = dynamic_cast<EnemyRandomAttackCountState&>(*StateOf(shrimp));
            // Waits until the first strike is counted and also finished, so that the cut falls
            // between two strikes.
            EXPECT_TRUE(player.StepUntil([&] { return flurry.AttackCount == 1 && !flurry.IsAttacking; }, 4));
            PutCrab(player, {0, 0, -40});
            EXPECT_TRUE(player.StepUntil([&] { return !IsIn<EnemyRandomAttackCountState>(shrimp); }, 2));
            player.Advance(away);
            // Clears the count from the first entry. Should the shrimp not come back, -1 is
            // returned and the comparison fails instead of passing on an old value.
            countOnEntry = -1;
            faceIt();
            EXPECT_TRUE(Enters<EnemyRandomAttackCountState>(player, shrimp, 1.5));
            return countOnEntry;
        };

        // Away for 0.3 s, the shrimp comes back to a flurry that still counts its first strike.
        EXPECT_EQ(cutAfterFirstStrike(0.3), 1) << "the cut series resumes";
        auto& flurry = dynamic_cast<EnemyRandomAttackCountState&>(*StateOf(shrimp));
        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<EnemyRandomAttackCountState>(shrimp); }, 6));
        // The strike before the cut belongs to the total, so the resumed flurry ends at 2 or 3
        // strikes altogether.
        EXPECT_GE(flurry.AttackCount, 2);
        EXPECT_LE(flurry.AttackCount, 3);

        // Lets the finished flurry pass before the next one is cut.
        player.Advance(2);
        EXPECT_EQ(cutAfterFirstStrike(3.2), 0) << "a series left longer than its reset delay starts afresh";
    });
}

// The crab throws the counter hit back from inside its own damage event, so an urchin that kept
// answering would nest one call in the next. The returned hit is of the Reflected kind and has no
// damage. The test after this one has an urchin answer Reflected hits of 1, so do not read this as
// a rule for the kind alone.
TEST_F(EnemyTest, AReflectedCounterHitIsNotAnsweredAgain)
{
    StartInArena([](Player& player) {
        const auto urchin = Spawn(player, AddZone({0, 0, 0}), "Urchin");
        PutCrab(player, {0, 0, -2});
        int counterHits = 0;
        Crab().OnTakeDamageFromEnemy.Subscribe(urchin, [&] {
            // The limit of 5 ends such a chain. A failure then shows as a wrong count instead of
            // endless recursion.
            if (++counterHits < 5)
                urchin->TakeDamageFromEntity(&Crab(), 0, HealthComponent::DamageType::Reflected);
        });
        Hit(urchin, 1);
        EXPECT_EQ(counterHits, 1);
    });
}

TEST_F(EnemyTest, ElectricAndPoisonousEnemiesAnswerHitsOnlyAsTheirKindsDo)
{
    using Kind = HealthComponent::DamageType;
    // One row says which kind of hit a species receives, whether it answers, and with what share
    // of its own damage. Where it does not answer, the last two fields are not read.
    struct Case {
        const char* species;
        Kind received;
        bool answers;
        Kind answer;
        float share;
    };
    // The jellyfish leaves a reflected hit unanswered, while the urchin answers both kinds alike.
    const Case cases[] = {
        {"Jellyfish", Kind::Normal, true, Kind::Electric, 0.5f},
        {"Jellyfish", Kind::Reflected, false, Kind::Electric, 0},
        {"Urchin", Kind::Normal, true, Kind::Poison, 1},
        {"Urchin", Kind::Reflected, true, Kind::Poison, 1},
    };
    StartInArena([&](Player& player) {
        Crab().m_Health->SetHealth(100000);
        PutCrab(player, {0, 0, -2});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.species) + " hit by kind " + std::to_string(static_cast<int>(c.received)));
            const auto enemy = Spawn(player, AddZone({0, 0, 0}), c.species);
            std::vector<std::pair<int, Kind>> answers;
            const Lifetime listening;
            Crab().OnTakeDamageFromEnemy.Subscribe(
                &listening, [&](Ref<Entity>, int amount, Kind kind, bool) { answers.emplace_back(amount, kind); });
            // Two hits with no step between them must bring two answers, so an answer has no
            // cooldown. As no time passes, none of the recorded hits can come from an ordinary
            // attack.
            enemy->TakeDamageFromEntity(&Crab(), 1, c.received);
            enemy->TakeDamageFromEntity(&Crab(), 1, c.received);
            if (c.answers) {
                // The answer follows the enemy's own damage, not the hit of 1: a jellyfish with
                // damage 10 would answer with 5.
                const int expected = Numbers::ToInt(c.share * static_cast<float>(enemy->Damage()));
                // Builds a list of two equal entries, so amount, kind and number of answers are
                // compared at once.
                EXPECT_EQ(answers, (std::vector<std::pair<int, Kind>>(2, {expected, c.answer})));
            } else {
                EXPECT_TRUE(answers.empty());
            }
            // Clears the place for the next row, whose enemy spawns in a zone at the same spot.
            enemy->DespawnWithoutDeath();
        }
    });
}

TEST_F(EnemyTest, HurtEnemiesPlayTheirHitEffectsOnlyWhenAHitHurts)
{
    StartInArena([&](Player& player) {
        PutCrab(player, {0, 0, -2});
        // Each species' own hit effect, as its template names it.
        const std::pair<const char*, const char*> cases[] = {{"Jellyfish", "Sparks"}, {"Urchin", "Venom"}};
        for (const auto& [species, effectName] : cases) {
            SCOPED_TRACE(species);
            const auto enemy = Spawn(player, AddZone({0, 0, 0}), species);
            OptionalRef<ParticleSystem> effect;
            // Looks through all particle systems below the enemy by name. If none fits, the
            // reference stays empty, and the assertion after the loop stops the test before it is
            // used.
            for (const Ref<ParticleSystem>& candidate : enemy->GetComponentsInChildren<ParticleSystem>())
                if (candidate->Name() == effectName)
                    effect = candidate;
            ASSERT_TRUE(effect);
            // Starts from silence, so that an effect already running at the spawn is not taken for
            // an answer to the hit.
            effect->StopAndClear();
            // A hit of 0 reaches the enemy but does not hurt, so the effect must stay still. The
            // hit of 1 after it differs in nothing else.
            enemy->TakeDamageFromEntity(&Crab(), 0, HealthComponent::DamageType::Normal);
            EXPECT_FALSE(effect->IsPlaying());
            enemy->TakeDamageFromEntity(&Crab(), 1, HealthComponent::DamageType::Normal);
            EXPECT_TRUE(effect->IsPlaying());
            enemy->DespawnWithoutDeath();
        }
    });
}

TEST_F(EnemyTest, IdlePreySleepsOutOfViewAndOnlyTheLivingWake)
{
    StartInArena([](Player& player) {
        const auto zone = AddZone({0, 0, 0}, 3);
        const auto sleeper = Spawn(player, zone, "Snail"), despawned = Spawn(player, zone, "Snail");
        despawned->DespawnWithoutDeath();
        EXPECT_FALSE(Contains(EnemyMonitor::Instance->AliveEnemies, despawned));
        // Leaving without a death must not count as progress for the species.
        EXPECT_EQ(sleeper->m_EnemyData->GetCurrentProgressValue(), 0);

        // At this distance the snail is switched off. It is then passed over by the search for the
        // closest enemy as well, although it lives.
        PutCrab(player, {0, 0, 60});
        ASSERT_TRUE(player.StepUntil([&] { return !sleeper->IsActiveAndEnabled(); }, 5));
        EXPECT_NE(EnemyMonitor::Instance->GetClosestEnemy(Arena, nullptr, 0), sleeper);

        // Coming near wakes the sleeper only. The despawned snail belongs to the same zone and
        // must stay inactive.
        PutCrab(player, {0, 0, -9});
        ASSERT_TRUE(player.StepUntil([&] { return sleeper->IsActiveAndEnabled(); }, 5));
        EXPECT_EQ(EnemyMonitor::Instance->GetClosestEnemy(Arena, nullptr, 0), sleeper);
        EXPECT_FALSE(despawned->IsActiveAndEnabled());
    });
}

TEST_F(EnemyTest, TheRegistryFindsTheClosestThatCanPayAndOnlyADeathCountsOrPays)
{
    StartInArena([](Player& player) {
        const auto zone = AddZone({0, 0, 0}, 3);
        const auto first = Spawn(player, zone, "Snail"), second = Spawn(player, zone, "Snail");
        EnemyMonitor& monitor = *EnemyMonitor::Instance;
        const CurrencyManager& currencies = *CurrencyManager::Instance;
        const Vec3 atFirst = first->GetTransform()->Position();

        // With no currency named, any enemy will do. A search for experience finds nobody,
        // although the kill at the end of this test does pay some.
        EXPECT_EQ(monitor.GetClosestEnemy(atFirst, nullptr, 0), first);
        EXPECT_EQ(monitor.GetClosestEnemy(atFirst, currencies.MeatCurrency, 0), first);
        EXPECT_EQ(monitor.GetClosestEnemy(atFirst, currencies.XpCurrency, 0), nullptr);
        // Asked for area 2, the search passes over the nearer snail while it is in area 3 and
        // gives the other one. The number is put back before the kill.
        first->AreaNumber = 3;
        EXPECT_EQ(monitor.GetClosestEnemy(atFirst, nullptr, 2), second);
        first->AreaNumber = 0;

        int deaths = 0;
        monitor.EnemyDeathEvent.Subscribe(first, [&] { ++deaths; });
        GameplayRecords& records = *GameplayRecords::Instance;
        // Records and account may already hold something from before, so only the differences are
        // checked.
        const int kills = records.GetRecord(RecordType::KillEnemy);
        const int64_t experience = currencies.XpCurrency->CurrencyInAccount();

        // Registered twice, it stands twice; leaving without a death takes one away and counts nothing.
        monitor.AddAliveEnemy(second);
        EXPECT_EQ(std::ranges::count(monitor.AliveEnemies, second), 2);
        second->DespawnWithoutDeath();
        EXPECT_EQ(std::ranges::count(monitor.AliveEnemies, second), 1);
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(records.GetRecord(RecordType::KillEnemy), kills);

        // With no boost and a multiplier of 1, the payment must equal the plain XP value of the
        // data. Otherwise the last check would have to allow for them.
        ASSERT_EQ(StatsManager::Instance->GetStatValue(StatsType::XPBoost), 0);
        ASSERT_EQ(currencies.GetXpMultiplierForArea(0), 1);
        // A hit for all the health it has left kills the snail at once. The death is reported,
        // recorded and paid by the time the call returns.
        Hit(first, first->m_Health->Health);
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(records.GetRecord(RecordType::KillEnemy), kills + 1);
        EXPECT_FALSE(Contains(monitor.AliveEnemies, first));
        EXPECT_EQ(currencies.XpCurrency->CurrencyInAccount(), experience + first->m_EnemyData->XP);
    });
}

// A kill worth less than the gap to the next level is paid in full: 49 with 50 missing gives 49.
// One that would reach the level is cut to 5 below the gap, so 50 or 80 with 50 missing gives 45.
// With only 3 missing that would be negative, and 0 is paid.
TEST_F(EnemyTest, ACappedKillStopsShortOfTheNextLevel)
{
    StartInArena([](Player& player) {
        struct Row {
            int64_t shortOfNextLevel;
            int worth;
            int64_t paid;
        };
        const Row rows[] = {{50, 49, 49}, {50, 50, 45}, {50, 80, 45}, {3, 2, 2}, {3, 3, 0}, {3, 9, 0}};
        const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
        const UserLevelsData& levels = *PlayerLevelManager::Instance->PlayerLevelsData;
        const auto snail = Assets::Load<EnemyEntityData>("Snail Data");
        for (const Row& row : rows) {
            // Experience only grows, so go up to the first level that leaves room for the row.
            const auto target = [&](int tier) {
                return levels.GetDataAtTier(tier).m_CumulativeXpAmount - row.shortOfNextLevel;
            };
            int tier = levels.CurrentTier();
            // Skips tiers whose target the account has already passed, and tiers too narrow to
            // hold the gap. With level ends at 100, 130 and 250, an account of 99 and a gap of 50,
            // the targets 50 and 80 are passed and 200 fits, so 101 is added. The test for tier 0
            // keeps the lookup from going below the first tier.
            while (target(tier) < xp->CurrencyInAccount() ||
                   (tier > 0 && target(tier) < levels.GetDataAtTier(tier - 1).m_CumulativeXpAmount))
                ++tier;
            xp->AddToAccount(levels.GetDataAtTier(tier).m_CumulativeXpAmount - row.shortOfNextLevel -
                             xp->CurrencyInAccount());
            // Makes sure that the row starts with exactly the gap it names, since the payment
            // depends on it.
            ASSERT_EQ(levels.GetDataAtTier(levels.CurrentTier()).m_CumulativeXpAmount - xp->CurrencyInAccount(),
                      row.shortOfNextLevel);
            // Changes the loaded data itself, not a copy, so each row sets its own worth before
            // its snail is made.
            snail->XP = row.worth;
            const auto enemy = InstantiateYaml("{prefab: snail_enemy, EnemyXP: {m_EnsureXpNotLevelUp: true}}")
                                   ->GetComponent<EnemyEntity>();
            enemy->SetAsSpawned(nullptr);
            player.Advance(0.3);
            const int64_t before = xp->CurrencyInAccount();
            Hit(enemy, enemy->m_Health->Health);
            EXPECT_EQ(xp->CurrencyInAccount() - before, row.paid)
                << row.shortOfNextLevel << " short, worth " << row.worth;
        }
    });
}

TEST_F(EnemyTest, APreyFarFromItsZoneFleesHomewardEvenWhenTheCrabStandsThatWay)
{
    StartInArena([](Player& player) {
        const auto snail = Spawn(player, AddZone({0, 0, 0}), "Snail");
        // Puts the snail 2.6 m from the zone's centre, with the crab then standing between it and
        // home. Fleeing straight from the crab would raise z, while running home lowers it.
        snail->m_Agent->Warp(Arena + Vec3{0, 0, 2.6f});
        player.Advance(0.2);
        // Beyond its bound, but near enough that a probe homeward reaches back inside it.
        PutCrab(player, {0, 0, 1.6f});
        ASSERT_TRUE(Enters<EnemyFleeState>(player, snail, 3));
        const float from = PositionOf(snail).z;
        player.Advance(2);
        // Still fleeing, so the way covered is owed to the flight and not to a walk home.
        ASSERT_TRUE(IsIn<EnemyFleeState>(snail));
        EXPECT_LT(PositionOf(snail).z, from - 0.5f) << "it runs towards its zone, not away from the crab";
    });
}

TEST_F(EnemyTest, CreaturesWithoutAZoneKeepToTheirSpawnPointAndABrokenBrainStaysIdle)
{
    StartInArena([](Player& player) {
        // The order matters: the spawn pose is recorded only after the warp, so that the
        // creature's home is the arena point and not wherever the prefab appeared. Being spawned
        // with no zone, it has nothing but this pose to keep to.
        const auto place = [](const std::string& yaml) {
            const auto enemy = InstantiateYaml(yaml)->GetComponent<EnemyEntity>();
            enemy->m_Agent->Warp(Arena);
            enemy->m_Agent->SetEnabled(true);
            enemy->UpdateInitialPositionAndRotation();
            enemy->SetAsSpawned(nullptr);
            return enemy;
        };
        // Announced before the broken brain is made, since its missing idle state, a YAML null, is
        // reported as an error.
        player.ExpectError("lacks a state");
        const auto stray = place("{prefab: small_crab_enemy, EnemyFleeBrain: {m_FleeState: {m_TryTimes: 0}}}");
        const auto broken = place("{prefab: snail_enemy, EnemyFleeBrain: {m_IdleState: ~}}");
        player.Advance(3);
        // The crab comes up from the same side ten times, a second apart, and drives the creature
        // towards positive z. It must give way by more than 1 m and yet end within 3.5 m.
        for (int i = 0; i < 10; ++i) {
            PutCrab(player, PositionOf(stray) + Vec3{0, 0, -1.5f});
            player.Advance(1);
        }
        EXPECT_GT(PositionOf(stray).z, 1);
        EXPECT_LT(Math::Length(PositionOf(stray)), 3.5f);
        // Without an idle state the brain enters no state at all.
        EXPECT_EQ(StateOf(broken), nullptr);
    });
}

TEST_F(EnemyTest, AffinitiesChangeDamageAndAreDescribed)
{
    Start([](Player&) {
        const auto data = Assets::Create<EnemyEntityData>();
        // Blunt stands here twice. The first entry decides the damage, while the description lists
        // both.
        data->m_DamageAffinities = {{DamageType::Blunt, 50}, {DamageType::Slash, -150}, {DamageType::Blunt, -100}};
        // 15 with 50 percent more is 22.5, which comes out as 22. Adding up both Blunt entries
        // would give 7 or 8 instead.
        EXPECT_EQ(data->GetModifiedDamage(15, DamageType::Blunt), 22);
        // A reduction of 150 percent would give -7.5. Damage stops at 0, so a hit never heals.
        EXPECT_EQ(data->GetModifiedDamage(15, DamageType::Slash), 0);
        EXPECT_EQ(data->GetModifiedDamage(15, DamageType::Piercing), 15);
        // The entries appear in their own order. A raise gets a plus sign, -150 is printed as it
        // stands, and exactly -100 becomes the word Immune.
        EXPECT_THAT(data->GetDescription("Shy."),
                    testing::MatchesRegex("Shy.\n\n<color=#FFDF4F><b>.+</b></color>\n<sprite=[0-9]+>Blunt: \\+50%\n"
                                          "<sprite=[0-9]+>Slash: -150%\n<sprite=[0-9]+>Blunt: Immune"));
    });
}

TEST_F(EnemyTest, ATierScalesHealthDamageAndEachKindOfLoot)
{
    Start([](Player&) {
        EnemyRuntimeData king;
        const auto data = Assets::Load<EnemyEntityData>("King Lobster Data");
        // Each kind of value has its own multiplier, so a different number shows which one was
        // applied. A health multiplier of 0 still leaves 1 health, and an enemy is never made
        // dead.
        king.Initialize(data,
                        {.HealthMultiplier = 0, .DamageMultiplier = 2, .MeatMultiplier = 2, .GemMultiplier = 1.5f});
        EXPECT_EQ(king.MaxHealth, 1);
        EXPECT_EQ(king.Damage, 2 * data->m_Damage);
        ASSERT_GE(Count(king.DroppableItems), 2) << "the trinket drop comes after these";
        EXPECT_EQ(king.DroppableItems[0].Amount, 2 * data->DroppableItemList[0].Amount);
        // The amount is 3 times 1.5, or 4.5. Halves go to the even number, so 4 and not 5 are
        // dropped.
        EXPECT_EQ(king.DroppableItems[1].Amount, 4) << "4.5 goes to the even neighbour";
    });
}

} // namespace
} // namespace Pelanor
