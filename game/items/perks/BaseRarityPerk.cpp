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
    const std::string value = fmt::format("{}{}", SingleValuePerkDrawer::ValueOf(values), suffix);
    return useColor ? "<color=#9BFB4B>" + value + "</color>" : value;
}

} // namespace Pelanor
