/*
 * Registers the two perk base classes and gives their subclasses shared access to localized texts
 * and value formatting.
 */
#include "game/items/perks/BaseRarityPerk.h"

#include "engine/content/Register.h"
#include "game/data/localization/LocalizationManager.h"

namespace Pelanor {

REGISTER(BaseRarityPerk);
REGISTER(BaseWeaponPerk);

const LocalizationRarityPerkFields& BaseRarityPerk::PerkLocalization()
{
    return LocalizationManager::Instance->RarityPerkFields;
}

std::string BaseRarityPerk::GetFormattedValue(const BasePerkDrawer* values, bool useColor, std::string_view suffix)
{
    // A value of 15 with the suffix % gives 15%, and the color covers the suffix too. A holder
    // without a number prints 0.
    return fmt::format("{}{}{}{}", useColor ? "<color=#9BFB4B>" : "", SingleValuePerkDrawer::ValueOf(values), suffix,
                       useColor ? "</color>" : "");
}

} // namespace Pelanor
