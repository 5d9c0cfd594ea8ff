/*
 * Checks the rules for health, death, invincibility, pity rolls, segment and navmesh geometry,
 * knockback, hitbox queries and an hourly counter on small objects built from YAML, without a
 * running level. Several tests send a table of cases through one call, so a new rule is often just
 * a new row. Where a delay matters, game time is moved with Advance or Step and the wall clock
 * with Clock::Advance, first to just short of the limit and then just past it. The navmesh and
 * knockback tests share the floor and wall from MakeFloor, which has to be called before anything
 * is asked of the mesh.
 */
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "framework/save/SaveSystem.h"
#include "game/characters/Entity.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/health/KnockbackHandler.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/characters/helpers/NavmeshHelper.h"
#include "game/characters/helpers/RealTimeCounter.h"
#include "game/characters/hitboxes/HitboxUtil.h"
#include "game/data/chance/PityManager.h"
#include "game/data/time/TimeManager.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {

namespace {

using Kind = HealthComponent::DamageType;

/// Counts its hit effects.
class Dummy : public Entity {
    ENGINE_TYPE(Dummy, Entity)

public:
    void HitEffect() override { ++Effects; }

    int Effects = 0;
};
REGISTER(Dummy, Effects);

class CharacterRules : public EngineTest {
protected:
    static Ref<HealthComponent> MakeHealth(std::string_view fields = "{}")
    {
        // Doubled braces are literal ones to fmt, so the default argument gives {name: Body,
        // HealthComponent: {}} and any other text becomes the component's own field map.
        return InstantiateYaml(fmt::format("{{name: Body, HealthComponent: {}}}", fields))
            ->GetComponent<HealthComponent>();
    }

    /// Open ground, cut in two by a wall whose clearance begins at z = 4.
    static void MakeFloor()
    {
        InstantiateYaml("{name: Floor, NavFloor: {size: [30, 1, 30]}}");
        // The wall fills z from 4.5 to 5.5, and half a unit of clearance before it gives the 4
        // named above. Being 40 wide on a floor of 30, it leaves no way round.
        InstantiateYaml("{name: Wall, position: [0, 0, 5], NavObstacle: {size: [40, 2, 1]}}");
    }
};

TEST_F(CharacterRules, HitsAreCappedClampedAndAnnounced)
{
    // A cap of 0 means no cap. The announced amount is the hit after the cap, not the health lost:
    // 30 on a health of 10 announces 30, and an invincible body announces 30 while losing nothing.
    // A body already at 0 announces nothing. Negative amounts heal up to the maximum of 100, and
    // INT_MIN is there because 90 - INT_MIN does not fit in an int.
    const struct {
        int health, cap, amount;
        bool invincible;
        int expectedHealth;
        std::optional<int> announced;
    } cases[] = {
        {100, 0, 30, false, 70, 30},   {100, 25, 30, false, 75, 25},
        {100, 25, 20, false, 80, 20},  {10, 0, 30, false, 0, 30},
        {0, 0, 30, false, 0, {}},      {60, 0, 30, true, 60, 30},
        {90, 0, -30, false, 100, -30}, {90, 0, INT_MIN, false, 100, INT_MIN},
    };
    for (const auto& hit : cases) {
        const Ref<HealthComponent> health = MakeHealth();
        health->Health = hit.health;
        health->IsInvincible = hit.invincible;
        health->SetMaxDamageAmountPerAttack(hit.cap);
        // Stays empty when the event is not raised, which tells silence apart from an announced 0.
        std::optional<int> announced;
        health->DamageEvent.Subscribe(health, [&](int damage, Kind) { announced = damage; });

        health->DealDamage(hit.amount, Kind::Normal);
        EXPECT_EQ(health->Health, hit.expectedHealth) << hit.amount << " on " << hit.health;
        EXPECT_EQ(announced, hit.announced);
    }
    // A maximum of 0 would otherwise mean dividing by zero.
    EXPECT_EQ(MakeHealth("{MaxHealth: 0, Health: 0}")->HealthPercentage(), 0);
}

TEST_F(CharacterRules, EveryHitTakesTheEntitysRoadAndKillsOnce)
{
    const auto make = [](std::string_view name) {
        // The dot points m_Health at the HealthComponent on the same object, so the dummy's
        // Health() is the one built beside it.
        return InstantiateYaml(fmt::format("{{name: {}, HealthComponent: {{}}, Dummy: {{m_Health: .}}}}", name))
            ->GetComponent<Dummy>();
    };
    const Ref<Dummy> crab = make("Crab");
    const Ref<Dummy> snail = make("Snail");
    const Ref<Dummy> ghost = make("Ghost");
    EXPECT_EQ(crab->EntityRadius, 1);
    int deaths = 0;
    // A death reported with the wrong entity adds 100, so it cannot pass for the single death
    // expected below.
    crab->DeathEvent.Subscribe(crab, [&](Ref<Entity> dead) { deaths += dead == crab ? 1 : 100; });

    // Inside the invincibility window the hit is ignored, but still felt and taken.
    crab->Health()->IsInvincible = true;
    EXPECT_TRUE(crab->TakeDamageFromEntity(snail, 30, HealthComponent::DamageType::Normal));
    EXPECT_EQ(std::pair(crab->Health()->Health, crab->Effects), std::pair(100, 1));
    EXPECT_EQ(crab->LastReceivedDamageFromEntity, snail);
    crab->Health()->IsInvincible = false;

    // A dead attacker's late hit deals nothing and is not recorded.
    ghost->SetAsDead(true);
    EXPECT_FALSE(crab->TakeDamageFromEntity(ghost, 30, HealthComponent::DamageType::Normal));
    EXPECT_EQ(crab->LastReceivedDamageFromEntity, snail);
    EXPECT_EQ(std::pair(crab->Health()->Health, crab->Effects), std::pair(100, 1));

    // A hazard leaves the attacker as it was; a hit that names none forgets it.
    EXPECT_TRUE(crab->TakeDamage(10, HealthComponent::DamageType::Heat));
    EXPECT_EQ(crab->LastReceivedDamageFromEntity, snail);
    EXPECT_TRUE(crab->TakeDamageFromEntity({}, 10, HealthComponent::DamageType::Normal));
    EXPECT_FALSE(crab->LastReceivedDamageFromEntity);

    // The two hits of 10 above left 80, so this one is exactly lethal: health reaching 0 is enough
    // to die.
    EXPECT_TRUE(crab->TakeDamageFromEntity(snail, 80, HealthComponent::DamageType::Normal));
    EXPECT_TRUE(crab->IsDead);
    EXPECT_FALSE(crab->TakeDamageFromEntity(snail, 80, HealthComponent::DamageType::Normal));
    EXPECT_FALSE(crab->TakeDamage(80, HealthComponent::DamageType::Normal));
    // The four effects are the invincible hit, the heat, the hit without an attacker and the
    // lethal one. The dead attacker's hit and the two on the dead crab add none.
    EXPECT_EQ(std::pair(deaths, crab->Effects), std::pair(1, 4));

    // Coming back raises nothing, and the next life can end once more.
    crab->SetAsDead(false);
    // Set by hand so that the hit of 5 below ends this second life.
    crab->Health()->Health = 5;
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(crab->TakeDamage(5, HealthComponent::DamageType::Normal));
    EXPECT_EQ(deaths, 2);
}

TEST_F(CharacterRules, InvincibilityEndsOnTime)
{
    const Ref<HealthComponent> health = MakeHealth("{m_InvincibilityDurationAfterHit: 0.5}");
    const auto healthAfterHitIn = [&](double seconds) {
        Advance(seconds);
        health->DealDamage(10, Kind::Normal);
        return health->Health;
    };
    // The first hit opens a window of 0.5 s. The hit 0.4 s later is ignored and must not restart
    // the window, because the next one, 0.55 s after the first, has to land.
    EXPECT_EQ(healthAfterHitIn(1), 90);
    EXPECT_EQ(healthAfterHitIn(0.4), 90);
    EXPECT_EQ(healthAfterHitIn(0.15), 80);

    health->SetInvincibleForDuration(2);
    Advance(1);
    // Called 1 s into the first window, this moves the end from 2 s to 3 s. The hit at 2.5 s is
    // therefore ignored and the one at 3.1 s lands.
    health->SetInvincibleForDuration(2);
    EXPECT_EQ(healthAfterHitIn(1.5), 80);
    EXPECT_EQ(healthAfterHitIn(0.6), 70);
}

TEST_F(CharacterRules, PityBoundsTheAttemptsBetweenSuccesses)
{
    Assets::LoadAll<PityManager>();
    // With a pity of 0 the latest success follows from the probability, rounded down: 1 / 0.25 = 4
    // and 1 / 0.4 = 2.5, so 2. The last row sets its pity to 10, and the minimum of 0.5 bars
    // success before half of that, the fifth attempt.
    const struct {
        float probability;
        int pity;
        float minimum;
        int soonest, latest;
    } cases[] = {{0.25f, 0, 0, 1, 4}, {0.4f, 0, 0, 1, 2}, {0.3f, 10, 0.5f, 5, 10}};
    for (const auto& roll : cases) {
        // A key per probability keeps the failed attempts of one row from counting towards the
        // next.
        const std::string key = Numbers::ToString(roll.probability);
        int soonest = INT_MAX, latest = 0;
        // Both bounds are compared for equality, so the rounds must be many enough to meet each of
        // them. The rarest is the tenth attempt at 0.3: failing the fifth to the ninth has a
        // chance of 0.7^5, about 0.17 per round.
        for (int round = 0; round < 200; ++round) {
            int attempts = 1;
            while (!GeneralHelper::CheckProbabilityAndProcessPity(roll.probability, key, roll.pity, roll.minimum))
                ++attempts;
            soonest = std::min(soonest, attempts);
            latest = std::max(latest, attempts);
        }
        EXPECT_EQ(std::pair(soonest, latest), std::pair(roll.soonest, roll.latest)) << key;
    }
    // A pity of -1 refuses even a certain roll.
    EXPECT_FALSE(GeneralHelper::CheckProbabilityAndProcessPity(1, "off", -1));
    EXPECT_FALSE(GeneralHelper::CheckProbabilityAndProcessPity(0, "never", 0));
    // 1 / 1e-30 is far beyond the range of int, so the bound derived from the probability must not
    // be converted blindly.
    EXPECT_FALSE(GeneralHelper::CheckProbabilityAndProcessPity(1e-30f, "tiny", 0, 0.5f));
}

TEST_F(CharacterRules, SegmentsMeetSpheres)
{
    // The sphere has radius 2 about the origin, so a line along x crosses it at -2 and 2. The
    // first result is the crossing met first from the start: from 0 to 5 that is 2, and the second
    // stays empty. A segment wholly inside meets no surface, and one of zero length gives no hit
    // even when it lies on the surface.
    const struct {
        float from, to;
        std::optional<float> first, second;
    } cases[] = {{-5, 5, -2, 2}, {0, 5, 2, {}}, {-5, 0, -2, {}}, {-1, 1, {}, {}}, {3, 5, {}, {}}, {2, 2, {}, {}}};
    for (const auto& line : cases) {
        std::optional<Vec3> first, second;
        EXPECT_EQ(
            GeneralHelper::DoesLineSegmentIntersectSphere({line.from, 0, 0}, {line.to, 0, 0}, {}, 2, first, second),
            line.first.has_value());
        EXPECT_EQ(first ? std::optional(first->x) : std::nullopt, line.first);
        EXPECT_EQ(second ? std::optional(second->x) : std::nullopt, line.second);
    }
}

TEST_F(CharacterRules, WallsLimitReachablePoints)
{
    MakeFloor();
    EXPECT_TRUE(NavmeshHelper::IsReachable({}, {5, 0, 0}));
    EXPECT_FALSE(NavmeshHelper::IsReachable({}, {0, 0, 10}));

    const auto point = NavmeshHelper::GetRandomReachablePointInAngleRange({}, Math::Forward, 10, 2, 0, 5);
    ASSERT_TRUE(point);
    // The walk of 10 is cut short by the wall near z = 4, which is still past the minimum of 2.
    // With the minimum of 6 below, the same wall leaves no valid point.
    EXPECT_NEAR(point->z, 4, 0.4);
    EXPECT_FALSE(NavmeshHelper::GetRandomReachablePointInAngleRange({}, Math::Forward, 10, 6, 10, 5));
    // Two tries leave no random angles: straight on, then the positive half-range before the negative one.
    const auto turned = NavmeshHelper::GetRandomReachablePointInAngleRange({}, Math::Forward, 10, 5.5f, 90, 2);
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->x, turned->z, 0.5f);
    EXPECT_GT(turned->x, 3);

    // The straight walk ignores heights: a free target off the mesh is snapped when near enough, else kept.
    const struct {
        Vec3 to;
        bool free;
        Vec3 expected;
    } walks[] = {
        {{3, 0.5f, 0}, true, {3, 0, 0}},
        {{3, 5, 0}, true, {3, 5, 0}},
    };
    for (const auto& walk : walks) {
        // Starts away from both expected points, so a call that leaves it unwritten fails the
        // distance check.
        Vec3 farthest{-1};
        EXPECT_EQ(NavmeshHelper::CanReachFarthestReachablePoint({}, walk.to, {}, farthest), walk.free);
        EXPECT_NEAR(Math::Distance(farthest, walk.expected), 0, 0.05f) << walk.to.y;
    }
    Vec3 stopped{0};
    EXPECT_FALSE(NavmeshHelper::CanReachFarthestReachablePoint({}, {0, 0, 10}, {}, stopped, 5));
    EXPECT_GT(stopped.z, 3);
    EXPECT_LT(stopped.z, 5);
}

TEST_F(CharacterRules, KnockbackStopsAtWallsAndSurvivesThePool)
{
    MakeFloor();
    const Ref<SceneObject> body =
        InstantiateYaml("{name: Body, NavAgent: {}, KnockbackHandler: {m_KnockbackResistance: 0.75}}");
    const Ref<KnockbackHandler> handler = body->GetComponent<KnockbackHandler>();
    const Ref<NavAgent> agent = body->GetComponent<NavAgent>();
    const auto z = [&] { return body->GetTransform()->Position().z; };
    Step();

    handler->Knockback(Math::Forward, 4, 0.2f, 0);
    // Comes while the first knockback is still running and must be ignored; a quarter of 40 would
    // otherwise drag the body far behind its start.
    handler->Knockback(Math::Back, 40, 0.2f, 0);
    Advance(0.4);
    // A resistance of 0.75 lets a quarter through: 4 becomes 1.
    EXPECT_NEAR(z(), 1, 0.01);

    handler->Knockback(Math::Back, 4, 0.2f, 1);
    Advance(0.1);
    // Switched off halfway through a knockback with a height of 1. The offset must be back at 0
    // when the body is used again, or it would hover.
    body->SetActive(false);
    Advance(1);
    body->SetActive(true);
    EXPECT_EQ(agent->BaseOffset, 0);

    // Even a quarter of 100 reaches far past the wall, so the body must end where the clearance
    // begins, with its agent free to walk again.
    handler->Knockback(Math::Forward, 100, 0.2f, 0);
    Advance(0.4);
    EXPECT_NEAR(z(), 3.9, 0.4);
    EXPECT_FALSE(agent->IsStopped);
}

TEST_F(CharacterRules, HitboxQueriesTakeTheSizeOfTheirScaledParts)
{
    // A unit box scaled like this reaches 1 along x and 0.5 along y and z. The probe at x = 0.9 is
    // found only if the scale counts, and the one at z = -0.4 only if the negative scale is taken
    // as a size. The probe at y = 0.6 with radius 0.05 stays just outside.
    const Ref<Collider> box =
        InstantiateYaml("{name: Box, scale: [2, 1, -1], BoxCollider: {trigger: true}}")->GetComponent<Collider>();
    const auto probe = [&](Vec3 at) {
        return InstantiateYaml(fmt::format("{{name: Probe, position: [{}, {}, {}], SphereCollider: {{radius: 0.05}}}}",
                                           at.x, at.y, at.z))
            ->GetComponent<Collider>();
    };
    const Ref<Collider> inX = probe({0.9f, 0, 0}), inZ = probe({0, 0, -0.4f});
    probe({0, 0.6f, 0});
    Step();
    const std::vector<Ref<Collider>> found = HitboxUtil::CollectOverlap(std::array{box, box}, LayerMask::All());
    EXPECT_EQ(found, (std::vector<Ref<Collider>>{inX, inZ})) << "each once, never the part itself";

    const Ref<CapsuleCollider> capsule =
        InstantiateYaml("{name: Capsule, scale: 2, CapsuleCollider: {radius: 0.5, height: 1.5, direction: 2}}")
            ->GetComponent<CapsuleCollider>();
    Vec3 pointA, pointB;
    float radius = 0;
    HitboxUtil::GetCapsuleWorld(*capsule, pointA, pointB, radius);
    EXPECT_EQ(radius, 1);
    // Scaled by 2, the radius is 1 and the height 3. The ends are the centres of the round caps,
    // so they lie at 3 / 2 - 1 = 0.5 from the middle, along z for direction 2.
    EXPECT_EQ(pointA, Vec3(0, 0, 0.5f));
    EXPECT_EQ(pointB, Vec3(0, 0, -0.5f));
    // Now the height is 1.8 against a width of 2, and half the height less the radius is -0.1. It
    // must be held at 0, or the two ends would swap sides.
    capsule->SetHeight(0.9f);
    HitboxUtil::GetCapsuleWorld(*capsule, pointA, pointB, radius);
    EXPECT_EQ(pointA, pointB) << "shorter than its width, it is a sphere";
}

TEST_F(CharacterRules, TheCounterFollowsTheWallClock)
{
    Assets::LoadAll<SaveSystem>();
    // A saved value this close to the lowest int64 can overflow when it is subtracted from another
    // time. The checks below expect a whole hour counted from the counter's creation.
    SaveSystem::SetString("TraderNpcTImerKey", "-9000000000000000000");
    const auto counter = InstantiateYaml("{name: Counter, RealTimeCounter: {}}")->GetComponent<RealTimeCounter>();
    Clock::Advance(TimeSpan::FromSeconds(59 * 60 + 5));
    // One hour less 59 minutes and 5 seconds leaves 55 seconds.
    EXPECT_EQ(counter->TimerText(), "00:00:55");
    Step();
    EXPECT_FALSE(counter->CheckAndConsumeTimeHasPassed());

    Clock::Advance(TimeSpan::FromHours(3));
    Step(2);
    EXPECT_TRUE(counter->CheckAndConsumeTimeHasPassed());
    // Three hours passed but they count once: consuming starts the next hour, and missed hours do
    // not pile up.
    EXPECT_FALSE(counter->CheckAndConsumeTimeHasPassed());

    TimeManager::FastForwardTimeByAnHour();
    Step();
    EXPECT_TRUE(counter->CheckAndConsumeTimeHasPassed());
}

} // namespace

} // namespace Pelanor
