/*
 * Plays out fights, pickups, deaths and upgrades with the real crab in a started level. Each test
 * runs its body inside StartOnTheRoad, which first puts the crab on a quiet spot facing along
 * positive z, so the offsets given to AddZone and DropAt are measured from where it stands. Snails
 * come out of a zone with their brain switched off, which leaves their place and health to the
 * test. The body then steers or waits through Player, stepping time until a result shows or a
 * limit runs out, and reads the outcome from the crab, the cargo or recorded events.
 */
#include "engine/animation/AimRig.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/FloatingText.h"
#include "engine/ui/Canvas.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/IKArmAttackController.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/attack/PlayerEnemyChaseController.h"
#include "game/characters/difficulty/EnemyDifficultyFinder.h"
#include "game/characters/displays/HealthBarUIEntity.h"
#include "game/characters/health/HealthGeneration.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/hitboxes/InstantHitboxCollider.h"
#include "game/characters/hitboxes/MovingHitboxCollider.h"
#include "game/characters/hitboxes/Projectile.h"
#include "game/characters/model/PlayerModel.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/model/ZodeClawAnimation.h"
#include "game/characters/movement/PlayerLocomotion.h"
#include "game/characters/movement/PlayerMovementController.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/characters/weapons/Weapon.h"
#include "game/characters/weapons/WeaponLoadout.h"
#include "game/data/currencies/Currency.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/upgrades/PlayerModelUpgradesData.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/drops/InventoryItemCollectibleData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/unlocks/LeftClawData.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/analytics/Recorded.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using Kind = HealthComponent::DamageType;

/// A stretch of the first area's road, out of every creature's way.
constexpr Vec3 QuietSpot{0, 0, -17};

class Combat : public GameTest {
protected:
    void StartOnTheRoad(const Play& play)
    {
        Start([&](Player& player) {
            Teleport(player, QuietSpot);
            // With no rotation the crab faces positive z. Tests about the attack cone and about
            // what lies behind depend on this.
            Crab().GetTransform()->SetEuler({});
            play(player);
        });
    }

    // Fetched from the level at every call, so nothing is carried over when a test starts the
    // level twice. These helpers can be used only while a level is running.
    static PlayerEntity& Crab() { return *LevelController::Instance->PlayerEntity; }
    static CargoStorage& Cargo() { return *LevelController::Instance->PlayerStorage; }
    static WeaponLoadout& Loadout() { return *Crab().GetComponent<WeaponLoadout>(); }
    static bool IsHunting() { return Crab().GetComponent<PlayerEnemyChaseController>()->IsActivated; }
    static int Health() { return Crab().Health()->Health; }

    static Ref<EnemySpawnZone> AddZone(Vec3 offset, std::string_view more = "")
    {
        const Vec3 at = QuietSpot + offset;
        // The extra text is spliced in as further entries of the zone's map. When it is empty a
        // trailing comma remains, which a YAML flow map allows.
        return InstantiateYaml(
                   fmt::format("{{name: Zone, id: test_zone, position: [{}, 0, {}], EnemySpawnZone: {{}}, {}}}", at.x,
                               at.z, more))
            ->GetComponent<EnemySpawnZone>();
    }

    /// A snail that stays where it is put.
    static Ref<EnemyEntity> AddSnail(Ref<EnemySpawnZone> zone, int health = 20)
    {
        const Ref<EnemyEntity> snail = zone->SpawnEntityInProperPlace(Assets::Load<ObjectPoolKey>("Snail Pool"));
        snail->GetComponent<EnemyBrain>()->SetEnabled(false);
        // May be set far above the snail's usual 20, for tests in which it has to outlast many
        // strikes.
        snail->Health()->SetHealth(health);
        return snail;
    }

    // Takes the item through the inventory and unlocks the slot before filling it. The returned
    // item is the equipped one, so a test can change its rarity or data and reload the weapons.
    static OwnedItem Equip(std::string_view name, Rarity rarity = Rarity::Common, int slot = 0)
    {
        ItemEquipmentSystem& equipment = ItemInventory::Instance->m_EquipmentSystem;
        const OwnedItem item = ItemFactory::CreateItemRuntimeData(Assets::Load<ItemData>(name), 1, rarity);
        ItemInventory::Instance->AddItem(item);
        equipment.SetUnlockState(slot, true);
        equipment.EquipItem(item, &equipment.EquipSlots[slot]);
        return item;
    }

    static Ref<BaseCollectible> DropAt(ICollectibleItemData& data, Vec3 offset, int64_t value = 1, int64_t space = 0)
    {
        const Ref<BaseCollectible> pickup = data.GetCollectible();
        // Value and cargo space are set before the drop, so the pickup is complete by the time the
        // crab can take it.
        pickup->SetValue(value, {});
        pickup->SetCargoSpace(space);
        // Start and landing point are the same, so it comes down exactly at the offset.
        pickup->Drop(QuietSpot + offset, QuietSpot + offset);
        return pickup;
    }
};

TEST_F(Combat, LiftingTheFingerHuntsFromOnePreyToTheNext)
{
    StartOnTheRoad([](Player& player) {
        const Ref<EnemyEntity> first = AddSnail(AddZone({0, 0, 3}));
        const Ref<EnemyEntity> second = AddSnail(AddZone({4, 0, 4}));
        // Left alone, the crab does not go after prey 3 units away. The short push towards the
        // first snail and the release after it are what start the hunt.
        player.Advance(1);
        EXPECT_FALSE(IsHunting());

        player.Steer({0, 1}, 0.35);
        ASSERT_TRUE(player.StepUntil([&] { return first->Health()->Health < 20; }, 2));
        player.Step(3);
        player.Screenshot("crab_strike");
        ASSERT_TRUE(player.StepUntil([&] { return first->IsDead; }, 2));
        EXPECT_TRUE(IsHunting());

        const Vec3 killedFrom = player.Position();
        player.Advance(0.4);
        // After a kill the crab stands for a moment before it turns to the next prey. The
        // positions are compared exactly, so even a small drift fails.
        EXPECT_EQ(player.Position(), killedFrom);
        player.Screenshot("crab_drops");
        ASSERT_TRUE(player.StepUntil([&] { return second->IsDead; }, 5));
        player.Advance(2);
        // The drops of the prey were picked up along the way, without any steering.
        EXPECT_GT(Cargo().CurrentStorage(), 0);

        // Taking the stick again ends the hunt, even when it points away from everything.
        player.HoldStick({0, -1});
        player.Step(2);
        EXPECT_FALSE(IsHunting());
    });
}

TEST_F(Combat, ATiltBelowATenthLeavesTheCrabStillAndAKeyGoesAtFullLength)
{
    StartOnTheRoad([](Player& player) {
        const PlayerMovementController& movement = *Crab().GetComponent<PlayerMovementController>();
        struct Case {
            float tilt;
            bool moves;
        };
        // The first is past the stick's own dead zone but not past the crab's.
        for (const auto [tilt, moves] : {Case{0.07f, false}, Case{0.15f, true}}) {
            const Vec3 from = player.Position();
            ASSERT_TRUE(player.HoldStick({0, tilt}));
            player.Advance(0.3);
            EXPECT_EQ(movement.IsMoving(), moves) << tilt;
            // The movement flag and the distance actually covered must agree, so a crab that
            // reports standing still while creeping forward fails.
            EXPECT_EQ(Math::Distance(player.Position(), from) > 0.05f, moves) << tilt;
            player.Release();
            // Lets the crab come to rest, so the next tilt is measured from a standstill.
            player.Advance(0.2);
        }

        Input::InjectKey(Key::W, true);
        player.Advance(0.2);
        // A key has no tilt, so the direction must have full length, not the partial one that a
        // slight push of the stick gives.
        EXPECT_NEAR(Math::Length(movement.Direction), 1, 1e-4f);
        Input::InjectKey(Key::W, false);
        player.Step();
    });
}

TEST_F(Combat, SteeringPicksFromTheConeAndHuntingTheNearestAndTheEventsSayWhy)
{
    StartOnTheRoad([](Player& player) {
        PlayerAttackController& attack = *LevelController::Instance->PlayerAttackController;
        std::string events;
        // Writes one letter per event, so comparing the string checks which events came, how often
        // and in what order.
        const auto note = [&](char what) { return [&events, what](Ref<EnemyEntity>) { events += what; }; };
        attack.OnLostActiveTargetEvent.Subscribe(&Crab(), note('L'));
        attack.OnTargetEnemyDiedEvent.Subscribe(&Crab(), note('D'));
        attack.OnEnemyTargetRemovedEvent.Subscribe(&Crab(), note('R'));

        // Any held key counts as steering, even one that steers nowhere.
        Input::InjectKey(Key::LeftShift, true);
        const Ref<EnemyEntity> ahead = AddSnail(AddZone({0, 0, 1.8f}), 1000);
        // At 1.44 units this one is nearer than the snail ahead at 1.8, but outside the cone.
        // Steering must therefore pick the farther one and hunting the nearer one.
        const Ref<EnemyEntity> aside = AddSnail(AddZone({1.2f, 0, -0.8f}), 1000);
        player.Advance(0.5);
        ASSERT_TRUE(Contains(attack.EnemyTargets, ahead) && Contains(attack.EnemyTargets, aside));
        ASSERT_TRUE(Contains(attack.EnemyTargetsInAttackCone, ahead));
        ASSERT_FALSE(Contains(attack.EnemyTargetsInAttackCone, aside));
        EXPECT_EQ(attack.CurrentTarget, ahead);

        EXPECT_FALSE(IsHunting());

        Input::InjectKey(Key::LeftShift, false);
        player.Step(2);
        // Cleared so that the choice is made anew under the hunting rule; otherwise the target
        // picked while steering could simply be kept.
        attack.SetCurrentTarget({});
        player.Step();
        EXPECT_TRUE(IsHunting());
        EXPECT_EQ(attack.CurrentTarget, aside);

        events.clear();
        // The next strike now kills. A dead target is announced as died and then as removed, but
        // not as lost.
        aside->Health()->Health = 1;
        ASSERT_TRUE(player.StepUntil([&] { return !events.empty(); }, 2));
        EXPECT_EQ(events, "DR");

        events.clear();
        attack.SetCurrentTarget(ahead);
        // Moves the living target out of reach, which is announced as lost and then as removed.
        ahead->GetComponent<NavAgent>()->Warp(QuietSpot + Vec3(0, 0, 9));
        ASSERT_TRUE(player.StepUntil([&] { return !events.empty(); }, 1));
        EXPECT_EQ(events, "LR");
    });
}

TEST_F(Combat, ASteeredCrabTurnsToANewTargetOnlyOnceItHasStayedAhead)
{
    StartOnTheRoad([](Player& player) {
        PlayerAttackController& attack = *LevelController::Instance->PlayerAttackController;
        PlayerMovementController& movement = *Crab().GetComponent<PlayerMovementController>();
        // Far beyond reach, so that only the rules below choose it.
        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 12}), 1000);
        // The stick still sets a direction, but the crab stays put, so the snail remains 12 units
        // away throughout.
        movement.SetMovementSpeedMultiplier(0);
        player.Advance(0.5);
        ASSERT_FALSE(Contains(attack.EnemyTargets, snail));

        ASSERT_TRUE(player.HoldStick({0, 1}));
        player.Advance(0.3);
        ASSERT_GE(Math::Length(movement.Direction), 0.55f);
        // The wait starts when the target is set: still refused after 1.3 s, granted by 1.7 s.
        attack.SetCurrentTarget(snail);
        EXPECT_FALSE(attack.AllowRotationWhenMoving);
        player.Advance(1.3);
        EXPECT_FALSE(attack.AllowRotationWhenMoving);
        player.Advance(0.4);
        EXPECT_TRUE(attack.AllowRotationWhenMoving);

        struct Case {
            float stick;
            double lostFor;
            bool allowed;
        };
        // A target lost for 1 s keeps the permission already earned, so turning is allowed again
        // at once. After 2.2 s it has to be earned anew. With the stick at 0.3, below the 0.55
        // that counts as steering hard, no wait applies, however long the target was gone.
        for (const auto [stick, lostFor, allowed] : {Case{1, 1, true}, Case{1, 2.2, false}, Case{0.3f, 2.2, true}}) {
            ASSERT_TRUE(player.HoldStick({0, stick}));
            attack.SetCurrentTarget({});
            EXPECT_FALSE(attack.AllowRotationWhenMoving);
            player.Advance(lostFor);
            // Confirms that the direction has followed the stick across the threshold before the
            // rule itself is judged.
            ASSERT_EQ(Math::Length(movement.Direction) < 0.55f, stick < 0.55f) << stick;
            attack.SetCurrentTarget(snail);
            EXPECT_EQ(attack.AllowRotationWhenMoving, allowed) << stick << " " << lostFor;
        }
        player.Release();
        movement.SetMovementSpeedMultiplier(1);
    });
}

TEST_F(Combat, AClawHitReachesWhatFacesItAndRollsItsCriticals)
{
    StartOnTheRoad([](Player& player) {
        PlayerAttackStrategy& strategy = *LevelController::Instance->PlayerAttackStrategy;
        PlayerAttackController& attack = *LevelController::Instance->PlayerAttackController;
        // Over a billion health, so that neither the hundreds of hits nor the test damage of
        // 999999 can kill it and cut the counting short.
        const Ref<EnemyEntity> ahead = AddSnail(AddZone({0, 0, 1.5f}), 1 << 30);
        // Lies about 129 degrees away from straight ahead, which leaves little room for the crab
        // to turn. The assertion below makes sure that it is still more than 125.
        const Ref<EnemyEntity> behind = AddSnail(AddZone({1.1f, 0, -0.9f}), 1 << 30);
        player.Advance(1);
        const Vec3 toBehind = behind->GetTransform()->Position() - Crab().GetTransform()->Position();
        ASSERT_GT(Math::Angle(Crab().GetTransform()->Forward(), toBehind), 125);
        ASSERT_TRUE(Contains(attack.EnemyTargets, behind));

        // While hunting the cone does not count, so only the facing keeps the one behind out.
        ASSERT_TRUE(IsHunting());
        // The third argument asks for the facing check: with it the snail behind is left out,
        // without it both are hit.
        EXPECT_THAT(strategy.DealDamageToEntities(std::vector{ahead, behind}, 10, true, false),
                    testing::ElementsAre(ahead));
        EXPECT_THAT(strategy.DealDamageToEntities(std::vector{ahead, behind}, 10, false, false),
                    testing::ElementsAre(ahead, behind));

        std::vector<int> dealt;
        ahead->Health()->DamageEvent.Subscribe(&Crab(), [&](int damage, Kind) { dealt.push_back(damage); });
        PlayerData& data = *Crab().m_PlayerRuntimeData;
        // A critical adds half, so a hit of 10 deals either 10 or 15 and the criticals can be
        // counted by value.
        data.m_CriticalDamage = 0.5f;
        Weapon& claw = *Loadout().RightClawWeapon();
        const auto criticalShare = [&](float chance, float bonusPercent) {
            data.m_CriticalChance = chance;
            claw.CriticalChanceBonusPercent = bonusPercent;
            dealt.clear();
            // With 400 hits the share scatters by about 0.02 around 0.21 and 0.025 around 0.51.
            // The tolerances below are close to three times that, so fewer hits would need wider
            // ones.
            for (int hit = 0; hit < 400; ++hit)
                strategy.DealDamageToEntities(ahead, 10, false, false, &claw);
            EXPECT_THAT(dealt, testing::Each(testing::AnyOf(10, 15)));
            return static_cast<float>(std::ranges::count(dealt, 15)) / static_cast<float>(dealt.size());
        };
        EXPECT_NEAR(criticalShare(0.2f, 0), 0.21f, 0.06f);
        // The weapon's bonus is added in percentage points: 30 lifts the share from 0.21 to 0.51
        // and does not multiply it by 1.3.
        EXPECT_NEAR(criticalShare(0.2f, 30), 0.51f, 0.07f);

        // A chance below zero keeps criticals out of the exact comparison below.
        data.m_CriticalChance = -1;
        claw.CriticalChanceBonusPercent = 0;
        PlayerAttackStrategy::TestMaxDamage = true;
        dealt.clear();
        strategy.DealDamageToEntities(ahead, 10, false, false);
        // The flag is static and outlives this test, so it is put back before the result is
        // checked.
        PlayerAttackStrategy::TestMaxDamage = false;
        EXPECT_THAT(dealt, testing::ElementsAre(999999));
    });
}

TEST_F(Combat, AFullHoldKeepsATargetButDoesNotStrike)
{
    StartOnTheRoad([](Player& player) {
        // 50 meat in 25 units of space is 2 per unit. The 10 left over below mean that 40 went in,
        // so the hold is full at 20 units.
        const Ref<BaseCollectible> meat = DropAt(*Assets::Load<Currency>("Meat Currency"), {1, 0, 0}, 50, 25);
        // A fresh drop is not picked up at once, even one this near; the rest of the wait brings
        // it in.
        player.Advance(0.5);
        EXPECT_EQ(Cargo().CurrentStorage(), 0);
        player.Advance(1.5);
        ASSERT_TRUE(Cargo().IsStorageFull());
        EXPECT_EQ(meat->Value, 10);

        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 1.5f}));
        player.Advance(2);
        // The snail is chosen as the target but still has all its health after 2 s within reach,
        // so it is the full hold that stops the strike and not the search.
        EXPECT_EQ(LevelController::Instance->PlayerAttackController->CurrentTarget, snail);
        EXPECT_EQ(snail->Health()->Health, 20);

        // The leftover pickup has now lain for 45 s in all and has been put away.
        player.Advance(41);
        EXPECT_FALSE(meat->GetSceneObject()->IsActiveSelf());
    });
}

TEST_F(Combat, EveryWeaponHitsAndReplacesTheLast)
{
    StartOnTheRoad([](Player& player) {
        for (const std::string name : {"Driftwood Club", "Swordfish Blade", "Urchin Spear", "Anchor Hammer",
                                       "Beach Umbrella", "Coral Scissors", "Captains Cutlass", "Tide Trident"}) {
            SCOPED_TRACE(name);
            Teleport(player, QuietSpot);
            Equip(name, Rarity::Legendary);
            EXPECT_GT(Loadout().RightClawWeapon()->DamageAmount, 10);
            // The swap must remove the previous weapon; one left under the crab would raise this
            // count.
            EXPECT_EQ(Crab().GetComponentsInChildren<Weapon>().size(), 1);

            const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 1.6f}), 10000);
            EXPECT_TRUE(player.StepUntil([&] { return snail->Health()->Health < 10000; }, 3));
            player.Advance(name == "Beach Umbrella" ? 0.35 : 0.03);
            player.Screenshot("weapon_" + name);
            // Taken away without a death, so the next weapon in the loop meets its own snail
            // alone.
            snail->DespawnWithoutDeath();
            player.Advance(1);
        }

        const OwnedItem item = Equip("Driftwood Club");
        // The rarity changes on the item already in the slot. Reloading must replace the weapon in
        // the claw and not hang a second one beside it.
        item->m_Rarity = Rarity::Rare;
        Loadout().LoadProperWeapons();
        EXPECT_EQ(Crab().GetComponentsInChildren<Weapon>().size(), 1);

        // Blank item data names no weapon to build, so the crab has to fall back on its own claws.
        item->ItemDataReference = Assets::Create<ItemData>();
        Loadout().LoadProperWeapons();
        EXPECT_TRUE(Loadout().IsUsingDefaultWeapons());
    });
}

TEST_F(Combat, AWeaponsReachWidensTheSensorsByItsFactorAndTheBodyByItsAmount)
{
    StartOnTheRoad([](Player& player) {
        const Ref<Transform> root = Crab().GetTransform();
        struct Sizes {
            float range, body, attack, hunt, entity;
        };
        // Read from the live components at each call, so the same lambda gives the sizes before
        // and after the weapon.
        const auto measure = [&] {
            return Sizes{Loadout().CurrentWeaponRange, Crab().GetComponent<CapsuleCollider>()->Radius(),
                         root->FindDescendant("Attack Range")->GetComponent<CapsuleCollider>()->Radius(),
                         root->FindDescendant("Hunt Range")->GetComponent<SphereCollider>()->Radius(),
                         Crab().EntityRadius};
        };
        const Sizes bare = measure();
        Equip("Urchin Spear");
        player.Step();
        const Sizes armed = measure();
        // With equal ranges the growth would be 0 and the factor 1, and every check below would
        // pass without proving anything.
        ASSERT_NE(armed.range, bare.range);

        // The model is at its first size, so the increment is the range + 1.
        const float grown = armed.range - bare.range;
        EXPECT_FLOAT_EQ(armed.body - bare.body, grown);
        EXPECT_FLOAT_EQ(armed.entity - bare.entity, grown);
        // If the range rose from 0 to 0.5, for example, the body and entity radius would gain 0.5
        // each, while both sensors would become 1.5 times as large.
        const float factor = (armed.range + 1) / (bare.range + 1);
        EXPECT_FLOAT_EQ(armed.attack / bare.attack, factor);
        EXPECT_FLOAT_EQ(armed.hunt / bare.hunt, factor);
    });
}

TEST_F(Combat, TheSecondClawGrowsInAndTakesTurns)
{
    StartOnTheRoad([](Player& player) {
        const Ref<Transform> claw = Crab().GetTransform()->FindDescendant("ClawL");
        const Ref<VirtualCamera> camera = CameraController::Instance->GameplayCam();
        const float fieldOfView = camera->FieldOfView;
        // The second claw is part of the model from the start, hidden by a scale of 0 until it has
        // been collected.
        EXPECT_EQ(claw->LocalScale().x, 0);

        const Ref<Transform> followed = camera->Follow;
        int completions = 0;
        Crab().GetComponent<ZodeClawAnimation>()->OnAnimationCompleted.Subscribe(&Crab(), [&] { ++completions; });
        Crab().LeftClawData()->SetAsCollected();
        // The claw grows only after the zoom-in and a pause, and the end is told after the zoom-out.
        player.Advance(1.2);
        EXPECT_EQ(claw->LocalScale().x, 0);
        EXPECT_EQ(camera->Follow, claw);
        // Now 1.75 s in, with input still locked. At 2.85 s the camera already follows its old
        // subject but the end has not been told, and by 3.25 s it has been, with input and field
        // of view restored.
        player.Advance(0.55);
        EXPECT_FALSE(JoystickController::Instance->IsInputEnable());
        player.Screenshot("crab_new_claw");
        player.Advance(1.1);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(camera->Follow, followed);
        const auto ratingPrompts = [] {
            return std::ranges::count(EventNames(Services::TestGroups::Backend), "prompt_ratings");
        };
        player.Advance(0.4);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(ratingPrompts(), 0);
        EXPECT_EQ(claw->LocalScale().x, 1);
        EXPECT_EQ(camera->FieldOfView, fieldOfView);
        EXPECT_TRUE(JoystickController::Instance->IsInputEnable());
        // The rating prompt follows the claw's end by half a second, once.
        player.Advance(0.6);
        EXPECT_EQ(ratingPrompts(), 1);

        Equip("Swordfish Blade");
        Equip("Coral Scissors", Rarity::Common, ItemEquipmentSystem::LEFT_WEAPON_SLOT_INDEX);
        // Both weapons write into one string, so the alternation and the right claw's first turn
        // can be read from it directly.
        std::string strikes;
        Loadout().RightClawWeapon()->OnDealDamage.Subscribe(&Crab(), [&] { strikes += 'R'; });
        Loadout().LeftClawWeapon()->OnDealDamage.Subscribe(&Crab(), [&] { strikes += 'L'; });
        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 1.5f}), 10000);
        ASSERT_TRUE(player.StepUntil([&] { return strikes.size() == 4; }, 5));
        EXPECT_EQ(strikes, "RLRL");

        // Meanwhile the new arm has found the prey of its own range and reaches for it.
        const Ref<Transform> arm = Crab().GetTransform()->FindDescendant("ArmL");
        const auto& reach = *arm->GetComponent<IKArmAttackController>();
        const auto& rig = *arm->GetComponent<AimRig>();
        EXPECT_EQ(reach.CurrentTarget, snail);
        EXPECT_TRUE(reach.m_IsAttacking);
        EXPECT_EQ(rig.Weight, 1);
        player.Screenshot("crab_claw_reaches");

        // Flying prey is met with a jump, for which the crab puts its weapons aside and uses its
        // own claws.
        snail->SetFlyingEntityState(true);
        ASSERT_TRUE(player.StepUntil([&] { return Crab().Animator()->IsPlaying("Jump Attack"); }, 2));
        snail->SetFlyingEntityState(false);
        EXPECT_TRUE(Loadout().IsUsingDefaultWeapons());
        // The handlers were attached to the equipped weapons, so the fifth letter shows that the
        // right one is back in use and that the turns go on where they stopped.
        EXPECT_TRUE(player.StepUntil([&] { return strikes == "RLRLR"; }, 3));

        // Switched off, not killed. The arm must notice that its prey is gone and let the rig's
        // weight go back to 0.
        snail->SetObjectActive(false);
        player.Advance(0.5);
        EXPECT_FALSE(reach.CurrentTarget);
        EXPECT_FALSE(reach.m_IsAttacking);
        EXPECT_EQ(rig.Weight, 0);
    });
}

TEST_F(Combat, WaterPutsOutFireAndTheNestCuresPoison)
{
    StartOnTheRoad([](Player& player) {
        Crab().m_PlayerRuntimeData->m_StatusResistancePercentage = 0.25f;
        Crab().InflictedDamageStatusEffect->AddDamageStatusEffect(Kind::Fire, 4);
        Crab().InflictedDamageStatusEffect->AddDamageStatusEffect(Kind::Poison, 10);
        player.Advance(1.2);
        // A resistance of a quarter leaves 4 * 0.75 = 3 from the fire and 10 * 0.75 = 7.5, rounded
        // to 8, from the poison. Each has ticked once by now.
        EXPECT_EQ(Health(), 100 - 3 - 8);
        player.Screenshot("crab_afflicted");

        PlayerLocomotion& locomotion = *Crab().GetComponent<PlayerLocomotion>();
        std::vector<Ref<SceneObject>> waters;
        locomotion.OnSwimmingActivated.Subscribe(&locomotion, [&](Ref<SceneObject> water) { waters.push_back(water); });
        // Takes a point on the mesh that is marked as water, within 10 units of the given place.
        // Without one, value() throws and the test ends here.
        Teleport(player, Navigation::Sample({18, 0, 0}, 10, NavAreaMask::Only(NavArea::Water)).value());
        player.Steer({0, 1}, 0.6);
        player.Screenshot("crab_swimming");
        EXPECT_TRUE(Crab().IsInWater());
        ASSERT_EQ(Count(waters), 1) << "one water body, told once";
        EXPECT_EQ(waters[0], locomotion.CurrentSwimWater);
        EXPECT_TRUE(waters[0]);
        EXPECT_FALSE(player.Sees("Burned"));
        const int afterFire = Health();
        player.Advance(1.02);
        // Fire ticks every 0.8 s and would have shown within this time. The loss of exactly 8
        // leaves only the poison.
        EXPECT_EQ(Health(), afterFire - 8);

        // The nest lies here, and arriving is enough to end the poison.
        Teleport(player, {0, 0, -11});
        EXPECT_FALSE(Crab().IsInWater());
        EXPECT_FALSE(player.Sees("Poisoned"));
        player.Advance(0.5);
        ASSERT_EQ(Count(waters), 2) << "leaving is told once, with no water";
        EXPECT_FALSE(waters[1]);
    });
}

TEST_F(Combat, AWeakerFireKeepsTheStrongerOneBurningLonger)
{
    StartOnTheRoad([](Player& player) {
        InflictedDamageStatusEffect& effects = *Crab().InflictedDamageStatusEffect;
        // One letter per event: plus for an effect that starts, minus for one that ends, 0 for
        // clearing them all. A refreshed effect must add nothing.
        std::string heard;
        effects.OnStatusEffectAdded.Subscribe(&Crab(), [&](Kind) { heard += '+'; });
        effects.OnStatusEffectRemoved.Subscribe(&Crab(), [&](Kind) { heard += '-'; });
        effects.OnAllStatusEffectCleared.Subscribe(&Crab(), [&] { heard += '0'; });

        // Fire lasts 4 s and ticks every 0.8 s.
        effects.AddDamageStatusEffect(Kind::Fire, 10);
        player.Advance(2);
        EXPECT_EQ(Health(), 80);
        // Given at 2 s, after the ticks at 0.8 and 1.6. The next tick moves from 2.4 to 2.8 s, so
        // health is still 80 at 2.7 and 70 at 2.9. The tick takes 10 and not 3, and the end moves
        // from 4 to 6 s.
        effects.AddDamageStatusEffect(Kind::Fire, 3);
        player.Advance(0.7);
        EXPECT_EQ(Health(), 80) << "re-applying starts the interval again";
        player.Advance(0.2);
        EXPECT_EQ(Health(), 70) << "the stronger tick stays";
        player.Advance(2);
        EXPECT_EQ(heard, "+") << "burning past the first end, and no second start";
        player.Advance(2);
        EXPECT_EQ(heard, "+-");

        effects.AddDamageStatusEffect(Kind::Poison, 1);
        effects.AddDamageStatusEffect(Kind::Electric, 1);
        effects.ClearAllDamageStatusEffect();
        // Clearing is told once for all effects, with no separate ending for the poison and the
        // electricity.
        EXPECT_EQ(heard, "+-++0");
        const int cleared = Health();
        player.Advance(1.5);
        // No tick that was already waiting may come through after the clearing.
        EXPECT_EQ(Health(), cleared);
    });
}

TEST_F(Combat, AnImmuneEnemySaysSoOnceInAWhileAndAffinitiesShowTheirIcon)
{
    StartOnTheRoad([](Player& player) {
        // The crab must not strike on its own here, or its hits would put up texts among those
        // being examined.
        LevelController::Instance->PlayerAttackController->SetAttackAsDisabled(true);
        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 3}), 1000);
        // -100 makes the snail immune to slashes, and 50 makes it take more from piercing.
        snail->m_EnemyData->m_DamageAffinities = {{DamageType::Slash, -100}, {DamageType::Piercing, 50}};
        player.Step();
        const ItemIconProvider& icons = *ItemCollection::Instance->ItemCharacteristicsIconProvider;
        const std::string slash = fmt::format("<sprite={}>", icons.GetDamageTypeIconId(DamageType::Slash));
        const std::string pierce = fmt::format("<sprite={}>", icons.GetDamageTypeIconId(DamageType::Piercing));
        const auto hit = [&](int damage, bool isCritical, std::optional<DamageType> weapon) {
            // The texts present before the hit are remembered, so the one returned is new and not
            // one still fading from an earlier hit.
            std::vector<Ref<FloatingText>> before = FindComponents<FloatingText>();
            snail->Health()->DealDamage(damage, Kind::Normal, isCritical, weapon);
            for (const Ref<FloatingText>& text : FindComponents<FloatingText>())
                if (!Contains(before, text))
                    return text->LeftText;
            return std::string("nothing");
        };

        const std::string immune = hit(0, false, DamageType::Slash);
        EXPECT_NE(immune.find(slash + icons.GetDamageTypeLabel(DamageType::Slash)), std::string::npos) << immune;
        player.Advance(1);
        // A second later the immune hit falls back to the plain form, icon and minus sign. The
        // message naming the damage type is held back for a while.
        EXPECT_EQ(hit(0, false, DamageType::Slash), slash + "-") << "no second message so soon";
        EXPECT_EQ(hit(120, true, DamageType::Piercing), pierce + "-");
        EXPECT_EQ(hit(5, false, DamageType::Blunt), "-") << "no affinity, no icon";
        EXPECT_EQ(hit(5, false, {}), "-");
    });
}

TEST_F(Combat, AnEnemyBarShowsFromTheFirstHitUntilItHasHealed)
{
    StartOnTheRoad([](Player& player) {
        LevelController::Instance->PlayerAttackController->SetAttackAsDisabled(true);
        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 3}), 100);
        // Found even while its object is inactive, since the bar is hidden until the first hit.
        const Ref<HealthBarUIEntity> bar = snail->GetComponentInChildren<HealthBarUIEntity>(Inactive::Include);
        const auto shown = [&] { return bar->GetComponent<Canvas>()->IsEnabled(); };
        player.Step(2);
        EXPECT_FALSE(shown());

        snail->Health()->DealDamage(10, Kind::Normal);
        EXPECT_TRUE(shown());
        // The refill alone does not hide the bar at once: it is still there after 0.9 s and gone
        // after 1.1 s.
        snail->Health()->SetHealthToMaximum();
        player.Advance(0.9);
        EXPECT_TRUE(shown());
        player.Advance(0.2);
        EXPECT_FALSE(shown()) << "a second after the refill";

        bar->ShowEvenIfHealthFull(true);
        EXPECT_TRUE(shown());
        snail->Health()->SetHealthToMaximum();
        player.Advance(1.2);
        EXPECT_TRUE(shown()) << "the target's bar stays";
        // Suppression wins even over a bar forced to stay, but does not erase that wish: once
        // lifted, the bar is back without being asked for again.
        bar->SetVisibilitySuppressed(true);
        EXPECT_FALSE(shown());
        bar->SetVisibilitySuppressed(false);
        EXPECT_TRUE(shown());
    });
}

TEST_F(Combat, TheCrabDodgesResistsAndRegenerates)
{
    StartOnTheRoad([](Player& player) {
        PlayerData& data = *Crab().m_PlayerRuntimeData;
        // 10 * 0.75 = 7.5 is rounded to 8. Reductions are held between 0 and 1, so 1.5 blocks
        // everything without healing and -0.5 does not add damage. The 18 lost in total leave the
        // 82 checked below.
        for (const auto& [reduction, expected] : {std::pair(0.25f, 8), {1.5f, 0}, {-0.5f, 10}}) {
            data.m_HeatDamageReduction = reduction;
            const int before = Health();
            Crab().TakeDamage(10, Kind::Heat);
            EXPECT_EQ(before - Health(), expected);
        }
        data.m_DodgeChance = 1;
        EXPECT_FALSE(Crab().TakeDamageFromEntity({}, 50, Kind::Normal));

        data.m_HealthGenerationSpeed = 2.5f;
        // Healing holds off after damage: nothing has come back after 3.3 s. A second later one
        // tick of 2.5, rounded to 3, has.
        player.Advance(3.3);
        EXPECT_EQ(Health(), 82);
        player.Advance(1);
        EXPECT_EQ(Health(), 85);

        // A speed of 0 must not put the weapon's next strike at infinity: it strikes once the speed is back.
        Equip("Driftwood Club");
        // Keeps the crab's own speed for later and sets 0 in the same step.
        const float speed = std::exchange(data.m_AttackSpeed, 0.0f);
        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 1.5f}), 10000);
        player.Advance(1);
        EXPECT_EQ(snail->Health()->Health, 10000);
        data.m_AttackSpeed = speed;
        EXPECT_TRUE(player.StepUntil([&] { return snail->Health()->Health < 10000; }, 3));
    });
}

TEST_F(Combat, DeathCostsTheCargoUnlessTheCrabIsRevived)
{
    struct Offer : Asset, IReviveOffer {
        bool IsReviveSystemUnlocked() const override { return true; }
        // Revives on the spot with half the health, and the 1 gives a second of protection. The
        // hit straight after the revival does nothing, and the one 1.1 s later kills.
        void ShowRevivePanel() override { Crab().ReviveHandler()->RevivePlayerInPlace(1, 0.5f); }
    };
    StartOnTheRoad([](Player& player) {
        DropAt(*Assets::Load<Currency>("Meat Currency"), {1, 0, 0}, 5, 5);
        player.Advance(2);
        Crab().TakeDamage(80, Kind::Normal);
        player.Advance(0.4);
        player.Screenshot("crab_low_health");
        EXPECT_EQ(player.Reads("Level/Health/Bar/Label"), "20/100");

        // Lives on the stack while the handler keeps a static pointer to it, so the pointer must
        // be cleared before this body ends.
        Offer offer;
        ReviveHandler::Offer = &offer;
        Crab().TakeDamage(80, Kind::Normal);
        // The crab lies dead for a little over 2 s before the offer is shown, and the offer
        // revives it at once.
        player.Advance(2.1);
        EXPECT_TRUE(Crab().IsDead);
        player.Advance(0.1);
        Crab().TakeDamage(80, Kind::Normal);
        EXPECT_EQ(Health(), 50);
        EXPECT_EQ(Cargo().CurrentStorage(), 5);

        ReviveHandler::Offer = {};
        player.Advance(1.1);
        Crab().TakeDamage(80, Kind::Normal);
        player.Advance(2.05);
        EXPECT_TRUE(Crab().IsDead);
        // Without an offer the crab comes back after the same delay with full health, but with an
        // empty hold and away from where it fell.
        player.Advance(0.15);
        EXPECT_EQ(Health(), 100);
        EXPECT_EQ(Cargo().CurrentStorage(), 0);
        EXPECT_GT(Math::Distance(player.Position(), QuietSpot), 2);
    });
}

TEST_F(Combat, TheHealthStatMovesHealthByItsChangeAndADeathNamesItsKiller)
{
    StartOnTheRoad([](Player& player) {
        ResearchTreeManager& research = *Assets::Load<ResearchTreeManager>("ResearchTreeManager");
        HealthComponent& health = *Crab().Health();
        health.Health = 50;
        // The bonus moves current and maximum health by the same 20: 50 of 100 becomes 70 of 120.
        // Taking it away turns 110 of 120 into 90 of 100, so the missing health stays the same.
        research.SetResearchBonuses({{StatsType::HEALTH, 20}}, {});
        EXPECT_EQ(std::pair(health.Health, health.MaxHealth), std::pair(70, 120));
        health.Health = 110;
        research.SetResearchBonuses({}, {});
        EXPECT_EQ(std::pair(health.Health, health.MaxHealth), std::pair(90, 100));

        const auto deaths = [] {
            std::vector<std::string> found;
            for (const std::string& name : EventNames(Services::DesignEvents::Backend))
                if (name.starts_with("Death:"))
                    found.push_back(name);
            return found;
        };
        // Heat names no attacker and nobody has hit the crab before, so no death event may be
        // sent.
        Crab().TakeDamage(500, Kind::Heat);
        ASSERT_TRUE(Crab().IsDead);
        EXPECT_THAT(deaths(), testing::IsEmpty());

        player.Advance(2.5);
        ASSERT_FALSE(Crab().IsDead);
        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 8}));
        // This small hit records the snail as the last attacker. Heat leaves that record alone, so
        // the death a second later is put down to the snail.
        Crab().TakeDamageFromEntity(snail, 10, Kind::Normal);
        player.Advance(1);
        Crab().TakeDamage(500, Kind::Heat);
        ASSERT_TRUE(Crab().IsDead);
        EXPECT_THAT(deaths(), testing::ElementsAre(testing::HasSubstr("_" + snail->EntityName + ":_:XPLevel_")));
    });
}

TEST_F(Combat, ASplitPickupTakesItsShareOfTheValueRoundedDown)
{
    StartOnTheRoad([](Player&) {
        struct Case {
            int64_t value, space, split, splitValue;
        };
        // The part takes its share of the space: 100 * 3 / 10 = 30, and 10 * 2 / 3 = 6.67, so 6.
        // The remainder stays with the original, here 4 in 1 unit, so nothing is lost in the
        // rounding.
        for (const Case& c : {Case{100, 10, 3, 30}, {10, 3, 2, 6}}) {
            const Ref<BaseCollectible> pickup =
                DropAt(*Assets::Load<Currency>("Meat Currency"), {0, 0, 12}, c.value, c.space);
            const Ref<BaseCollectible> part = pickup->GetNewCollectibleBySplittingForCargoStorage(c.split);
            ASSERT_TRUE(part);
            EXPECT_EQ(std::pair(part->Value, part->CargoSpace), std::pair(c.splitValue, c.split));
            EXPECT_EQ(std::pair(pickup->Value, pickup->CargoSpace),
                      std::pair(c.value - c.splitValue, c.space - c.split));
            EXPECT_TRUE(part->IsReadyToCollect);
        }
    });
}

TEST_F(Combat, AnItemLeftLyingReachesTheInventory)
{
    StartOnTheRoad([](Player& player) {
        const Ref<ItemData> club = Assets::Load<ItemData>("Driftwood Club");
        // Dropped 12 units off, where the crab, which never moves, cannot reach it. The item has
        // to come to the inventory by itself, between 5 and 7 seconds after the drop.
        DropAt(*InventoryItemCollectibleData::Of(club, Rarity::Rare, 1), {0, 0, 12});
        player.Advance(5);
        EXPECT_FALSE(ItemInventory::Instance->HasItem(club));
        player.Advance(2);
        EXPECT_TRUE(ItemInventory::Instance->HasItem(club));
    });
}

TEST_F(Combat, AForcedDropComesOnceAcrossLaunches)
{
    const auto diamondsAfterTwoKills = [](Player& player) {
        // A kill range of 2 to 2 fixes the forced drop on the second kill. The zone has the same
        // id in both launches.
        const Ref<EnemySpawnZone> zone =
            AddZone({0, 0, 1.5f}, "ForceDropRewardBasedOnKillCount: {m_KillRange: [2, 2], "
                                  "m_DroppableItemContainers: [{Currency: Diamond Currency, Amount: 1}]}");
        const Ref<Currency> diamonds = Assets::Load<Currency>("Diamond Currency");
        const int64_t before = diamonds->CurrencyInAccount();
        for (int kill = 0; kill < 2; ++kill) {
            // Checked before each kill, so a diamond that already came with the first one fails
            // here.
            EXPECT_EQ(diamonds->CurrencyInAccount(), before);
            AddSnail(zone)->TakeDamage(100, Kind::Normal);
            player.Advance(2);
        }
        return diamonds->CurrencyInAccount() - before;
    };
    StartOnTheRoad([&](Player& player) { EXPECT_EQ(diamondsAfterTwoKills(player), 1); });
    // The same two kills after a second start give nothing, so the reward must have been
    // remembered from the first.
    StartOnTheRoad([&](Player& player) { EXPECT_EQ(diamondsAfterTwoKills(player), 0); });
}

TEST_F(Combat, HitboxesReportEachCharacterOnce)
{
    StartOnTheRoad([](Player& player) {
        // Keeps the crab from killing or moving the snail while the hitboxes are being tested.
        LevelController::Instance->PlayerAttackController->SetAttackAsDisabled(true);
        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 2}));
        const Ref<SceneObject> object = InstantiateYaml(R"(
            name: Hitbox
            layer: PlayerAttack
            MovingHitboxCollider: {m_TriggerEventLauncher: Trigger}
            InstantHitboxCollider: {m_Colliders: ["Trigger:SphereCollider", "Trigger:BoxCollider"]}
            children:
              - {name: Trigger, SphereCollider: {radius: 3, trigger: true}, BoxCollider: {trigger: true}, TriggerEventLauncher: {}})");
        const auto moveTo = [&](Vec3 offset) {
            object->GetTransform()->SetPosition(QuietSpot + offset);
            player.Step(3);
        };
        moveTo({0, 0, 2});
        std::vector<Ref<Entity>> found;
        object->GetComponent<InstantHitboxCollider>()->GetOverlappingEntities(found);
        // Both colliders of the trigger cover the snail, yet it is listed once.
        EXPECT_EQ(found, std::vector<Ref<Entity>>{snail});

        int reports = 0;
        const Ref<MovingHitboxCollider> hitbox = object->GetComponent<MovingHitboxCollider>();
        hitbox->OnEntityCollided.Subscribe(hitbox, [&] { ++reports; });
        hitbox->StartTracking();
        // A character already inside when tracking starts is reported straight away, without
        // having to enter first.
        EXPECT_EQ(reports, 1);
        // Leaving and coming back within the same tracking must not count as a second hit.
        moveTo({0, 50, 2});
        moveTo({0, 0, 2});
        EXPECT_EQ(reports, 1);
    });
}

TEST_F(Combat, ADodgedShotStillPoisons)
{
    StartOnTheRoad([](Player& player) {
        const auto shoot = [&] {
            const Ref<SceneObject> shot = InstantiateYaml(R"({name: Shot, layer: EnemyAttack, PhysicsBody: {},
                SphereCollider: {trigger: true}, Projectile: {m_RigidBody: ., m_Speed: 20, m_LayerMask: [Player]}})");
            // Starts 4 units behind the crab and flies forward at 20 per second, so it arrives
            // after about 0.2 s. The wait below is twice that.
            shot->GetTransform()->SetPosition(QuietSpot + Vec3(0, 0.5f, -4));
            shot->GetComponent<Projectile>()->Init({}, 20, Kind::Normal);
            shot->GetComponent<Projectile>()->SetupDamageStatusEffect(Kind::Poison, 1);
            player.Advance(0.4);
            EXPECT_FALSE(shot->IsActiveSelf());
        };
        Crab().m_PlayerRuntimeData->m_DodgeChance = 1;
        shoot();
        EXPECT_EQ(Health(), 100);
        // The dodge saves the health but not the status: the poison was still applied.
        EXPECT_TRUE(player.Sees("Poisoned"));

        Crab().m_PlayerRuntimeData->m_DodgeChance = 0;
        shoot();
        // Exactly the shot's 20 is missing, because the waits are too short for the poison's own
        // damage to show.
        EXPECT_EQ(Health(), 80);
    });
}

TEST_F(Combat, EnemiesHealAlsoWhileSwitchedOff)
{
    StartOnTheRoad([](Player& player) {
        const Ref<EnemyEntity> snail = AddSnail(AddZone({0, 0, 8}), 1000);
        player.Step();
        // Sets how long after a hit the healing stays off. This delay must still hold when the
        // snail is inactive for part of it.
        snail->GetComponent<HealthGeneration>()->SetGenerationDelay(2);
        snail->TakeDamage(500, Kind::Normal);
        player.Advance(0.5);
        snail->SetObjectActive(false);
        player.Advance(9.6);
        snail->SetObjectActive(true);
        // Seven seconds at a tenth of a snail's 20 health.
        EXPECT_EQ(snail->Health()->Health, 514);
        player.Advance(1);
        // Back in play it goes on at the same pace, 2 a second, without making up the time away
        // once more.
        EXPECT_EQ(snail->Health()->Health, 516);
    });
}

TEST_F(Combat, DifficultyComparesTheTwoScores)
{
    StartOnTheRoad([](Player&) {
        using enum EnemyDifficulty;
        // The snail's 20 health, weighted, against the crab's 100.
        for (const auto& [weight, expected] :
             {std::pair(0.0f, Easy), {3, Easy}, {5, Normal}, {6, Hard}, {7, Impossible}}) {
            const Ref<SceneObject> enemy =
                InstantiateYaml(fmt::format("{{prefab: snail_enemy, active: false, EnemyDifficultyFinder: "
                                            "{{m_PlayerStatsToCompare: [{{Stat: Health}}], "
                                            "m_EnemyStatsToCompare: [{{Stat: Health, Multiplier: {}}}]}}}}",
                                            weight));
            EXPECT_EQ(enemy->GetComponent<EnemyDifficultyFinder>()->GetEnemyDifficulty(), expected) << weight;
        }
    });
}

TEST_F(Combat, ANewTierGrowsTheCrabAndItsReach)
{
    StartOnTheRoad([](Player& player) {
        const Ref<PlayerModelHandler> handler = Crab().GetComponent<PlayerModelHandler>();
        const float reach = LevelController::Instance->PlayerAttackController->AttackRadius();
        const float firstScale = handler->CurrentScale;
        const Ref<VirtualCamera> camera = CameraController::Instance->GameplayCam();
        const float view = camera->FieldOfView;
        // 99 is beyond the last tier and must stop there, as the check for the last skin confirms.
        handler->ForceUpdatePlayerModel(99);
        player.Advance(0.3);
        EXPECT_LT(camera->FieldOfView, view * 0.95f) << "zoomed in";
        // A second tier in the middle of the zoom comes back to the same resting view.
        handler->ForceUpdatePlayerModel(99);
        player.Advance(1.1);
        player.Screenshot("crab_last_tier");
        EXPECT_FLOAT_EQ(camera->FieldOfView, view);
        EXPECT_TRUE(handler->IsMaxSkinEquipped());
        EXPECT_FALSE(handler->IsShowingUpgradeEffect);
        EXPECT_GT(LevelController::Instance->PlayerAttackController->AttackRadius(), reach);

        // A tier below the first must give the first model's size and not index in front of the
        // list.
        handler->m_PlayerModelUpgrades->Tier = -1;
        handler->LoadProperModelUpgrade(false);
        EXPECT_EQ(handler->CurrentScale, firstScale);
    });
}

} // namespace

} // namespace Pelanor
