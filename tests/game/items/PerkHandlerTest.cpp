/*
 * Plays out fights in an arena and checks what weapon perks and the crab's own bonuses do to
 * health, movement and enemy states. The fixture's helpers equip a hammer built from inline YAML,
 * spawn lobsters with a known health, deal a blow and read the crab. Both tests work inside the
 * lambda given to StartInArena, since the helpers reach the game through singletons and Crab().
 * The first test strikes through the weapon itself; the second strikes through the attack strategy
 * and changes the crab's live data between blows.
 */
#include "engine/content/Content.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/health/PlayerHealthComponent.h"
#include "game/characters/player/PlayerData.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/weapons/Weapon.h"
#include "game/characters/weapons/WeaponLoadout.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/states/stun/EnemyStunStates.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "tests/game/enemies/EnemyTest.h"

namespace Pelanor {
namespace {

using Kind = HealthComponent::DamageType;

class PerkHandlers : public EnemyTest {
protected:
    /// A hammer whose every rarity adds a perk that always acts.
    static Ref<Weapon> EquipSureHammer()
    {
        // The values reappear in the first test: 50 makes the shockwave deal half of the blow, and
        // 4 is the expected target count.
        Content::AddFile("test/Sure Hammer.yaml", R"(
asset: ItemData
m_LocalizedLabel: equipment/anchor_hammer/name
m_Icon: items/icons/anchor_hammer
m_ItemType: WEAPON
m_ItemEffect: WEAPON_ATTACK
m_DamageType: Blunt
m_UpgradeTierConfig: Equipment Tiers
m_RarityPerks:
  CommonRarityPerk: {RarityType: WeaponKnockback, PerkValues: !SingleValuePerkDrawer {Value: 100}}
  UnCommonRarityPerk: {RarityType: WeaponShockwaveDamage, PerkValues: !SingleValuePerkDrawer {Value: 50}}
  RareRarityPerk: {RarityType: WeaponStunChance, PerkValues: !SingleValuePerkDrawer {Value: 100}}
  EpicRarityPerk: {RarityType: WeaponSlowEnemy, PerkValues: !SingleValuePerkDrawer {Value: 100}}
  LegendaryRarityPerk: {RarityType: WeaponMaxTargetSetter, PerkValues: !SingleValuePerkDrawer {Value: 4}}
m_WeaponPrefab: weapons/anchor_hammer
)");
        ItemEquipmentSystem& equipment = ItemInventory::Instance->m_EquipmentSystem;
        // Created as Legendary, the highest of the five rarities listed, because the test expects
        // the perks of all five to act at once.
        const OwnedItem item =
            ItemFactory::CreateItemRuntimeData(Assets::Load<ItemData>("test/Sure Hammer"), 1, Rarity::Legendary);
        ItemInventory::Instance->AddItem(item);
        // Slot 0 is unlocked before the item goes into it, so the result does not rest on the
        // slot's starting state.
        equipment.SetUnlockState(0, true);
        equipment.EquipItem(item, &equipment.EquipSlots[0]);
        return Crab().GetComponent<WeaponLoadout>()->RightClawWeapon();
    }

    /// A blow that the crab's attack strategy deals, as its claws' do.
    static void Strike(Ref<EnemyEntity> enemy, int damage)
    {
        LevelController::Instance->PlayerAttackStrategy->DealDamageToEntities(enemy, damage, DamageType::None, false,
                                                                              false, nullptr);
    }

    // Hands out a reference, so tests write bonuses straight into the crab's live data. A value
    // stays in force until it is set back.
    static PlayerData& Data() { return *Crab().m_PlayerRuntimeData; }
    static int CrabHealth() { return Crab().Health()->Health; }

    static Ref<EnemyEntity> Lobster(Player& player, Vec3 at)
    {
        const Ref<EnemyEntity> lobster = Spawn(player, AddZone(at), "Lobster");
        // A round, large number lets damage be read as 1000 minus the health left, and keeps the
        // lobster alive through several small blows.
        lobster->Health()->SetHealth(1000);
        return lobster;
    }
};

TEST_F(PerkHandlers, ABlowStunsSlowsAndPushesItsTargetAndTheShockwaveHitsBystanders)
{
    StartInArena([](Player& player) {
        PutCrab(player, {0, 0, 0});
        Crab().GetTransform()->SetEuler({});
        const Ref<Weapon> hammer = EquipSureHammer();
        // ASSERT_TRUE returns from the lambda on failure, so a null hammer is never dereferenced
        // below.
        ASSERT_TRUE(hammer);
        EXPECT_EQ(hammer->MaxTargetCount(), 4);

        const Ref<EnemyEntity> target = Lobster(player, {0, 0, 1.4f});
        const Ref<EnemyEntity> bystander = Lobster(player, {1.6f, 0, 1.2f});
        // Position and rotation are set again after the spawns, so the blow starts from a known
        // pose whatever the spawning did.
        PutCrab(player, {0, 0, 0});
        Crab().GetTransform()->SetEuler({});
        int slowed = 0;
        target->GetComponent<EnemyMovement>()->OnSlowDown.Subscribe(target, [&slowed] { ++slowed; });
        // The crab stands at the origin, so the length of the target's position is its distance
        // from the crab, and growth means it was pushed away.
        const float before = glm::length(PositionOf(target));

        hammer->DealDamageToEnemies(target, false, false);
        // Each kind of creature weighs blunt blows its own way; the bystander takes half of what it is dealt.
        const int dealt = 1000 - target->Health()->Health;
        // Both healths are read before time advances, so they show this one blow and nothing that
        // follows it.
        const int shaken = 1000 - bystander->Health()->Health;
        EXPECT_GT(dealt, 0);
        // The halves are whole numbers: for 25 dealt, dealt / 2 is 12, and the tolerance accepts
        // 11 to 13 however the game rounds.
        EXPECT_NEAR(shaken, dealt / 2, 1);
        EXPECT_EQ(slowed, 1);
        // Stun and knockback are checked only after some game time, which the push needs to cover
        // its distance.
        player.Advance(0.3);
        EXPECT_TRUE(IsIn<EnemyBaseStunState>(target));
        EXPECT_FALSE(IsIn<EnemyBaseStunState>(bystander)) << "the shockwave neither stuns nor slows";
        EXPECT_GT(glm::length(PositionOf(target)), before + 0.3f) << "knocked back";
        player.Screenshot("perks_shockwave");
    });
}

TEST_F(PerkHandlers, TheCrabHealsOnKillsAndHitsAndHurtsWhoeverHurtsIt)
{
    StartInArena([](Player& player) {
        PutCrab(player, {0, 0, 0});
        const Ref<EnemyEntity> lobster = Lobster(player, {0, 0, 1.5f});
        // With no critical hits, chance cannot change the size of a blow.
        Data().m_CriticalChance = 0;
        const int max = Crab().PlayerHealthComponent()->MaxHealth;

        // Reflection: half of a 20-point bite goes back to the biter.
        Data().m_ReflectDamage = 0.5f;
        Crab().TakeDamageFromEntity(lobster, 20, Kind::Normal);
        EXPECT_EQ(lobster->Health()->Health, 990);
        // Each bonus is switched off after its check so that it cannot colour the next one.
        Data().m_ReflectDamage = 0;

        // Life steal: a tenth of the crab's maximum on every hit, whatever the blow dealt.
        Data().m_LifeStealChance = 1;
        Data().m_LifeStealPercent = 0.1f;
        // The cap matters because the crab has lost little so far. With a maximum of 100 and 80
        // left, a steal gives 90; with 95 left it would stop at 100.
        int health = CrabHealth();
        Strike(lobster, 5);
        EXPECT_EQ(CrabHealth(), std::min(max, health + Numbers::RoundToInt(0.1f * static_cast<float>(max))));
        Data().m_LifeStealChance = 0;
        health = CrabHealth();
        Strike(lobster, 5);
        EXPECT_EQ(CrabHealth(), health) << "no chance, no steal";

        // Healing on a kill, and only on a kill.
        Crab().TakeDamage(max / 2, Kind::Normal);
        // The crab has just taken a hit of half its maximum, which leaves room for the full 20%
        // heal, so the last expectation needs no cap.
        Data().m_LifeIncreaseOnKillEnabled = true;
        Data().m_LifeIncreaseOnKillPercentage = 0.2f;
        health = CrabHealth();
        Strike(lobster, 5);
        EXPECT_EQ(CrabHealth(), health);
        // Far more than the lobster's remaining health, which started at 1000, so this blow is the
        // kill.
        Strike(lobster, 10000);
        EXPECT_TRUE(lobster->IsDead);
        EXPECT_EQ(CrabHealth(), health + Numbers::RoundToInt(0.2f * static_cast<float>(max)));
    });
}

} // namespace
} // namespace Pelanor
