/*
 * Ranks the owned items and remembers the best two weapons and the best item of each other type.
 * The queries read that stored result, so CalculateBestItems has to run again after the inventory
 * changes.
 */
#include "game/items/screen/BestItemsHandler.h"

#include "engine/content/Register.h"
#include "game/items/inventory/ItemInventory.h"

#include <algorithm>

namespace Pelanor {

REGISTER(BestItemsHandler);

void BestItemsHandler::CalculateBestItems()
{
    // Copied before the clearing, so that items which lose their place have their views refreshed
    // too.
    const std::vector<OwnedItem> previous = AllBest();
    BestWeapons.clear();
    BestOthers.clear();
    std::ranges::for_each(previous, &ItemRuntimeData::RefreshView);

    std::vector<OwnedItem> ranked = ItemInventory::Instance->m_AvailableItems;
    // Highest rarity first, then level. On a tie an equipped item goes ahead of an unequipped one,
    // so an equal spare does not displace it.
    std::ranges::stable_sort(ranked, std::greater{}, [](const OwnedItem& item) {
        return std::tuple(item->m_Rarity, item->Level(), item->Equipped);
    });
    for (const OwnedItem& item : ranked) {
        const ItemTypes type = item->ItemDataReference->m_ItemType;
        // The list runs best first, so the first item of a type stays and try_emplace ignores the
        // rest.
        if (type != ItemTypes::WEAPON)
            BestOthers.try_emplace(type, item);
        else if (BestWeapons.size() < 2)
            BestWeapons.push_back(item);
    }

    std::ranges::for_each(AllBest(), &ItemRuntimeData::RefreshView);
}

std::vector<OwnedItem> BestItemsHandler::AllBest() const
{
    std::vector<OwnedItem> all = BestOthers.Values();
    all.insert(all.end(), BestWeapons.begin(), BestWeapons.end());
    return all;
}

// Owning nothing of the type counts as having the best equipped. Until both hands are unlocked,
// only the top weapon matters.
bool BestItemsHandler::IsBestItemEquipped(ItemTypes type) const
{
    if (type != ItemTypes::WEAPON) {
        const OwnedItem best = BestOthers.ValueOr(type);
        return !best || best->Equipped;
    }
    if (PlayerEquipment().IsBothHandUnlocked())
        return std::ranges::all_of(BestWeapons, &ItemRuntimeData::Equipped);
    return BestWeapons.empty() || BestWeapons.front()->Equipped;
}

bool BestItemsHandler::IsBestInCategory(const OwnedItem& item) const
{
    return Contains(BestWeapons, item) || BestOthers.ValueOr(item->ItemDataReference->m_ItemType) == item;
}

} // namespace Pelanor
