#pragma once

#include "game/Prelude.h"
#include "game/items/Rarity.h"

#include <array>
#include <memory>

namespace Pelanor {

class BaseRarityPerk;

ENGINE_ENUM(RarityPerkType, None = 0, Placeholder = 10, StatAttackDamage = 100, StatStorage = 110,
            StatMovementSpeed = 120, StatHealth = 130, StatHealthRegen = 140, StatAttackSpeed = 150,
            StatCriticalChance = 200, StatCriticalDamage = 210, StatDodgeChance = 220, StatLifeStealChance = 230,
            StatLifeStealPercent = 240, LifeStealOnKill = 270, StatStatusResistance = 280, ReflectDamage = 290,
            RareItemDropChanceMultiplier = 300, ExtraMeatDrop = 310, ExtraMeatDropOnCriticalKill = 320,
            ColdDamageReduction = 330, HeatDamageReduction = 340, WeaponMaxTargetSetter = 1000, WeaponKnockback = 1010,
            WeaponShockwaveDamageSetter = 1020, WeaponShockwaveDamage = 1030, WeaponSlowEnemy = 1040,
            WeaponStunChance = 1050, WeaponUmbrellaSplashDamage = 1060, WeaponDamageBonus = 1070,
            WeaponCriticalChance = 1080, WeaponCriticalDamage = 1090);

/// Holds the value of a perk.
class BasePerkDrawer : public Serializable {
    ENGINE_TYPE(BasePerkDrawer, Serializable)
};

class EmptyPerkDrawer : public BasePerkDrawer {
    ENGINE_TYPE(EmptyPerkDrawer, BasePerkDrawer)
};

class SingleValuePerkDrawer : public BasePerkDrawer {
    ENGINE_TYPE(SingleValuePerkDrawer, BasePerkDrawer)

public:
    /// Any other holder, or none, is worth 0.
    static int ValueOf(const BasePerkDrawer* drawer);

    int Value = 0;
};

class SingleStringPerkDrawer : public BasePerkDrawer {
    ENGINE_TYPE(SingleStringPerkDrawer, BasePerkDrawer)

public:
    std::string Value;
};

/// The perk that one rarity of an item adds.
struct RarityPerkInfo {
    int SingleValue() const { return SingleValuePerkDrawer::ValueOf(PerkValues.get()); }
    /// Both are empty for a type without a registered definition.
    std::string GetDescription(bool useColor) const;
    std::string GetSimpleDescription(bool useColor) const;

    RarityPerkType RarityType = RarityPerkType::None;
    std::shared_ptr<BasePerkDrawer> PerkValues;

    FIELDS(RarityType, PerkValues)

private:
    /// None without the registry, as for a type it has no entry for.
    const BaseRarityPerk* Definition() const;
};

/// An item's five perks. It enjoys all of them from Common up to its rarity.
struct RarityPerksData {
    static constexpr std::array<std::string_view, 5> RarityColumnTitles{"Common Perk", "Uncommon Perk", "Rare Perk",
                                                                        "Epic Perk", "Legendary Perk"};

    const RarityPerkInfo& GetRarityPerk(Rarity rarity) const;

    RarityPerkInfo CommonRarityPerk;
    RarityPerkInfo UnCommonRarityPerk;
    RarityPerkInfo RareRarityPerk;
    RarityPerkInfo EpicRarityPerk;
    RarityPerkInfo LegendaryRarityPerk;

    FIELDS(CommonRarityPerk, UnCommonRarityPerk, RareRarityPerk, EpicRarityPerk, LegendaryRarityPerk)
};

} // namespace Pelanor
