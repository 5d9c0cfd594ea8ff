/*
 * Checks single enemy components and rules on small objects, without an arena or a full enemy.
 * Most tests build an object from YAML or code, drive it through its public calls, advance the
 * engine's clock and compare the result with numbers worked out by hand. Tables of rows hold the
 * cases, and the failure messages name the row. Several tests carry state from one step to the
 * next, so their steps can't be reordered.
 */
#include "engine/animation/TailAnimator.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/currencies/Currency.h"
#include "game/enemies/brains/TransitionPolicies.h"
#include "game/enemies/cutscene/FakeTentacleAttackForCutScene.h"
#include "game/enemies/cutscene/ZodeJumpForCutScene.h"
#include "game/enemies/movement/EnemyRotation.h"
#include "game/enemies/projectiles/EnemyProjectile.h"
#include "game/enemies/projectiles/ProjectileImpactTelegraph.h"
#include "game/enemies/reactions/ColliderExpansion.h"
#include "game/enemies/rewards/DroppableItemContainer.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

using EnemyRules = EngineTest;

// The pickups have to add up to the whole drop. With custom counts, 100 in 5 singles and 2 bundles
// is 5 x 4 + 2 x 40, and its cargo of 20 is 5 x 1 + 7 + 8. What doesn't divide evenly goes to the
// last pickup, as in 34 + 34 + 35 = 103. Without custom counts the cargo adds up to amount times
// m_CargoSpace: 3 in the first row, and 0 in the second, where the last pickup takes -2 to cancel
// the two before it.
TEST_F(EnemyRules, ADropIsSplitIntoPickupsAndTheLastTakesTheRest)
{
    struct Row {
        int64_t amount;
        int cargo;
        std::optional<std::pair<int, int>> singlesAndBundles;
        /// Value and cargo of each.
        std::vector<std::pair<int64_t, int64_t>> pickups;
    };
    const Row rows[] = {
        {3, 1, {}, {{1, 1}, {1, 1}, {1, 1}}},
        {3, 0, {}, {{1, 1}, {1, 1}, {1, -2}}},
        {0, 1, {}, {}},
        {100, 20, {{5, 2}}, {{4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1}, {40, 7}, {40, 8}}},
        {103, 2, {{3, 0}}, {{34, 0}, {34, 0}, {35, 2}}},
        {0, 4, {{2, 0}}, {{0, 0}, {0, 4}}},
    };
    for (const Row& row : rows) {
        DroppableItemContainer entry(Assets::Create<Currency>(), row.amount);
        entry.m_CargoSpace = row.cargo;
        if (row.singlesAndBundles)
            entry.SetCustomDropValues(row.singlesAndBundles->first, row.singlesAndBundles->second, row.cargo);
        std::vector<std::pair<int64_t, int64_t>> pickups;
        // Delay of the pickup before, starting from zero so that the first one is measured too.
        float time = 0;
        for (const auto& pickup : entry.SplitIntoPickups()) {
            pickups.emplace_back(pickup.value, pickup.cargo);
            // Delays count from the start of the drop, and the step before a pickup depends on
            // that pickup's own kind. For the row of 100 they run 0.02, 0.04, 0.06, 0.08, 0.1 for
            // the singles, then 0.175 and 0.25 for the bundles. The exchange stores this delay for
            // the next turn while handing back the last one.
            EXPECT_NEAR(pickup.delay - std::exchange(time, pickup.delay), pickup.bundle ? 0.075f : 0.02f, 1e-5f);
        }
        EXPECT_EQ(pickups, row.pickups) << row.amount;
    }
}

TEST_F(EnemyRules, AScaledEntryRoundsHalfToEvenNeverGoesBelowZeroAndSharesItselfOutAgain)
{
    // Multiplier, amount and expected result. The halves show the rounding: 1.5 x 5 = 7.5 becomes
    // 8, while 0.5 x 5 and 2.5 x 1 are both 2.5 and become 2.
    const std::tuple<float, int64_t, int64_t> rows[] = {
        {1.5f, 5, 8}, {0.5f, 5, 2}, {2.5f, 1, 2}, {-1, 5, 0}, {0, 7, 0}};
    for (const auto& [multiplier, amount, scaled] : rows)
        EXPECT_EQ(DroppableItemContainer(Assets::Create<Currency>(), amount).CreateScaledClone(multiplier).Amount,
                  scaled)
            << multiplier << " x " << amount;

    // Ten in two singles is 5 each. The doubled clone holds 20 and still has two singles, so 10
    // each, and the entry it came from has to keep its 5.
    DroppableItemContainer entry(Assets::Create<Currency>(), 10);
    entry.SetCustomDropValues(2, 0, 0);
    const DroppableItemContainer doubled = entry.CreateScaledClone(2);
    EXPECT_EQ(doubled.AmountInSingleDrop(), 10);
    EXPECT_EQ(entry.AmountInSingleDrop(), 5);
}

/// A policy over three attacks that are always in range, driven as a brain would.
class Duel {
public:
    // The YAML tag picks the concrete policy. The delay goes straight to Initialize; the sequence
    // test uses it as the longest break that a sequence survives.
    explicit Duel(std::string_view yaml, float delay = -1)
        : m_Policy(ReadAs<std::shared_ptr<BaseTransitionPolicy>>(Node::Parse(yaml)))
    {
        m_Policy->Initialize(attacks, delay);
    }

    /// The positions of the next attacks; "-" where none is offered.
    std::string Attack(int times)
    {
        std::string order;
        for (int i = 0; i < times; ++i) {
            int index = -1;
            // The policy writes its choice into index, which counts for something only when the
            // call returns true.
            const bool offered = m_Policy->HandleAttackStateTransitionLogic(index);
            order += offered ? std::to_string(index) : "-";
            // The offered attack is made active before the policy is asked again, so the next
            // answer builds on this one. A refusal leaves no attack active.
            Become(offered ? std::optional(index) : std::nullopt);
        }
        return order;
    }

    // Makes one attack active and the others not, then tells the policy whether any is. An empty
    // optional equals no index, so passing one clears them all.
    void Become(std::optional<int> attack)
    {
        for (int i = 0; i < Count(attacks); ++i)
            attacks[i]->IsActive = attack == i;
        m_Policy->SetAttackStateAsActive(attack.has_value());
    }

    // Always willing, so the order of attacks depends on the policy alone.
    struct Ready : EnemySimpleAttackState {
        bool CanTransitionTo() override { return true; }
    };
    AttackStates attacks{std::make_shared<Ready>(), std::make_shared<Ready>(), std::make_shared<Ready>()};

private:
    std::shared_ptr<BaseTransitionPolicy> m_Policy;
};

// Each row gives a policy and its first six answers. The list [2, 0, 2, 1] is walked in order and
// starts over, which gives 202120, so an index may appear in it twice. An empty list or the index
// 7, with three attacks present, offers nothing. The weighted rows are set up so that chance can't
// change the answer: with no weights given the first entry is taken, and an entry of weight 1 wins
// over one without a weight.
TEST_F(EnemyRules, PoliciesOfferTheirAttacksInOrderAndNoneThatDoNotExist)
{
    const std::pair<std::string, std::string> rows[] = {
        {"!SequentialTransitionPolicy {}", "012012"},
        {"!SequentialTransitionPolicy {m_AllowAllStates: false, m_AllowedStateIndexList: [2, 0, 2, 1]}", "202120"},
        {"!SequentialTransitionPolicy {m_AllowAllStates: false}", "------"},
        {"!SequentialTransitionPolicy {m_AllowAllStates: false, m_AllowedStateIndexList: [7]}", "------"},
        {"!WeightedRandomTransitionPolicy {}", "000000"},
        {"!WeightedRandomTransitionPolicy {m_WeightedStateList: [{StateIndex: 2}, {StateIndex: 1}]}", "222222"},
        {"!WeightedRandomTransitionPolicy {m_WeightedStateList: [{StateIndex: 2}, {Weight: 1, StateIndex: 1}]}",
         "111111"},
        {"!WeightedRandomWithCollectionTransitionPolicy {}", "000000"},
        {"!WeightedRandomWithCollectionTransitionPolicy {m_WeightedStateCollections: [{Weight: 1, TransitionPolicy: "
         "!SequentialTransitionPolicy {m_AllowAllStates: false, m_AllowedStateIndexList: [7]}}]}",
         "000000"},
        {"!WeightedRandomWithCollectionTransitionPolicy {m_WeightedStateCollections: [{Weight: 1}]}", "012012"},
    };
    for (const auto& [policy, order] : rows)
        EXPECT_EQ(Duel(policy).Attack(6), order) << policy;
}

TEST_F(EnemyRules, ASequenceRepeatsWhatWasCutShortAndSurvivesOnlyAShortBreak)
{
    // A break of up to 3 seconds keeps the place in the sequence.
    Duel duel("!SequentialTransitionPolicy {}", 3);
    EXPECT_EQ(duel.Attack(2), "01");
    // Attack 1 was the last one offered. Marked as not completed, it has to come again instead of
    // 2.
    duel.attacks[1]->WasCompletedSuccessfully = false;
    EXPECT_EQ(duel.Attack(1), "1");
    duel.attacks[1]->WasCompletedSuccessfully = true;
    // With no attack active the break begins. Two seconds are within the 3 allowed, so the
    // sequence goes on with 2 and then wraps to 0.
    duel.Become({});
    Advance(2);
    EXPECT_EQ(duel.Attack(2), "20");
    duel.Become({});
    // Longer than the 3 seconds allowed. Attack 0 was the last one, so going on would give 1, and
    // the expected 0 shows that the sequence began anew.
    Advance(3.1);
    EXPECT_EQ(duel.Attack(1), "0");
}

TEST_F(EnemyRules, AHitboxGrowsAndShrinksBack)
{
    // The faster one would step past its target at every physics step.
    for (const int speed : {10, 100}) {
        // Braces are doubled where YAML needs them, because the text passes through fmt::format,
        // which fills the single pair with the speed.
        const auto object = InstantiateYaml(fmt::format(R"(
BoxCollider: {{size: 1}}
ColliderExpansion: {{m_BoxCollider: ., m_Speed: {}, m_ExpandedSize: [1, 1, 6], m_ExpandPosition: [0, 0, 3]}}
)",
                                                        speed));
        Step();
        // Growing has to come first, since the second pass shrinks what the first one left. Size 6
        // around a centre of 3 spans z from 0 to 6, so the box reaches forward and not back.
        for (const bool expand : {true, false}) {
            object->GetComponent<ColliderExpansion>()->CanExpand = expand;
            Advance(1);
            EXPECT_NEAR(object->GetComponent<BoxCollider>()->Size().z, expand ? 6 : 1, 0.01f) << speed;
            EXPECT_NEAR(object->GetComponent<BoxCollider>()->Center().z, expand ? 3 : 0, 0.01f) << speed;
        }
    }
}

TEST_F(EnemyRules, AThrownProjectileArcsOnItsOwnSpeedLandsOnceAndIsSilentWhenSwitchedOff)
{
    struct Row {
        float speed;
        Vec3 target;
        float midHeight;
        float flight;
    };
    // Whatever speed the thrower asks for, the flight takes as long as the projectile's own speed says.
    const Row rows[] = {{4, {2, 0, 0}, 2, 0.5f}, {0, {0, 0, 0}, 2, 0.1f}};
    // The first row covers 2 units at speed 4, so it flies 2 / 4 = 0.5 seconds. The second has
    // neither distance nor speed, which would leave nothing to divide by; it is expected to take
    // 0.1 seconds and still rise to a height of 2.
    for (const Row& row : rows) {
        const auto object = InstantiateYaml(fmt::format("EnemyThrownProjectile: {{m_ProjectileSpeed: {}}}", row.speed));
        const auto projectile = object->GetComponent<EnemyThrownProjectile>();
        Step();
        const Lifetime listening;
        int landings = 0;
        projectile->SetTargetPosition(row.target);
        projectile->ThrowProjectile(nullptr, 0, 100, {}, {&listening, [&] { ++landings; }});
        // Half the flight is where the arc peaks, and the projectile has to be in the air and
        // active there.
        Advance(row.flight / 2);
        EXPECT_NEAR(object->GetTransform()->Position().y, row.midHeight, 0.15f) << row.speed;
        EXPECT_TRUE(object->IsActiveSelf());
        // Just past the end of the flight. Landing switches the object off, calls back once and
        // leaves it on the target.
        Advance(row.flight / 2 + 0.05f);
        EXPECT_FALSE(object->IsActiveSelf()) << row.speed;
        EXPECT_EQ(landings, 1) << row.speed;
        EXPECT_NEAR(Math::Distance(object->GetTransform()->Position(), row.target), 0, 0.01f);

        // Switched off by anything else, it calls nobody back.
        projectile->SetTargetPosition(row.target + Vec3{5, 0, 0});
        projectile->ThrowProjectile(nullptr, 0, 100, {}, {&listening, [&] { ++landings; }});
        object->SetActive(false);
        Advance(row.flight + 0.1f);
        EXPECT_EQ(landings, 1);
    }
}

TEST_F(EnemyRules, AGroundMarkerFadesInHoldsAndFadesOutWithinItsWarningOrStaysUntilReleased)
{
    struct Row {
        float warning;
        float radius;
        // Follows the radius, as 3 gives 3, but a radius of 0 gives 0.01 instead of a scale of
        // nothing.
        float scale;
        /// Alpha at a few moments after the start, and when it is gone.
        std::vector<std::pair<double, float>> alphas;
        double released;
    };
    // Fades ease in: halfway through one, a quarter of the way is done.
    const Row rows[] = {
        {1, 0, 0.01f, {{0.175, 0.25f}, {0.35, 1}, {0.8, 1}, {0.925, 0.75f}}, 1},
        {0.2f, 3, 3, {{0.1, 0.25f}, {0.2, 1}, {0.275, 0.75f}}, 0.35},
    };
    // In the first row the fade in lasts 0.35 seconds, so 0.175 is halfway and the alpha is 0.5 x
    // 0.5 = 0.25. The fade out takes the last 0.15 of the second, and halfway through it, at
    // 0.925, the alpha is 1 - 0.25 = 0.75. In the second row the warning of 0.2 is shorter than
    // that fade in, which shrinks to fit it, and the fade out follows after it: 0.2 + 0.15 = 0.35.
    for (const Row& row : rows) {
        const auto marker = InstantiateYaml("{ProjectileImpactTelegraph: {}, children: [{rect: {}, CanvasGroup: {}}]}");
        const auto telegraph = marker->GetComponent<ProjectileImpactTelegraph>();
        const Ref<CanvasGroup> group = marker->GetComponentInChildren<CanvasGroup>();
        // Switched off first, so that Play has to show the marker by itself.
        marker->SetActive(false);
        telegraph->Play(row.warning, row.radius);
        EXPECT_TRUE(marker->IsActiveSelf());
        EXPECT_EQ(group->Alpha(), 0) << "a marker always starts from clear";
        EXPECT_NEAR(marker->GetTransform()->LocalScale().x, row.scale, 1e-5f);
        const double start = Time::Now();
        for (const auto& [at, alpha] : row.alphas) {
            // Waits are measured from the fixed start, so a frame that overshoots one moment
            // doesn't push back the next.
            Advance(start + at - Time::Now());
            EXPECT_NEAR(group->Alpha(), alpha, 0.08f) << row.warning << " at " << at;
        }
        // Looks 0.03 seconds before and after the expected moment, which pins it down without
        // asking for an exact frame.
        Advance(start + row.released - 0.03 - Time::Now());
        EXPECT_TRUE(marker->IsActiveSelf()) << row.warning;
        Advance(0.06);
        EXPECT_FALSE(marker->IsActiveSelf()) << row.warning;
    }

    // Shown until released, then faded out before it goes.
    const auto marker = InstantiateYaml("{ProjectileImpactTelegraph: {}, children: [{rect: {}, CanvasGroup: {}}]}");
    const auto telegraph = marker->GetComponent<ProjectileImpactTelegraph>();
    telegraph->PlayUntilReleased(1);
    Advance(5);
    EXPECT_TRUE(marker->IsActiveSelf());
    EXPECT_EQ(marker->GetComponentInChildren<CanvasGroup>()->Alpha(), 1);
    telegraph->FadeOutAndRelease();
    // Still fading 0.1 seconds after the release and gone by 0.2, so the fade out has to finish
    // between the two.
    Advance(0.1);
    EXPECT_TRUE(marker->IsActiveSelf());
    Advance(0.1);
    EXPECT_FALSE(marker->IsActiveSelf());

    // Without anything to fade it is simply shown, and never goes by itself.
    const auto bare = InstantiateYaml("ProjectileImpactTelegraph: {}");
    bare->GetComponent<ProjectileImpactTelegraph>()->Play(0.2f, 1);
    Advance(1);
    EXPECT_TRUE(bare->IsActiveSelf());
}

// While the calls come frame after frame towards the same side, the nth call turns n times growth.
// The test counts its calls to know what the next one has to turn.
TEST_F(EnemyRules, ARampedTurnStartsSlowSpeedsUpAndStartsAgainWhenItTurnsBackOrPauses)
{
    constexpr float Speed = 3;
    const auto object = InstantiateYaml("EnemyRotation: {}");
    EnemyRotation& rotation = *object->GetComponent<EnemyRotation>();
    Transform& body = *object->GetTransform();
    Step();
    // Degrees turned by one call towards that point.
    const auto turn = [&](Vec3 point) {
        const Quat before = body.Rotation();
        rotation.RotateTowardsRamped(point, Speed);
        const float turned = Math::Angle(before, body.Rotation());
        // Moves on one frame, so that two calls in a row count as an unbroken turn.
        Step();
        return turned;
    };
    // Both points lie about 89 degrees to the side of straight ahead, far enough that the small
    // turns here don't arrive and get cut short. The 1 ahead keeps the shorter way round on the
    // side that is meant.
    const Vec3 right{100, 0, 1}, left{-100, 0, 1};
    const float growth = Time::Delta() * Speed;

    EXPECT_NEAR(turn(right), growth, 1e-3f);
    // Calls 2 to 9, which makes the next one the tenth.
    for (int i = 2; i < 10; ++i)
        turn(right);
    EXPECT_NEAR(turn(right), 10 * growth, 1e-3f);
    // The other way it starts from nothing again.
    EXPECT_NEAR(turn(left), growth, 1e-3f);
    EXPECT_NEAR(turn(left), 2 * growth, 1e-3f);

    // A pause longer than two frames takes away what it would have turned in the meantime.
    for (int i = 3; i <= 10; ++i)
        turn(left);
    Step(4);
    // Four frames here and the one at the end of turn make five since the last call.
    const float pause = 5 * Time::Delta();
    // The pause takes away 5 growths from the 10 built up, and the call adds its own: 10 - 5 + 1 =
    // 6 growths.
    EXPECT_NEAR(turn(left), 10 * growth - pause * Speed + growth, 1e-3f);

    // A point straight above or below gives no direction to face, so neither kind of turn may
    // change the rotation.
    const Quat still = body.Rotation();
    rotation.RotateTowardsRamped(body.Position() + Vec3{0, 5, 0}, Speed);
    rotation.RotateTowards(body.Position() + Vec3{0, -5, 0}, Speed);
    EXPECT_EQ(body.Rotation(), still);
}

TEST_F(EnemyRules, TheCutScenesTentacleSlamsPastTheCrabOnceAndReturns)
{
    const auto stage = InstantiateYaml(R"(
TailAnimator: {segments: [Root]}
FakeTentacleAttackForCutScene: {m_TailAnimator: ., m_Parent: Root, m_IkTarget: Tip, m_Player: Crab}
children: [{name: Root}, {name: Tip, position: [0, 0, 2]}, {name: Crab, position: [0, 0, 10]}]
)");
    const auto tentacle = stage->GetComponent<FakeTentacleAttackForCutScene>();
    Step(2);
    tentacle->Attack();
    // Where the tip has to be one second after each of three calls to Attack: raised, then down
    // beyond the crab, which stands at z 10, then back at its starting place.
    for (const Vec3 point : {Vec3{0, 6, 0}, Vec3{0, -2, 12}, Vec3{0, 0, 2}}) {
        Advance(1);
        EXPECT_LT(Math::Distance(stage->GetTransform()->Find("Tip")->Position(), point), 1);
        // Only the last point has a height of 0, so this asks for the next move after the first
        // two and not after the return.
        if (point.y != 0)
            tentacle->Attack();
    }
}

TEST_F(EnemyRules, TheCutScenesCrabHangsInTheAirAndLandsWithoutItsClaw)
{
    const auto stage = InstantiateYaml(R"(
children:
  - {name: Curve, children: [{name: Top, position: [0, 5, 5]}, {name: End, position: [0, 0, 10]}]}
  - name: Crab
    ImpulseSource: {}
    ZodeJumpForCutScene: {m_Spline: $Curve, m_CameraImpulseSource: ., m_HitParticle: Hit, m_LeftClaw: Claw}
    children: [{name: Hit, active: false}, {name: Claw}]
)");
    const auto jump = stage->GetComponentInChildren<ZodeJumpForCutScene>();
    const Ref<Transform> crab = jump->GetTransform();
    jump->ZodeJump();
    Advance(2);
    // Paused 2 seconds into a jump that is over after 4.7. Had it kept running through the next 5
    // seconds, the crab would be down at height 0 and the check for more than 3 would fail.
    jump->PauseTweens();
    Advance(5);
    EXPECT_GT(crab->Position().y, 3);
    jump->RestartTweens();
    Advance(2.7);
    EXPECT_LT(Math::Distance(crab->Position(), {0, 0, 10}), 0.01f);
    EXPECT_EQ(crab->Find("Claw")->LocalScale(), Math::Zero);
}

} // namespace
} // namespace Pelanor
