/*
 * Puts creatures and their shots in front of the crab and samples, at set moments, what the player
 * sees of an attack's warning and which hits follow. A typical test spawns a creature, places the
 * crab in range, waits until the wanted state is entered, notes the time and steps to moments
 * counted from it. Those moments have to rise, since time runs one way, and the hit listeners are
 * in place before the first blow can land. Where blows are expected, the crab gets a huge health
 * first so that it outlives them. The later tests throw a comet and a shot without any brain
 * behind them, and watch a gull flee.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/projectiles/EnemyProjectile.h"
#include "game/enemies/projectiles/MiniCometProjectile.h"
#include "game/enemies/states/EnemyState.h"
#include "game/enemies/states/aerial/BirdEscapes.h"
#include "game/enemies/states/attack/EnemyGiantDoubleAttackState.h"
#include "game/enemies/states/ranged/SprayAttackStates.h"
#include "game/enemies/states/warned/ChargedAttackStates.h"
#include "game/enemies/states/warned/InstantAttackStates.h"
#include "game/enemies/states/warned/SlamAttackStates.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

/// Counts the hits that the crab takes from creatures while it lives.
struct HitCounter {
    int hits = 0;
    Lifetime listening;
    // The handler keeps a pointer to this object, so a copied or moved counter would leave it
    // counting into the first one. Build it as a local and leave it there; a new counter starts at
    // zero in the middle of a test.
    explicit HitCounter(PlayerEntity& crab)
    {
        crab.OnTakeDamageFromEnemy.Subscribe(&listening, [this] { ++hits; });
    }
};

// The cone helpers serve the creatures whose warning lies at Strip/Cone below their root. The
// discs and the fan have other paths and show their growth by scale, so those tests look them up
// themselves.
class WarningTest : public EnemyTest {
protected:
    // Precondition: the creature has a Strip/Cone child with a CanvasGroup, as the lookups are
    // used unchecked. This is the group's own alpha; a strip whose canvas is off can still hold a
    // cone with an alpha above zero.
    static float ConeAlpha(Ref<EnemyEntity> boar)
    {
        return boar->GetTransform()->Find("Strip/Cone")->GetSceneObject()->GetComponent<CanvasGroup>()->Alpha();
    }
    // The length is the y of the rectangle's size, not a distance in the world: the boar's 480
    // goes with a dash of about 4 units.
    static float ConeLength(Ref<EnemyEntity> boar)
    {
        return boar->GetTransform()->Find("Strip/Cone").As<RectTransform>()->SizeDelta().y;
    }
    /// Runs to that moment after the state began.
    static void AdvanceTo(Player& player, double since, double moment) { player.Advance(since + moment - Time::Now()); }
};

// Runs two charges of one boar. In the first the crab stands still and is hit; in the second it is
// moved off the line late in the wind-up, which shows that the direction is settled by then and
// that the dash does not follow it.
TEST_F(WarningTest, ABoarWarnsGrowsBlinksThenDashesFourUnitsAndHitsOnceUnlessTheCrabStepsAside)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto boar = Spawn(player, AddZone({0, 0, 0}), "Boar");
        PutCrab(player, PositionOf(boar) + Vec3{0, 0, -2});
        ASSERT_TRUE(Enters<TimeDrivenChargedAttackState>(player, boar));
        const double began = Time::Now();
        HitCounter counter(Crab());

        // AdvanceTo turns a moment of the state into a duration: with the state begun at 10.0 and
        // the clock at 10.1, moment 0.4 advances 0.3 s. Moments must therefore rise, or the
        // duration would be negative.
        AdvanceTo(player, began, 0.4);
        EXPECT_EQ(ConeAlpha(boar), 0);
        AdvanceTo(player, began, 0.6);
        EXPECT_GT(ConeAlpha(boar), 0);
        // Still growing: it has to be well short of the 480 it reaches by 1.3 s.
        EXPECT_LT(ConeLength(boar), 300);
        AdvanceTo(player, began, 1.3);
        EXPECT_NEAR(ConeLength(boar), 480, 1);
        EXPECT_EQ(ConeAlpha(boar), 1);
        player.Screenshot("enemies/boar warning");
        // One sample could fall on a bright moment of the blink, so the lowest alpha over steps of
        // 0.02 s is kept.
        float lowest = 1;
        while (Time::Now() < began + 2.2) {
            player.Advance(0.02);
            lowest = std::min(lowest, ConeAlpha(boar));
        }
        EXPECT_LT(lowest, 0.5f) << "it blinks before it charges";
        EXPECT_EQ(counter.hits, 0);

        // The wind-up ends, and the boar runs through the crab's spot.
        const Vec3 from = PositionOf(boar);
        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<TimeDrivenChargedAttackState>(boar); }, 6));
        EXPECT_EQ(counter.hits, 1);
        // Heights are left out, and the tolerance lets a dash of 3.2 to 4.8 units pass.
        EXPECT_NEAR(Math::Distance(Math::Flat(PositionOf(boar)), Math::Flat(from)), 4, 0.8f);

        // Next time the crab steps aside as the wind-up ends. Putting it down takes frames, in which the boar may
        // already turn on it again, so the state's entry is heard rather than polled.
        double again = -1;
        const Lifetime listening;
        // The cast gives null for other states, so this notes the time of entries into the charge
        // alone.
        boar->GetComponent<EnemyBrain>()->OnCurrentStateChange.Subscribe(&listening, [&](EnemyState* state) {
            if (dynamic_cast<TimeDrivenChargedAttackState*>(state))
                again = Time::Now();
        });
        player.Advance(1);
        // Drops an entry heard during the second just waited. Only one heard from here on may
        // start the second round, because its time is what the crab's step aside is measured from.
        again = -1;
        PutCrab(player, PositionOf(boar) + Vec3{0, 0, -2});
        ASSERT_TRUE(player.StepUntil([&] { return again >= 0; }, 15));
        // A fresh counter, since the first one already holds the hit of the first charge.
        HitCounter dodged(Crab());
        AdvanceTo(player, again, 2.6);
        const Vec3 ahead = Math::Flat(boar->GetTransform()->Forward());
        // Swapping x and z and negating one turns the direction a quarter: ahead (0, 0, -1) gives
        // (-1, 0, 0). The crab thus lands 2 units ahead but 3 to the side of the dash's line.
        PutCrab(player, PositionOf(boar) + ahead * 2 + Vec3{ahead.z, 0, -ahead.x} * 3);
        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<TimeDrivenChargedAttackState>(boar); }, 6));
        EXPECT_EQ(dodged.hits, 0);
    });
}

TEST_F(WarningTest, TheGiantWarnsThenHitsOnceInEachOfItsTwoBlowWindows)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto giant = Spawn(player, AddZone({0, 0, 0}), "Giant");
        // The crab is placed along the giant's own forward, so the giant need not turn before it
        // can strike.
        PutCrab(player, PositionOf(giant) + Math::Flat(giant->GetTransform()->Forward()) * 2.4f);
        ASSERT_TRUE(Enters<EnemyGiantDoubleAttackState>(player, giant));
        const double began = Time::Now();
        HitCounter counter(Crab());
        // The strip's canvas and the cone's alpha are separate switches: at 0.4 s the canvas is
        // already on while the cone is still clear, which is why both are read.
        const Ref<Transform> strip = giant->GetTransform()->Find("Strip");

        // Shown at 0.5 s, full length at 1.25 s, blinking from 1.75 s; no blow before it is ready at 2.25 s.
        AdvanceTo(player, began, 0.4);
        EXPECT_TRUE(strip->GetSceneObject()->GetComponent<Canvas>()->IsEnabled());
        EXPECT_EQ(ConeAlpha(giant), 0);
        EXPECT_NEAR(ConeLength(giant), 100, 1);
        AdvanceTo(player, began, 0.9);
        EXPECT_EQ(ConeAlpha(giant), 1);
        EXPECT_GT(ConeLength(giant), 100);
        EXPECT_LT(ConeLength(giant), 450);
        AdvanceTo(player, began, 1.6);
        EXPECT_NEAR(ConeLength(giant), 450, 1);
        EXPECT_EQ(ConeAlpha(giant), 1);
        player.Screenshot("enemies/giant warning");
        float lowest = 1;
        // Sampling stops at 2.2 s, just short of the moment the blow is ready, so the check for no
        // hits below covers the warning alone.
        while (Time::Now() < began + 2.2) {
            player.Advance(0.02);
            lowest = std::min(lowest, ConeAlpha(giant));
        }
        EXPECT_LT(lowest, 0.5f) << "it blinks before it strikes";
        EXPECT_EQ(counter.hits, 0);

        // The crab stays in the hitbox through both windows of the clip: one hit in each.
        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<EnemyGiantDoubleAttackState>(giant); }, 8));
        // A count of one would mean a window was missed, and more than two that a window struck
        // again while the crab stayed inside.
        EXPECT_EQ(counter.hits, 2);
        EXPECT_FALSE(strip->GetSceneObject()->GetComponent<Canvas>()->IsEnabled());
    });
}

TEST_F(WarningTest, ABoarFacingTheEdgeOfTheGroundGivesUpItsChargeWithoutAWarning)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        // The floor ends at 30 on this side.
        const auto boar = Spawn(player, AddZone({29.2f, 0, 0}), "Boar");
        // Faces the boar towards +x, where 0.8 units of floor remain ahead of it; the dash in the
        // first test covers about 4.
        boar->GetTransform()->SetRotation(Math::LookRotation(Math::Right));
        int entries = 0;
        const Lifetime listening;
        boar->GetComponent<EnemyBrain>()->OnCurrentStateChange.Subscribe(&listening, [&](EnemyState* state) {
            if (dynamic_cast<TimeDrivenChargedAttackState*>(state))
                ++entries;
        });
        HitCounter counter(Crab());
        PutCrab(player, PositionOf(boar) + Vec3{0.8f, 0, 0});
        // The brightest sample is kept, so a cone that flashed up for one step and vanished would
        // still be caught.
        float brightest = 0;
        for (double until = Time::Now() + 3; Time::Now() < until;) {
            player.Advance(0.05);
            brightest = std::max(brightest, ConeAlpha(boar));
        }
        // Without this, a boar that never tried to charge would pass the two checks below.
        EXPECT_GT(entries, 0);
        EXPECT_EQ(brightest, 0);
        EXPECT_EQ(counter.hits, 0);
    });
}

TEST_F(WarningTest, ABoarKilledWhileItWarnsComesBackWithNoConeStillBlinking)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto boar = Spawn(player, AddZone({0, 0, 0}), "Boar");
        PutCrab(player, PositionOf(boar) + Vec3{0, 0, -2});
        ASSERT_TRUE(Enters<TimeDrivenChargedAttackState>(player, boar));
        // By now the cone is full grown and in its blink, so the killing blow falls while the
        // warning is running. The check below makes sure of that.
        player.Advance(1.8);
        ASSERT_GT(ConeAlpha(boar), 0);
        ASSERT_TRUE(Hit(boar, boar->m_Health->Health));

        // Far away, the crab gives the respawned boar no reason to attack. A new warning of its
        // own would otherwise light the cone and hide what is tested.
        PutCrab(player, {0, 0, -30});
        ASSERT_TRUE(player.StepUntil([&] { return !boar->GetSceneObject()->IsActiveSelf(); }, 2));
        // It has to be the very same object: a newly built boar could not have kept anything of
        // the old blink.
        ASSERT_EQ(Spawn(player, AddZone({4, 0, 4}), "Boar"), boar);
        float brightest = 0;
        for (double until = Time::Now() + 1.5; Time::Now() < until;) {
            player.Advance(0.05);
            brightest = std::max(brightest, ConeAlpha(boar));
        }
        EXPECT_EQ(brightest, 0);
        EXPECT_TRUE(IsIn<EnemyBaseIdleState>(boar));
    });
}

TEST_F(WarningTest, AHorseshoeCrabChargesTailFirstOnlyOnceItsWarningIsOverAndFacesForwardAgainAfter)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto crab = Spawn(player, AddZone({0, 0, 0}), "Horseshoe Crab");
        const Ref<Transform> model = crab->GetTransform()->Find("Mesh");
        // Taken before the charge, this rotation is the reference for both angles: 180 degrees
        // during the charge and 0 after it.
        const Quat forward = model->LocalRotation();
        PutCrab(player, PositionOf(crab) + Vec3{0, 0, -3});
        ASSERT_TRUE(Enters<HorseshoeZodeChargeAttackState>(player, crab, 20));
        const double began = Time::Now();
        const auto& charge = dynamic_cast<HorseshoeZodeChargeAttackState&>(*StateOf(crab));

        // Waits for the attack flag, not for a fixed time, so the check below measures how long
        // the warning really held the charge back.
        ASSERT_TRUE(player.StepUntil([&] { return charge.IsAttacking; }, 4));
        EXPECT_GE(Time::Now() - began, 2.2) << "the warning holds the charge back";
        // It is the model's local rotation that turns; the entity's own forward is not compared.
        EXPECT_NEAR(Math::Angle(model->LocalRotation(), forward), 180, 2) << "it charges tail first";
        player.Advance(0.3);
        player.Screenshot("enemies/horseshoe crab charge");

        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<HorseshoeZodeChargeAttackState>(crab); }, 6));
        // Leaves a tenth of a second after the state's exit for the model to be turned round
        // again.
        player.Advance(0.1);
        EXPECT_NEAR(Math::Angle(model->LocalRotation(), forward), 0, 2);
    });
}

TEST_F(WarningTest, AnOctopusSweepGrowsItsDiscBlinksIsReadyAfterItAndHitsOnceForTwiceItsDamage)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto octopus = Spawn(player, AddZone({0, 0, 0}), "Octopus");
        PutCrab(player, PositionOf(octopus) + Vec3{0, 0, -2});
        // The octopus has an ink throw as well, so the wanted attack may not be its first; hence
        // the long limit.
        ASSERT_TRUE(Enters<TelegraphedSweepAttackState>(player, octopus, 40));
        const double began = Time::Now();
        const Ref<Transform> cone = octopus->GetTransform()->Find("Disc/Canvas/Cone");
        const Ref<CanvasGroup> group = cone->GetSceneObject()->GetComponent<CanvasGroup>();
        const auto* sweep = dynamic_cast<TelegraphedSweepAttackState*>(StateOf(octopus));
        std::vector<int> hits;
        const Lifetime listening;
        // This listener takes the event's arguments, because the size of the blow matters here as
        // well as the number of blows.
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening,
                                               [&](Ref<Entity>, int amount, auto, bool) { hits.push_back(amount); });

        // Shown at once but of no size until its delay is over, then grown in 0.4 s.
        AdvanceTo(player, began, 0.4);
        EXPECT_EQ(cone->LocalScale().x, 0);
        // With no size at 0.4 s and the full size by 0.95 s, a sample at 0.7 s falls inside the
        // growth. A disc that jumped to its full size would fail the upper bound.
        AdvanceTo(player, began, 0.7);
        EXPECT_GT(cone->LocalScale().x, 0.3f);
        EXPECT_LT(cone->LocalScale().x, 1);
        AdvanceTo(player, began, 0.95);
        EXPECT_NEAR(cone->LocalScale().x, 1, 1e-4f);
        float lowest = 1;
        while (Time::Now() < began + 1.35) {
            player.Advance(0.02);
            lowest = std::min(lowest, group->Alpha());
        }
        EXPECT_LT(lowest, 0.3f) << "it blinks down towards clear";
        EXPECT_FALSE(sweep->IsAttacking) << "it is ready only after the delay, the growth and the wait";
        player.Screenshot("enemies/octopus sweep warning");
        AdvanceTo(player, began, 1.5);
        EXPECT_TRUE(sweep->IsAttacking);

        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<TelegraphedSweepAttackState>(octopus); }, 8));
        ASSERT_EQ(hits.size(), 1u) << "one sweep hurts once";
        EXPECT_EQ(hits[0], octopus->Damage() * 2);
        // After the sweep the disc must be clear again, or it would stay on the ground as a false
        // warning.
        EXPECT_EQ(group->Alpha(), 0);
    });
}

TEST_F(WarningTest, AnOctopusFanShowsItsConesGrowsThemBlinksThenSpitsAndHidesThemAgain)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto octopus = Spawn(player, AddZone({0, 0, 0}), "Octopus");
        PutCrab(player, PositionOf(octopus) + Vec3{0, 0, -3});
        ASSERT_TRUE(Enters<OctopusInkThrowAttackState>(player, octopus, 40));
        const double began = Time::Now();
        const Ref<Transform> fan = octopus->GetTransform()->Find("Fan");
        // Two things are watched: the alpha of the whole fan, which blinks, and the scale of the
        // middle cone, which stands for the growth.
        const Ref<CanvasGroup> whole = fan->GetSceneObject()->GetComponent<CanvasGroup>();
        const Ref<Transform> middle = fan->Find("Middle");
        const auto* spit = dynamic_cast<OctopusInkThrowAttackState*>(StateOf(octopus));
        std::vector<int> hits;
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening,
                                               [&](Ref<Entity>, int amount, auto, bool) { hits.push_back(amount); });

        // The fan is up at once, each cone of no size until the delay is over, then grown in half a second.
        EXPECT_EQ(whole->Alpha(), 1);
        EXPECT_TRUE(fan->GetSceneObject()->GetComponent<Canvas>()->IsEnabled());
        AdvanceTo(player, began, 0.45);
        // Alpha is already 1 here, so it is the zero scale alone that keeps the cone from being
        // seen.
        EXPECT_EQ(middle->LocalScale().x, 0);
        AdvanceTo(player, began, 0.75);
        EXPECT_GT(middle->LocalScale().x, 0.3f);
        EXPECT_LT(middle->LocalScale().x, 1);
        EXPECT_EQ(whole->Alpha(), 1) << "no blink while the cones grow";
        AdvanceTo(player, began, 1.02);
        EXPECT_NEAR(middle->LocalScale().x, 1, 1e-3f);
        float lowest = 1;
        while (Time::Now() < began + 1.45) {
            player.Advance(0.02);
            lowest = std::min(lowest, whole->Alpha());
        }
        EXPECT_LT(lowest, 0.3f) << "the whole fan blinks";
        EXPECT_FALSE(spit->IsAttacking) << "ready only once the blink has run for its delay";
        player.Screenshot("enemies/octopus ink fan warning");
        AdvanceTo(player, began, 1.6);
        EXPECT_TRUE(spit->IsAttacking);

        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<OctopusInkThrowAttackState>(octopus); }, 8));
        // Ink may still be in flight when the state ends, so a second passes before the hits are
        // compared. The vector there is built with parentheses, which means three equal entries of
        // twice the damage; braces would make it two different numbers.
        player.Advance(1);
        // So near, the whole fan reaches the crab.
        EXPECT_EQ(hits, std::vector<int>(3, octopus->Damage() * 2));
        EXPECT_EQ(whole->Alpha(), 0);
        EXPECT_FALSE(fan->GetSceneObject()->GetComponent<Canvas>()->IsEnabled());
    });
}

TEST_F(WarningTest, ASnailQueenGrowsHerStripEasingOutBlinksThenSpraysOnceAndPutsItAway)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto snail = Spawn(player, AddZone({0, 0, 0}), "Snail Queen");
        PutCrab(player, PositionOf(snail) + Vec3{0, 0, -3});
        ASSERT_TRUE(Enters<SnailBossSlimeSprayAttackState>(player, snail, 40));
        const double began = Time::Now();
        const Ref<Transform> strip = snail->GetTransform()->Find("Strip");
        const Ref<Transform> cone = strip->Find("Cone");
        const Ref<CanvasGroup> group = cone->GetSceneObject()->GetComponent<CanvasGroup>();
        const auto* spray = dynamic_cast<SnailBossSlimeSprayAttackState*>(StateOf(snail));
        std::vector<int> hits;
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening,
                                               [&](Ref<Entity>, int amount, auto, bool) { hits.push_back(amount); });

        EXPECT_EQ(group->Alpha(), 1);
        EXPECT_TRUE(strip->GetSceneObject()->GetComponent<Canvas>()->IsEnabled());
        AdvanceTo(player, began, 0.45);
        EXPECT_EQ(cone->LocalScale().x, 0);
        // A tenth of a second into its 0.4 s growth an out-quad stands at 0.44, a straight line at 0.25.
        AdvanceTo(player, began, 0.6);
        // An out-quad is 1 - (1 - t)², so a quarter of the way gives 1 - 0.75² = 0.4375. The
        // tolerance accepts 0.36 to 0.52, which shuts out the straight line's 0.25.
        EXPECT_NEAR(cone->LocalScale().x, 0.44f, 0.08f);
        AdvanceTo(player, began, 0.92);
        EXPECT_NEAR(cone->LocalScale().x, 1, 1e-3f);
        float lowest = 1;
        while (Time::Now() < began + 1.35) {
            player.Advance(0.02);
            lowest = std::min(lowest, group->Alpha());
        }
        EXPECT_LT(lowest, 0.3f) << "it blinks";
        EXPECT_FALSE(spray->IsAttacking);
        player.Screenshot("enemies/snail queen spray warning");
        AdvanceTo(player, began, 1.5);
        EXPECT_TRUE(spray->IsAttacking);

        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<SnailBossSlimeSprayAttackState>(snail); }, 8));
        // The canvas has to be off as soon as the state is left, while the alpha gets another
        // quarter of a second to reach zero. Reading them in this order tells the two apart.
        EXPECT_FALSE(strip->GetSceneObject()->GetComponent<Canvas>()->IsEnabled()) << "put away at the clip's end";
        EXPECT_EQ(hits, std::vector<int>{snail->Damage() * 2});
        player.Advance(0.25);
        EXPECT_EQ(group->Alpha(), 0);
    });
}

TEST_F(WarningTest, ASnapperPouncesOnlyOnceItsDiscHasGrownAndBlinkedAndIsDoneAfterItsPause)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto snapper = Spawn(player, AddZone({0, 0, 0}), "Snapper");
        PutCrab(player, PositionOf(snapper) + Vec3{0, 0, -1.5f});
        ASSERT_TRUE(Enters<TurtleJumpAttackState>(player, snapper, 40));
        const double began = Time::Now();
        const Ref<Transform> cone = snapper->GetTransform()->Find("Disc/Canvas/Cone");
        const auto* pounce = dynamic_cast<TurtleJumpAttackState*>(StateOf(snapper));
        std::vector<int> hits;
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening,
                                               [&](Ref<Entity>, int amount, auto, bool) { hits.push_back(amount); });

        // Its content waits 0.5 s, grows the disc for 0.4 s and blinks for 0.4 s more before it may pounce.
        AdvanceTo(player, began, 0.7);
        // At 0.7 s the disc has grown for 0.2 s of its 0.4 s, so both bounds are kept wide around
        // the middle.
        EXPECT_GT(cone->LocalScale().x, 0.2f);
        EXPECT_LT(cone->LocalScale().x, 1);
        AdvanceTo(player, began, 1.2);
        EXPECT_NEAR(cone->LocalScale().x, 1, 1e-4f);
        // The three parts add up to 0.5 + 0.4 + 0.4 = 1.3 s, so the flag is read on both sides of
        // that, at 1.2 s and at 1.4 s.
        EXPECT_FALSE(pounce->IsAttacking);
        player.Screenshot("enemies/snapper pounce warning");
        AdvanceTo(player, began, 1.4);
        EXPECT_TRUE(pounce->IsAttacking);

        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<TurtleJumpAttackState>(snapper); }, 8));
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0], Numbers::RoundToInt(2.0 * snapper->Damage()));
    });
}

TEST_F(WarningTest, AnEelShowsItsDiscAfterHalfASecondSwellsWhileItChargesAndShocksOnceWhenReady)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        const auto eel = Spawn(player, AddZone({0, 0, 0}), "Eel");
        PutCrab(player, PositionOf(eel) + Vec3{0, 0, -1.5f});
        ASSERT_TRUE(Enters<ElectricShockAttackState>(player, eel, 40));
        const double began = Time::Now();
        const Ref<Canvas> canvas = eel->GetTransform()->Find("Disc/Canvas")->GetSceneObject()->GetComponent<Canvas>();
        const Ref<Transform> mesh = eel->GetTransform()->Find("Mesh");
        // The swelling is measured against the mesh's own scale at the start, so the test holds
        // whatever size the eel has.
        const float size = mesh->LocalScale().x;
        const auto* shock = dynamic_cast<ElectricShockAttackState*>(StateOf(eel));
        // Keeps the damage type beside the amount, because the shock has to arrive as electric
        // damage.
        std::vector<std::pair<int, HealthComponent::DamageType>> hits;
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(
            &listening, [&](Ref<Entity>, int amount, auto type, bool) { hits.emplace_back(amount, type); });

        // The cone waits its half second; the swell follows it, and its readiness counts from the entry on its own.
        AdvanceTo(player, began, 0.45);
        EXPECT_NEAR(mesh->LocalScale().x, size, 1e-4f);
        AdvanceTo(player, began, 0.95);
        EXPECT_TRUE(canvas->IsEnabled());
        // The band of 2% lets 1.13 to 1.17 times the size pass.
        EXPECT_NEAR(mesh->LocalScale().x, size * 1.15f, size * 0.02f) << "all but swollen after 0.45 s of 0.5";
        EXPECT_FALSE(shock->IsAttacking);
        player.Screenshot("enemies/eel shock warning");
        AdvanceTo(player, began, 1.2);
        EXPECT_TRUE(shock->IsAttacking);
        EXPECT_NEAR(mesh->LocalScale().x, size, size * 0.02f) << "settled back in 0.15 s";

        ASSERT_TRUE(player.StepUntil([&] { return !IsIn<ElectricShockAttackState>(eel); }, 8));
        ASSERT_EQ(hits.size(), 1u);
        // The factor can give a fraction, which is rounded: a damage of 7 would give 9.8 and so a
        // hit of 10.
        EXPECT_EQ(hits[0].first, Numbers::RoundToInt(1.4 * eel->Damage()));
        EXPECT_EQ(hits[0].second, HealthComponent::DamageType::Electric);
        EXPECT_FALSE(canvas->IsEnabled()) << "the cone is hidden once the blow is over";
    });
}

TEST_F(WarningTest, ACometWarnsFallsStraightOntoTheCrabHitsItOnceAndFadesItsWarningOut)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        PutCrab(player, {0, 0, 0});
        player.Advance(0.2);
        const auto object = InstantiateYaml("{prefab: enemies/projectiles/mini_comet}");
        const auto comet = object->GetComponent<MiniCometProjectile>();
        // Inactive::Include finds the warning's group even if its object is switched off until the
        // comet is started.
        const Ref<CanvasGroup> zone = object->GetComponentInChildren<CanvasGroup>(Inactive::Include);
        std::vector<int> hits;
        int effects = 0;
        const Lifetime listening;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening,
                                               [&](Ref<Entity>, int amount, auto, bool) { hits.push_back(amount); });
        // Without an override the fall speed is 20: from 6 units up, the shot's and the crab's spheres meet about 0.2 s
        // after the 0.5 s fade-in.
        const double began = Time::Now();
        // Nobody throws this comet, so the thrower is null. The 9 is the damage the crab must
        // take, and the 6 is the height it falls from.
        comet->Init(nullptr, 9, Crab().GetTransform()->Position(), 6, 0, 0, {&listening, [&] { ++effects; }});
        EXPECT_EQ(zone->Alpha(), 0);
        AdvanceTo(player, began, 0.6);
        EXPECT_EQ(zone->Alpha(), 1);
        EXPECT_TRUE(hits.empty());
        player.Screenshot("enemies/comet falling");
        ASSERT_TRUE(player.StepUntil([&] { return !hits.empty(); }, 1));
        // At 20 units a second, 0.2 s is a fall of 4 units, so the spheres touch with 2 of the 6
        // units still to go.
        EXPECT_NEAR(Time::Now() - began, 0.5 + 0.2, 0.06);
        player.Advance(0.2);
        EXPECT_EQ(hits, std::vector<int>{9});
        EXPECT_EQ(effects, 1);
        EXPECT_EQ(zone->Alpha(), 0) << "faded out where it lies";
        EXPECT_TRUE(object->IsActiveSelf()) << "its pool's timer takes it back";
    });
}

// Throws one and the same shot three times: by the crab, so that it runs on to the wall, by a
// creature, so that it ends on the crab, and once more to be switched off in flight. The counts
// carry on from throw to throw, so the three parts cannot be reordered without changing the
// numbers.
TEST_F(WarningTest, AShotPassesItsThrowerHitsTheCrabOnceAndEndsOnceAtAnythingElseButIsSilentWhenSwitchedOff)
{
    StartInArena([](Player& player) {
        Crab().m_Health->SetHealth(100000);
        PutCrab(player, {0, 0, 0});
        player.Advance(0.2);
        const auto thornball = Spawn(player, AddZone({0, 0, -20}), "Thornball");
        // With its brain off the thornball is there as a thrower only and starts no attack that
        // would add to the hits.
        thornball->GetComponent<EnemyBrain>()->SetEnabled(false);
        const Vec3 crab = Crab().GetTransform()->Position();
        const Vec3 from = crab + Vec3{-2, 0.5f, 0};
        // The wall's centre lies 5 units from the start and so 3 beyond the crab. A shot that
        // passes the crab must still meet it.
        InstantiateYaml("{name: Wall, BoxCollider: {size: [1, 4, 4]}}")
            ->GetTransform()
            ->SetPosition(from + Vec3{5, 0, 0});
        const auto shot =
            InstantiateYaml("{PhysicsBody: {useGravity: false}, SphereCollider: {radius: 0.3, trigger: "
                            "true}, EnemyProjectile: {m_Body: ., m_TriggerCollider: ., m_HitSfx: splat}}");
        const auto projectile = shot->GetComponent<EnemyProjectile>();
        // Plays are compared with this starting count, so sounds from before the throws do not
        // matter.
        const int sounds = Audio::TimesPlayed("splat");
        const Lifetime listening;
        std::vector<int> hits;
        Crab().OnTakeDamageFromEnemy.Subscribe(&listening,
                                               [&](Ref<Entity>, int amount, auto, bool) { hits.push_back(amount); });
        int effects = 0;
        // Stores the shot's active flag at each callback. Its length gives the number of calls,
        // and its values show whether the shot was already released.
        std::vector<bool> activeAtCallback;
        const Action onHit{&listening, [&] { ++effects; }};
        const Action onDisable{&listening, [&] { activeAtCallback.push_back(shot->IsActiveSelf()); }};
        // The shot is inactive once it has ended, and this helper does not switch it on, so the
        // throw has to do that itself, as well as reset whatever the last flight left behind.
        const auto throwFrom = [&](Ref<Entity> thrower) {
            shot->GetTransform()->SetPose(from, Math::LookRotation(Math::Right));
            projectile->ThrowProjectile(thrower, 3, 10, onHit, onDisable);
        };

        // The volumes of whoever threw it are passed, even the crab's; the wall ends it, once.
        throwFrom(&Crab());
        player.Advance(0.3);
        EXPECT_TRUE(shot->IsActiveSelf()) << "its own thrower's volumes do not stop it";
        player.Advance(0.5);
        EXPECT_FALSE(shot->IsActiveSelf());
        EXPECT_TRUE(hits.empty());
        EXPECT_EQ(effects, 0);
        EXPECT_EQ(activeAtCallback, std::vector<bool>{false}) << "called back once, after it was released";
        EXPECT_EQ(Audio::TimesPlayed("splat"), sounds + 1);

        // Thrown by a creature, it ends on the crab.
        throwFrom(thornball);
        ASSERT_TRUE(player.StepUntil([&] { return !shot->IsActiveSelf(); }, 1));
        // Within a unit of the crab, so it was the crab that stopped it and not the wall 3 units
        // beyond.
        EXPECT_LT(shot->GetTransform()->Position().x, crab.x + 1);
        EXPECT_EQ(hits, std::vector<int>{3});
        EXPECT_EQ(effects, 1);
        EXPECT_EQ(activeAtCallback.size(), 2u);
        EXPECT_EQ(Audio::TimesPlayed("splat"), sounds + 2);

        // Switched off in flight by something else: silent, and nobody is called back.
        throwFrom(thornball);
        player.Advance(0.05);
        shot->SetActive(false);
        // Switched on again at once, so that a flight which merely paused would go on during the
        // next second and be noticed.
        shot->SetActive(true);
        player.Advance(1);
        EXPECT_EQ(activeAtCallback.size(), 2u);
        EXPECT_EQ(Audio::TimesPlayed("splat"), sounds + 2);
        EXPECT_LT(shot->GetTransform()->Position().x, from.x + 1) << "stopped where it was switched off";
    });
}

TEST_F(WarningTest, AChasedGullRunsIsOutOfReachAfterASecondAndTakesOffAtTwo)
{
    StartInArena([](Player& player) {
        const auto gull = Spawn(player, AddZone({0, 0, 0}), "Seagull");
        PutCrab(player, PositionOf(gull) + Vec3{0, 0, -1.5f});
        ASSERT_TRUE(Enters<SeagullFleeState>(player, gull, 3));
        const double began = Time::Now();
        const Vec3 start = PositionOf(gull);
        // It starts running half a second in.
        AdvanceTo(player, began, 0.45);
        // Near its start rather than exactly on it, as half a second has not passed and the run
        // has not begun.
        EXPECT_LT(Math::Distance(PositionOf(gull), start), 0.1f);
        AdvanceTo(player, began, 1.4);
        EXPECT_TRUE(gull->CanBeAttacked);
        AdvanceTo(player, began, 1.6);
        // The run begins at 0.5 s and puts the gull out of reach a second later, at about 1.5 s;
        // the samples at 1.4 and 1.6 s stand on either side.
        EXPECT_FALSE(gull->CanBeAttacked);
        EXPECT_FALSE(Hit(gull, 1));
        // Still near the ground, so it is the running and not the height that protects it.
        EXPECT_LT(PositionOf(gull).y, 0.3f);
        // Taking off two seconds into the run means about 2.5 s after the state began, which
        // leaves half a second to climb.
        AdvanceTo(player, began, 3);
        EXPECT_GT(PositionOf(gull).y, 0.5f) << "it has taken off";
        player.Screenshot("enemies/gull taking off");
    });
}

} // namespace
} // namespace Pelanor
