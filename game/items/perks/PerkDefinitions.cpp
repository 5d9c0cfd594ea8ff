// The kinds of perk definition. Only content names them, so they need no header.

#include "engine/content/Register.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/items/perks/BaseRarityPerk.h"

namespace Pelanor::Data::RarityPerks::Perks {

using Texts = LocalizationRarityPerkFields;

/// A perk whose two texts take its value as their one argument.
template<class Family, LocalizedString Texts::* Long, LocalizedString Texts::* Short>
class ValuePerk : public Family {
public:
    // The member pointer Long picks the text at compile time, so a subclass needs no code of its
    // own for it. A value of 25 reaches the text as the finished string 25%. The Family prefix is
    // required: names from a base that depends on a template parameter are not found without it.
    std::string GetPerkDescription(const BasePerkDrawer* values, bool useColor) const override
    {
        return Family::GetLocalizedPerkText(Family::PerkLocalization().*Long,
                                            Family::GetFormattedValue(values, useColor, Suffix()));
    }

    std::string GetPerkSimpleDescription(const BasePerkDrawer* values, bool useColor) const override
    {
        return Family::GetLocalizedPerkText(Family::PerkLocalization().*Short,
                                            Family::GetFormattedValue(values, useColor, Suffix()));
    }

private:
    // Virtual so that a perk whose value is not a percentage can replace it. Being private doesn't
    // prevent a subclass from overriding it.
    virtual std::string_view Suffix() const { return "%"; }
};

/// Declares the perk whose texts are `<TextName>Description` and `<TextName>Simple`.
#define PERCENT_PERK(Name, Family, TextName)                                                                           \
    class Name : public ValuePerk<Family, &Texts::TextName##Description, &Texts::TextName##Simple> {                   \
        ENGINE_TYPE(Name, Family)                                                                                      \
    };                                                                                                                 \
    REGISTER(Name)

// Expands to a class ReflectDamage that uses ReflectDamageDescription and ReflectDamageSimple. The
// class name and the text name are separate arguments because they often differ, as in the next
// entry.
PERCENT_PERK(ReflectDamage, BaseRarityPerk, ReflectDamage);
PERCENT_PERK(RareItemDropChanceMultiplierPerk, BaseRarityPerk, RareItemDropChance);
PERCENT_PERK(ColdDamageReductionPerk, BaseRarityPerk, ColdDamageReduction);
PERCENT_PERK(HeatDamageReductionPerk, BaseRarityPerk, HeatDamageReduction);
// From here on the family is BaseWeaponPerk, which is what marks these perks as meant for weapons.
PERCENT_PERK(WeaponCriticalChancePerk, BaseWeaponPerk, WeaponCriticalChance);
PERCENT_PERK(WeaponCriticalDamagePerk, BaseWeaponPerk, WeaponCriticalDamage);
PERCENT_PERK(WeaponDamageBonusPerk, BaseWeaponPerk, WeaponDamageBonus);
PERCENT_PERK(WeaponKnockbackPerk, BaseWeaponPerk, WeaponKnockback);
PERCENT_PERK(WeaponShockwaveDamagePerk, BaseWeaponPerk, WeaponShockwaveDamage);
// Content refers to this class by name, so the spelling has to match the content; renaming it here
// alone would break that link.
PERCENT_PERK(WeaponSlowEnemyPark, BaseWeaponPerk, WeaponSlowEnemy);
PERCENT_PERK(WeaponStunChancePerk, BaseWeaponPerk, WeaponStunChance);
PERCENT_PERK(WeaponUmbrellaSplashDamagePerk, BaseWeaponPerk, WeaponUmbrellaSplashDamage);

// Written out instead of using the macro because it overrides the suffix: a value of 3 reads 3,
// not 3%.
class WeaponMaxTargetSetterPerk
    : public ValuePerk<BaseWeaponPerk, &Texts::WeaponMaxTargetDescription, &Texts::WeaponMaxTargetSimple> {
    // Names the family as the parent, as the macro does, and not the ValuePerk template that lies
    // between the two.
    ENGINE_TYPE(WeaponMaxTargetSetterPerk, BaseWeaponPerk)

    std::string_view Suffix() const override { return {}; }
};
REGISTER(WeaponMaxTargetSetterPerk);

/// Raises the stat that it names.
class StatsUpgradePerk : public BaseRarityPerk {
    ENGINE_TYPE(StatsUpgradePerk, BaseRarityPerk)

public:
    std::string GetPerkDescription(const BasePerkDrawer* values, bool useColor) const override
    {
        return Describe(PerkLocalization().StatsUpgradeDescription, values, useColor);
    }

    std::string GetPerkSimpleDescription(const BasePerkDrawer* values, bool useColor) const override
    {
        return Describe(PerkLocalization().StatsUpgradeSimple, values, useColor);
    }

private:
    // Both descriptions come through here and differ just in the text. The text receives the
    // stat's localized label first and the formatted value second, so translations must use their
    // placeholders in that order.
    std::string Describe(const LocalizedString& text, const BasePerkDrawer* values, bool useColor) const
    {
        return GetLocalizedPerkText(text, m_StatItem->LocalizedLabel.Get(), GetFormattedValue(values, useColor, "%"));
    }

    // Every entry in the content has to set this, since Describe reads the label without testing
    // for null.
    Ref<UpgradableStatSo> m_StatItem;
};
REGISTER(StatsUpgradePerk, m_StatItem);

// Has no value to show: its holder is empty and its text takes no arguments, so the holder and the
// color choice are ignored.
class LifeIncreaseOnKillPerk : public BaseRarityPerk {
    ENGINE_TYPE(LifeIncreaseOnKillPerk, BaseRarityPerk)

public:
    const Type& GetPerkDrawer() const override { return EmptyPerkDrawer::StaticType(); }

    std::string GetPerkDescription(const BasePerkDrawer*, bool) const override
    {
        return GetLocalizedPerkText(PerkLocalization().LifeIncreaseOnKill);
    }

    // There is one text for this perk, so the short form repeats the long one.
    std::string GetPerkSimpleDescription(const BasePerkDrawer* values, bool useColor) const override
    {
        return GetPerkDescription(values, useColor);
    }
};
REGISTER(LifeIncreaseOnKillPerk);

/// The item supplies the text itself.
class CustomPerk : public BaseRarityPerk {
    ENGINE_TYPE(CustomPerk, BaseRarityPerk)

public:
    // Items must store a string for this perk, because the description below reads nothing else.
    const Type& GetPerkDrawer() const override { return SingleStringPerkDrawer::StaticType(); }

    // The stored string is returned as it is, without localization, suffix or color.
    std::string GetPerkDescription(const BasePerkDrawer* values, bool) const override
    {
        // The cast gives null both for a missing holder and for one of another kind, and either
        // case yields an empty description.
        const auto* text = dynamic_cast<const SingleStringPerkDrawer*>(values);
        return text ? text->Value : "";
    }

    // The item carries a single string, so it serves as the short form as well.
    std::string GetPerkSimpleDescription(const BasePerkDrawer* values, bool useColor) const override
    {
        return GetPerkDescription(values, useColor);
    }
};
REGISTER(CustomPerk);

} // namespace Pelanor::Data::RarityPerks::Perks
