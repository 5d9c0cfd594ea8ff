#pragma once

#include "game/data/localization/LocalizationFields.h"
#include "game/items/perks/RarityPerksData.h"

namespace Pelanor {

/// Describes one type of perk to the player. What the perk does is up to the stats, weapons and perk handlers.
class BaseRarityPerk : public Serializable {
    ENGINE_TYPE(BaseRarityPerk, Serializable)

public:
    /// The kind of holder that items give this perk.
    virtual const Type& GetPerkDrawer() const { return SingleValuePerkDrawer::StaticType(); }
    virtual std::string GetPerkDescription(const BasePerkDrawer* values, bool useColor) const = 0;
    virtual std::string GetPerkSimpleDescription(const BasePerkDrawer* values, bool useColor) const = 0;

    static const LocalizationRarityPerkFields& PerkLocalization();
    static std::string GetLocalizedPerkText(const LocalizedString& text, const auto&... arguments)
    {
        return text.Get(arguments...);
    }
    static std::string GetFormattedValue(const BasePerkDrawer* values, bool useColor, std::string_view suffix);
};

/// A perk that only weapons may carry.
class BaseWeaponPerk : public BaseRarityPerk {
    ENGINE_TYPE(BaseWeaponPerk, BaseRarityPerk)
};

} // namespace Pelanor
