/*
 * Turns the stored perk type and value holder of an item into numbers and text. The descriptions
 * look up the type's definition in RarityPerksManager and pass it the holder, so no text is stored
 * here.
 */
#include "game/items/perks/RarityPerksData.h"

#include "engine/content/Register.h"
#include "game/items/perks/BaseRarityPerk.h"
#include "game/items/perks/RarityPerksManager.h"

namespace Pelanor {

REGISTER(BasePerkDrawer);
REGISTER(EmptyPerkDrawer);
REGISTER(SingleValuePerkDrawer, Value);
REGISTER(SingleStringPerkDrawer, Value);

int SingleValuePerkDrawer::ValueOf(const BasePerkDrawer* drawer)
{
    // Casting a null pointer gives null, so one test covers a missing holder and one of another
    // kind.
    const auto* single = dynamic_cast<const SingleValuePerkDrawer*>(drawer);
    return single ? single->Value : 0;
}

const BaseRarityPerk* RarityPerkInfo::Definition() const
{
    return RarityPerksManager::Instance ? RarityPerksManager::Instance->GetRarityPerk(RarityType) : nullptr;
}

std::string RarityPerkInfo::GetDescription(bool useColor) const
{
    const BaseRarityPerk* perk = Definition();
    // The holder may be null here, so definitions have to cope with that.
    return perk ? perk->GetPerkDescription(PerkValues.get(), useColor) : "";
}

std::string RarityPerkInfo::GetSimpleDescription(bool useColor) const
{
    const BaseRarityPerk* perk = Definition();
    return perk ? perk->GetPerkSimpleDescription(PerkValues.get(), useColor) : "";
}

const RarityPerkInfo& RarityPerksData::GetRarityPerk(Rarity rarity) const
{
    switch (rarity) {
    case Rarity::Uncommon: return UnCommonRarityPerk;
    case Rarity::Rare: return RareRarityPerk;
    case Rarity::Epic: return EpicRarityPerk;
    case Rarity::Legendary: return LegendaryRarityPerk;
    // Covers Common and also a rarity outside the list, so the returned reference is valid for
    // whatever is passed in.
    default: return CommonRarityPerk;
    }
}

} // namespace Pelanor
